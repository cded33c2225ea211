/*
 * Tests how a node's regrets and strategy sums are kept, either as floats or as 16-bit integers
 * with one scale per array. The codec tests pin the rounding, the scale and the result for
 * malformed input. The node tests follow the cycle of edit, change and commit: a compressed node
 * hands out scratch memory and is updated only by the commit, while an uncompressed node hands out
 * its own storage. The ensure and maybe_compress calls move one array between the two forms.
 */
#include "solver_engine/node_state.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <span>
#include <type_traits>
#include <vector>

namespace pellion {
namespace {

// Copies a view so that it can be compared with a vector, as std::span has no equality operator.
// The const is removed because a vector cannot hold const elements.
template <typename T>
std::vector<std::remove_const_t<T>> as_vector(std::span<T> values) {
  return {values.begin(), values.end()};
}

TEST(NodeStateCodec, KnownEncodings) {
  struct Case {
    const char* name;
    std::vector<float> x;
    float scale;
    std::vector<std::int16_t> q;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each code is x / scale * 32767, rounded. With scale 1, 0.5 gives 16383.5 and so 16384, and
  // 0.25 gives 8191.75 and so 8192. Input with no nonzero magnitude gets scale 1, which avoids a
  // division by zero.
  const std::vector<Case> cases = {
      {"half rounds away from zero", {0.5f, -1.0f, 0.25f}, 1.0f, {16384, -32767, 8192}},
      {"scale is the largest magnitude", {2.0f, -1.0f, 0.5f}, 2.0f, {32767, -16384, 8192}},
      {"negative maximum never gives -32768", {-4.0f, 1.0f}, 4.0f, {-32767, 8192}},
      {"almost zero", {1e-10f, -1e-10f}, 1.0f, {0, 0}},
      {"all zero", {0.0f, 0.0f, 0.0f}, 1.0f, {0, 0, 0}},
      {"NaN encodes to zero and never sets the scale", {nan, 3.0f, -3.0f}, 3.0f, {0, 32767, -32767}},
      {"empty", {}, 1.0f, {}},
  };
  for (const auto& c : cases) {
    // Starts with the wrong length and a negative scale, so the encoder passes only if it replaces
    // both, even for empty input.
    std::vector<std::int16_t> q{7, 7, 7, 7, 7};
    float scale = -5.0f;
    encode_vector(c.x, q, scale);
    EXPECT_EQ(scale, c.scale) << c.name;
    EXPECT_EQ(q, c.q) << c.name;
  }
}

TEST(NodeStateCodec, RoundTripWithinHalfAStep) {
  std::mt19937 rng(17);
  std::uniform_real_distribution<float> dist(-250.0f, 250.0f);
  std::vector<float> x(3 * 401);
  for (float& v : x) v = dist(rng);
  std::vector<std::int16_t> q;
  float scale = 0.0f;
  encode_vector(x, q, scale);
  std::vector<float> back;
  decode_vector(back, q, scale, 3, 401);
  ASSERT_EQ(back.size(), x.size());
  // One step is scale / 32767, so rounding can miss by half of that, scale / 65534. The small
  // extra term in the check allows for float arithmetic.
  const double half_step = scale / 65534.0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    EXPECT_LE(std::fabs(static_cast<double>(back[i]) - x[i]), half_step + 1e-5 * scale) << i;
  }
}

TEST(NodeStateCodec, MalformedDecodesToZeros) {
  struct Case {
    const char* name;
    std::vector<std::int16_t> q;
    float scale;
    std::uint64_t rows, cols;
    std::size_t expected_size;
  };
  // Whatever is wrong with the input, the output gets rows * cols zeros. Three entries for a 2 by
  // 2 shape give four zeros, not three decoded values and a gap.
  const std::vector<Case> cases = {
      {"scale zero", {100, 200}, 0.0f, 1, 2, 2},
      {"negative scale", {100, 200}, -1.0f, 2, 1, 2},
      {"too few entries", {100, 200, 300}, 1.0f, 2, 2, 4},
      {"no entries", {}, 1.0f, 2, 3, 6},
      {"no rows", {100}, 1.0f, 0, 1, 0},
  };
  for (const auto& c : cases) {
    std::vector<float> x{9.0f};
    decode_vector(x, c.q, c.scale, c.rows, c.cols);
    EXPECT_EQ(x, std::vector<float>(c.expected_size, 0.0f)) << c.name;
  }
}

TEST(NodeStateCodec, DecodeIntoCallerStorage) {
  std::vector<float> x(3, 9.0f);
  // One entry more than the output needs is accepted and ignored. The second code decodes to about
  // -1.00003, hence the tolerance.
  const std::vector<std::int16_t> q{32767, -16384, 0, 5};
  decode_into(x, q, 2.0f);
  EXPECT_EQ(x[0], 2.0f);
  EXPECT_NEAR(x[1], -1.0f, 1e-4);
  EXPECT_EQ(x[2], 0.0f);
  // With two codes for three outputs nothing is decoded: the values written above are cleared too.
  decode_into(std::span<float>(x).first(3), std::span<const std::int16_t>(q).first(2), 2.0f);
  EXPECT_EQ(x, std::vector<float>(3, 0.0f)) << "too few stored entries";
}

TEST(NodeState, InitAllocatesOnlyTheFormInUse) {
  NodeState plain;
  init_node_state(plain, Seat::IP, 3, 5, false);
  EXPECT_TRUE(plain.active);
  EXPECT_EQ(plain.owner_seat, Seat::IP);
  EXPECT_EQ(as_vector(plain.view(plain.regrets)), std::vector<float>(15, 0.0f));
  EXPECT_EQ(as_vector(plain.view(plain.strategy_sum)), std::vector<float>(15, 0.0f));
  EXPECT_TRUE(plain.regrets_q.empty());
  EXPECT_FALSE(plain.compressed());

  NodeState packed;
  init_node_state(packed, Seat::OOP, 3, 5, true);
  EXPECT_TRUE(packed.regrets.empty());
  EXPECT_TRUE(packed.strategy_sum.empty());
  EXPECT_EQ(as_vector(packed.view(packed.regrets_q)), std::vector<std::int16_t>(15, 0));
  EXPECT_EQ(packed.regrets_scale, 1.0f);
  EXPECT_TRUE(packed.compressed());
  EXPECT_LT(node_state_bytes(packed), node_state_bytes(plain));
}

// A compressed node is worked on through scratch and stays at two bytes per entry.
TEST(NodeState, CompressedNodeIsEditedThroughScratchAndStaysCompressed) {
  NodeState state;
  init_node_state(state, Seat::OOP, 2, 3, true);
  std::vector<float> scratch;
  auto regrets = edit_regrets(state, scratch);
  ASSERT_EQ(regrets.size(), 6u);
  // The span points into scratch, so scratch must not be resized or destroyed before the commit
  // has encoded the values.
  EXPECT_EQ(regrets.data(), scratch.data());
  const std::vector<float> update{4.0f, -2.0f, 1.0f, 0.0f, 3.0f, -4.0f};
  std::copy(update.begin(), update.end(), regrets.begin());
  commit_regrets(state, regrets);
  EXPECT_TRUE(state.regrets.empty()) << "no decoded copy is kept in the node";
  EXPECT_EQ(state.regrets_scale, 4.0f);
  // The scale is 4, the largest magnitude, so 3 becomes 0.75 * 32767 = 24575.25, stored as 24575.
  // It reads back as about 2.99997, within the half step allowed below.
  EXPECT_EQ(as_vector(state.view(state.regrets_q)),
            (std::vector<std::int16_t>{32767, -16384, 8192, 0, 24575, -32767}));

  std::vector<float> other_scratch;
  const auto read = read_regrets(state, other_scratch);
  for (std::size_t i = 0; i < update.size(); ++i) EXPECT_NEAR(read[i], update[i], 4.0 / 65534 + 1e-6) << i;
  EXPECT_TRUE(state.regrets.empty()) << "reading writes nothing into the node";
}

TEST(NodeState, UncompressedNodeIsEditedInPlace) {
  NodeState state;
  init_node_state(state, Seat::IP, 2, 2, false);
  std::vector<float> scratch;
  auto sums = edit_strategy_sum(state, scratch);
  // The write below lands in the node at once, and the commit then receives the node's own memory
  // as its source.
  EXPECT_EQ(sums.data(), state.strategy_sum.data());
  EXPECT_TRUE(scratch.empty());
  sums[3] = 0.75f;
  commit_strategy_sum(state, sums);
  EXPECT_EQ(state.strategy_sum[3], 0.75f);
  EXPECT_TRUE(state.strategy_sum_q.empty());
  EXPECT_EQ(read_strategy_sum(state, scratch).data(), state.strategy_sum.data());
}

TEST(NodeState, EnsureKeepsCurrentFloatsAndRebuildsEmptyOnes) {
  NodeState state;
  init_node_state(state, Seat::OOP, 1, 3, true);
  // Floats present: they are the current value, whatever the 16-bit form says.
  const std::vector<float> sums{1.0f, 2.0f, 3.0f};
  state.strategy_sum.assign(sums);
  EXPECT_EQ(as_vector(ensure_strategy_sum(state)), sums);

  // Encoding drops the floats, so the next ensure has to decode. With scale 3, the value 1 is
  // stored as 10922 and returns as about 0.99997.
  maybe_compress_strategy_sum(state, true);
  EXPECT_TRUE(state.strategy_sum.empty());
  EXPECT_EQ(state.strategy_sum_scale, 3.0f);
  const auto rebuilt = ensure_strategy_sum(state);
  ASSERT_EQ(rebuilt.size(), 3u);
  EXPECT_NEAR(rebuilt[0], 1.0f, 1e-4);
  EXPECT_NEAR(rebuilt[2], 3.0f, 1e-6);
  EXPECT_FALSE(state.strategy_sum_q.empty()) << "the 16-bit form stays until the next encoding";

  maybe_compress_regrets(state, false);
  EXPECT_TRUE(state.regrets.empty());  // compression off: nothing happens
}

}  // namespace
}  // namespace pellion
