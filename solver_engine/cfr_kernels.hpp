#pragma once
// The solver's per-node kernels over flat action-major arrays (action a, hand h at a*H + h),
// and the few facts about the tree the solver's files share. Internal to the cfr_*.cpp files.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "solver_engine/cards.hpp"
#include "solver_engine/isomorphism.hpp"

namespace pellion::cfr {

// Hot kernels get an AVX2/FMA clone on x86-64 (picked at load time); the fused multiply-adds
// then run in hardware. The result is the same on every clone: fma is exact either way.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define PELLION_KERNEL __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define PELLION_KERNEL
#endif

// True when the sign bit is set (−0 included) or the value is NaN: such a regret is
// discounted with the negative factor, and counts as zero in regret matching.
inline bool negative_or_nan(float r) { return (std::bit_cast<std::int32_t>(r) < 0) | (r != r); }
// Lock entries: a set sign bit leaves the entry free.
inline bool lock_entry_set(float v) { return std::bit_cast<std::int32_t>(v) >= 0; }

// strategy[a][h] = max(R, 0) / sum_a max(R, 0), uniform 1/A where no regret is positive.
// inverse receives 1 / (per-hand sum of positive regrets), 0 where that sum is not positive
// (infinity where it is too small for its reciprocal: those hands' shares are divided out).
void regret_matching(const float* regrets, std::size_t actions, std::size_t hands, float* strategy,
                     float* inverse);
// R = fma(R, factor, Q) - v[h], factor by the sign of R; all A x H entries.
void update_regrets(float* regrets, const float* action_values, const float* node_values, std::size_t actions,
                    std::size_t hands, float positive_factor, float negative_factor);
// The same for the hands whose action-0 lock entry is free (lock holds A x H entries).
void update_regrets_unlocked(float* regrets, const float* action_values, const float* node_values,
                             const float* lock, std::size_t actions, std::size_t hands, float positive_factor,
                             float negative_factor);
// out[h] = sum_a strategy[a][h] * values[a][h], in double, action order.
void fma_actions(const float* strategy, const float* values, std::size_t actions, std::size_t hands, float* out);
// S = fma(S, factor, strategy), not weighted by reach.
void strategy_sum_update(float* sums, const float* strategy, std::size_t n, float factor);
// out[h] = sum of the rows, in row order, single precision.
void sum_rows_into(const float* rows, std::size_t count, std::size_t hands, float* out);
// out[h] = sum of the rows, in row order, double precision.
void sum_rows_double(const float* rows, std::size_t count, std::size_t hands, float* out);
// child[a][o] = strategy[a][o] * reach[o].
void scale_rows(const float* strategy, const float* reach, std::size_t actions, std::size_t hands, float* child);
// out[o] = reach[o] * factor.
void scale_span(const float* reach, std::size_t n, float factor, float* out);
// out[h] += row[h].
void add_row(const float* row, std::size_t n, float* out);

// Every member of an orbit gets the orbit's mean, in each of the `count` rows.
void equalize_orbits(float* rows, std::size_t count, std::size_t hands, const HandOrbits& orbits);

// Average strategy from strategy sums: p[a][h] = max(S, 0) / T(h), 1/A where T(h) is not
// positive (NaN included) or when `sums` is empty.
void average_strategy(std::span<const float> sums, std::size_t actions, std::size_t hands, float* out);

// Probability weight 1/c of one dealt card at a chance node: c = cards left in the deck for
// a pair of hands (D - 7 for the turn, D - 8 for the river), else the branch count.
inline float chance_factor(std::uint64_t deck_mask, Card turn, Card river, std::size_t branches) {
  const long deck = std::popcount(deck_mask);
  long c = 0;
  if (turn == kNoCard) {
    c = deck > 7 ? deck - 7 : 0;
  } else if (river == kNoCard) {
    c = deck > 8 ? deck - 8 : 0;
  }
  if (c <= 0) c = static_cast<long>(branches);
  return 1.0f / static_cast<float>(c);
}

}  // namespace pellion::cfr
