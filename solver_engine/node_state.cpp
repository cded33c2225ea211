/*
 * Keeps a node's regrets and strategy sums either as floats or as int16 steps under one scale per
 * array, and converts between the two. Reads and edits prefer the float array; without one they
 * decode into the caller's scratch, so an edit of a compressed node reaches it only through the
 * matching commit. The ensure and maybe_compress functions switch the stored form in place
 * instead. The encoding paths meet in encode_raw and the decoding paths in decode_into, which also
 * settle the zero and missing-data cases.
 */
#include "solver_engine/node_state.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace pellion {
namespace {

// Encoding and decoding share this count, so the largest magnitude becomes ±32767 steps and
// decodes to exactly the scale.
constexpr float kSteps = 32767.0f;

// The codec runs on every visit of a compressed node: an AVX2 clone on x86-64 like the solver's
// kernels, and loops that call nothing (a clone for another target cannot inline a helper).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define PELLION_CODEC __attribute__((target_clones("arch=x86-64-v3", "default"), optimize("no-trapping-math")))
#else
#define PELLION_CODEC
#endif

// Magnitudes compare as their bit patterns with the sign cleared, so the maximum is an integer
// reduction, which vectorises where a float one may not. NaN patterns lie above infinity's and
// count as 0: a NaN never raises the scale.
PELLION_CODEC float largest_magnitude(const float* x, std::size_t n) {
  constexpr std::uint32_t kInfinity = 0x7F800000u;
  std::uint32_t m = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t bits = std::bit_cast<std::uint32_t>(x[i]) & 0x7FFFFFFFu;
    bits = bits > kInfinity ? 0u : bits;
    m = bits > m ? bits : m;
  }
  return std::bit_cast<float>(m);
}

// Rounds halves away from zero, as std::round: for |v| <= 32767, v + 0.5 toward v's sign is exact
// in double and the conversion truncates toward zero. NaN gives 0.
PELLION_CODEC void quantise(const float* x, std::size_t n, float m, std::int16_t* q) {
  for (std::size_t i = 0; i < n; ++i) {
    const float y = x[i] / m;
    const float v = y > 1.0f ? kSteps : (y < -1.0f ? -kSteps : y * kSteps);
    // In float, 0.49999997 + 0.5 would round to 1 and turn a value below one half into a full
    // step.
    const double d = static_cast<double>(v);
    const double shifted = d + (d < 0.0 ? -0.5 : 0.5);
    // v == v fails only for NaN, whose conversion to int is undefined in C++. Both clamp
    // comparisons above are false for NaN, so it arrives here unchanged.
    q[i] = v == v ? static_cast<std::int16_t>(static_cast<int>(shifted)) : std::int16_t{0};
  }
}

PELLION_CODEC void dequantise(const std::int16_t* q, std::size_t n, float scale, float* x) {
  for (std::size_t i = 0; i < n; ++i) x[i] = (static_cast<float>(q[i]) / kSteps) * scale;
}

// The span points into the node or into `scratch`, so it is good only until that float array is
// released or the scratch is decoded into again. Holding both arrays of a compressed node at once
// takes two scratch buffers.
std::span<const float> read_pair(const NodeArray<float>& values, const NodeArray<std::int16_t>& q, float scale,
                                 const NodeState& state, std::vector<float>& scratch) {
  if (!values.empty()) return state.view(values);
  decode_vector(scratch, state.view(q), scale, state.actions, state.hands);
  return scratch;
}

// A non-empty `x` into q[0, x.size()).
void encode_raw(std::span<const float> x, std::int16_t* q, float& scale) {
  const float m = largest_magnitude(x.data(), x.size());
  // Dividing by a zero maximum would give NaN, so tiny arrays become plain zeros. An array of
  // nothing but NaN has maximum 0 and lands here too.
  if (static_cast<double>(m) <= 1e-9) {
    std::fill_n(q, x.size(), std::int16_t{0});
    scale = 1.0f;
    return;
  }
  scale = m;
  quantise(x.data(), x.size(), m, q);
}

// `x` (entries() long) into `q`, which gets its storage when it has none.
void encode_into(std::span<const float> x, NodeArray<std::int16_t>& q, float& scale) {
  if (x.empty()) {
    q.release();
    scale = 1.0f;
    return;
  }
  // Existing storage is reused without a length check, because NodeArray records none; `x` must
  // therefore match the length first allocated. New storage may start uninitialised since
  // encode_raw writes every entry.
  if (q.empty()) q.allocate(x.size());
  encode_raw(x, q.data(), scale);
}

void commit_pair(NodeArray<float>& values, NodeArray<std::int16_t>& q, float& scale, std::span<const float> edited) {
  if (values.empty()) {
    encode_into(edited, q, scale);
  } else if (edited.data() != values.data()) {
    std::copy(edited.begin(), edited.end(), values.data());
  }
}

void ensure_pair(NodeArray<float>& values, const NodeArray<std::int16_t>& q, float scale, const NodeState& state) {
  if (!values.empty()) return;
  // The new storage is uninitialised, and decode_into fills all of it, with zeros if there is no
  // 16-bit form. The old steps stay allocated but go stale once the floats are edited; readers
  // then see the floats because those take precedence.
  values.allocate(state.entries());
  decode_into(state.view(values), state.view(q), scale);
}

