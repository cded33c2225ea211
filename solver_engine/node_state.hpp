#pragma once
// Per-decision-node solver state and its optional 16-bit form.
//
// 16-bit arrays: one float scale (the largest magnitude) and int16 steps of scale / 32767,
// full range ±32767 (never -32768). An all-zero (or < 1e-9) array has scale 1 and zero steps.
//
// With compression on, a node's regrets and strategy sums live only in the 16-bit form between
// visits; whoever works on a node decodes into its own scratch buffer (read_*/edit_*), and
// the owner's traversal writes the result back with commit_*. The node state itself never
// holds a decoded copy, so peak memory stays at two bytes per entry and readers that only
// decode (queries, best response, the opponent's regret matching) write nothing shared.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "solver_engine/cards.hpp"

namespace pellion {

// One array of a node: A×H entries or none (null). Its length is the node's entries(), so the
// array costs one pointer; a std::vector's three words for each of a node's four arrays came to
// a twentieth of the whole solve's memory on a large compressed tree.
template <typename T>
class NodeArray {
 public:
  bool empty() const { return data_ == nullptr; }
  T* data() { return data_.get(); }
  const T* data() const { return data_.get(); }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  // `count` entries, uninitialised; none when count is 0.
  void allocate(std::size_t count) { data_ = count == 0 ? nullptr : std::make_unique_for_overwrite<T[]>(count); }
  void allocate_zeroed(std::size_t count) { data_ = count == 0 ? nullptr : std::make_unique<T[]>(count); }
  // A copy of `values`, whose length must be the node's entries().
  void assign(std::span<const T> values) {
    allocate(values.size());
    std::copy(values.begin(), values.end(), data_.get());
  }
  void release() { data_.reset(); }

 private:
  std::unique_ptr<T[]> data_;
};

// One per decision node with at least one action (`active`).
// Arrays are action-major: action a, hand h at a * hands + h, so each action's row is
// contiguous for the regret-matching and update kernels.
struct NodeState {
  Seat owner_seat = Seat::OOP;  // seat acting at the node
  bool active = false;
  std::uint32_t actions = 0;  // A
  std::uint32_t hands = 0;    // H: hand count of owner_seat in the card context
  float regrets_scale = 1.0f;
  float strategy_sum_scale = 1.0f;
  // Float forms. Empty means "held in the 16-bit form" (compression on).
  NodeArray<float> regrets;       // accumulated discounted regrets
  NodeArray<float> strategy_sum;  // discounted sum of current strategies
  NodeArray<std::int16_t> regrets_q;
  NodeArray<std::int16_t> strategy_sum_q;

  std::size_t entries() const { return static_cast<std::size_t>(actions) * hands; }
  // True when the values of this node are held only in the 16-bit form.
  bool compressed() const { return regrets.empty() && !regrets_q.empty(); }
  // One of this node's arrays as a span: entries() long, or empty.
  template <typename T>
  std::span<T> view(NodeArray<T>& array) const {
    return array.empty() ? std::span<T>() : std::span<T>(array.data(), entries());
  }
  template <typename T>
  std::span<const T> view(const NodeArray<T>& array) const {
    return array.empty() ? std::span<const T>() : std::span<const T>(array.data(), entries());
  }
};

// Allocates a fresh node: A×H zeros, both scales 1. With `compress` the zeros are created
// directly in the 16-bit form; no float array is allocated.
void init_node_state(NodeState& state, Seat owner, std::uint64_t actions, std::uint64_t hands,
                     bool compress);

void encode_vector(std::span<const float> x, std::vector<std::int16_t>& q, float& scale);
// x becomes rows×cols values; zeros when rows or cols is 0, scale <= 0, or q is too short.
void decode_vector(std::vector<float>& x, std::span<const std::int16_t> q, float scale,
                   std::uint64_t rows, std::uint64_t cols);
// The same into caller-owned storage of exactly the decoded length (never allocates).
void decode_into(std::span<float> x, std::span<const std::int16_t> q, float scale);

// Scratch access. read_* and edit_* return the node's own float array when it holds one,
// otherwise the 16-bit form decoded into `scratch` (resized to A×H; its capacity is reused).
std::span<const float> read_regrets(const NodeState& state, std::vector<float>& scratch);
std::span<const float> read_strategy_sum(const NodeState& state, std::vector<float>& scratch);
std::span<float> edit_regrets(NodeState& state, std::vector<float>& scratch);
std::span<float> edit_strategy_sum(NodeState& state, std::vector<float>& scratch);
// Writes edited values back: into the float array when the node holds one (no copy when
// `values` is that array), otherwise re-encoded into the 16-bit form.
void commit_regrets(NodeState& state, std::span<const float> values);
void commit_strategy_sum(NodeState& state, std::span<const float> values);

// In-place forms for callers that own the node exclusively (diagnostics, iteration reset):
// ensure_* rebuilds the float array from the 16-bit form when it is empty (a non-empty float
// array is current and left alone); maybe_compress_* with `compress` on re-encodes a
// non-empty float array and empties it.
std::span<float> ensure_regrets(NodeState& state);
std::span<float> ensure_strategy_sum(NodeState& state);
void maybe_compress_regrets(NodeState& state, bool compress);
void maybe_compress_strategy_sum(NodeState& state, bool compress);

// Heap bytes held by one node's arrays (capacity, not size).
std::size_t node_state_bytes(const NodeState& state);

}  // namespace pellion