void compress_pair(NodeArray<float>& values, NodeArray<std::int16_t>& q, float& scale, const NodeState& state,
                   bool compress) {
  if (!compress || values.empty()) return;
  encode_into(state.view(values), q, scale);
  // Give the storage back at once: keeping it would cost the memory compression saves.
  values.release();
}

}  // namespace

void init_node_state(NodeState& state, Seat owner, std::uint64_t actions, std::uint64_t hands,
                     bool compress) {
  assert(actions >= 1 && actions <= UINT32_MAX && "a decision node has at least one action");
  assert(hands <= kNumPockets && "hand indices are 16-bit: at most one hand per pocket");
  // Move-assigning an empty state frees any arrays from earlier use and sets both scales back to
  // 1.
  state = NodeState{};
  state.owner_seat = owner;
  state.active = true;
  state.actions = static_cast<std::uint32_t>(actions);
  state.hands = static_cast<std::uint32_t>(hands);
  const std::size_t n = state.entries();
  // Zero steps with scale 1 decode to 0, so a compressed node is readable at once without an
  // encode.
  if (compress) {
    state.regrets_q.allocate_zeroed(n);
    state.strategy_sum_q.allocate_zeroed(n);
  } else {
    state.regrets.allocate_zeroed(n);
    state.strategy_sum.allocate_zeroed(n);
  }
}

void encode_vector(std::span<const float> x, std::vector<std::int16_t>& q, float& scale) {
  if (x.empty()) {
    q.clear();
    scale = 1.0f;
    return;
  }
  q.resize(x.size());
  encode_raw(x, q.data(), scale);
}

void decode_vector(std::vector<float>& x, std::span<const std::int16_t> q, float scale,
                   std::uint64_t rows, std::uint64_t cols) {
  x.resize(static_cast<std::size_t>(rows * cols));
  decode_into(x, q, scale);
}

void decode_into(std::span<float> x, std::span<const std::int16_t> q, float scale) {
  const std::size_t n = x.size();
  // Written as a negation so that a NaN scale also yields zeros. An absent 16-bit array arrives as
  // an empty span and fails the length test, which keeps dequantise from reading past the end.
  if (n == 0 || !(scale > 0.0f) || q.size() < n) {
    std::fill(x.begin(), x.end(), 0.0f);
    return;
  }
  dequantise(q.data(), n, scale, x.data());
}

std::span<const float> read_regrets(const NodeState& state, std::vector<float>& scratch) {
  return read_pair(state.regrets, state.regrets_q, state.regrets_scale, state, scratch);
}

std::span<const float> read_strategy_sum(const NodeState& state, std::vector<float>& scratch) {
  return read_pair(state.strategy_sum, state.strategy_sum_q, state.strategy_sum_scale, state, scratch);
}

std::span<float> edit_regrets(NodeState& state, std::vector<float>& scratch) {
  if (!state.regrets.empty()) return state.view(state.regrets);
  decode_vector(scratch, state.view(state.regrets_q), state.regrets_scale, state.actions, state.hands);
  return scratch;
}

std::span<float> edit_strategy_sum(NodeState& state, std::vector<float>& scratch) {
  if (!state.strategy_sum.empty()) return state.view(state.strategy_sum);
  decode_vector(scratch, state.view(state.strategy_sum_q), state.strategy_sum_scale, state.actions, state.hands);
  return scratch;
}

// One scale covers the whole array, so a partial write is impossible in the 16-bit form: raising
// the peak from 2 to 4 halves the step count of every unchanged entry.
void commit_regrets(NodeState& state, std::span<const float> values) {
  assert(values.size() == state.entries() && "a commit writes the node's whole array");
  commit_pair(state.regrets, state.regrets_q, state.regrets_scale, values);
}

void commit_strategy_sum(NodeState& state, std::span<const float> values) {
  assert(values.size() == state.entries() && "a commit writes the node's whole array");
  commit_pair(state.strategy_sum, state.strategy_sum_q, state.strategy_sum_scale, values);
}

std::span<float> ensure_regrets(NodeState& state) {
  ensure_pair(state.regrets, state.regrets_q, state.regrets_scale, state);
  return state.view(state.regrets);
}

std::span<float> ensure_strategy_sum(NodeState& state) {
  ensure_pair(state.strategy_sum, state.strategy_sum_q, state.strategy_sum_scale, state);
  return state.view(state.strategy_sum);
}

void maybe_compress_regrets(NodeState& state, bool compress) {
  compress_pair(state.regrets, state.regrets_q, state.regrets_scale, state, compress);
}

void maybe_compress_strategy_sum(NodeState& state, bool compress) {
  compress_pair(state.strategy_sum, state.strategy_sum_q, state.strategy_sum_scale, state, compress);
}

// Sizes come from entries(), since the arrays store no length. With 3 actions and 100 hands, two
// float arrays take 2400 bytes and two 16-bit ones 1200; after an ensure call on a compressed
// node, both forms of that array count.
std::size_t node_state_bytes(const NodeState& state) {
  return (state.view(state.regrets).size() + state.view(state.strategy_sum).size()) * sizeof(float) +
         (state.view(state.regrets_q).size() + state.view(state.strategy_sum_q).size()) * sizeof(std::int16_t);
}

}  // namespace pellion
