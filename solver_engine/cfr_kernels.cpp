#include "solver_engine/cfr_kernels.hpp"

// Regret matching selects between computed values (1/sum or 0, share or uniform); without
// trapping maths the compiler may compute both sides for a whole vector and blend. Results
// are unchanged.
#if defined(__GNUC__) && !defined(__clang__)
#define PELLION_SELECTS __attribute__((optimize("no-trapping-math")))
#else
#define PELLION_SELECTS
#endif

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

namespace pellion::cfr {

// Double accumulators are kept for a block of hands at a time, so the loops run along
// contiguous rows (and vectorise) while every hand still adds its terms in action order.
constexpr std::size_t kBlock = 256;

PELLION_KERNEL PELLION_SELECTS
void regret_matching(const float* __restrict regrets, std::size_t actions, std::size_t hands,
                     float* __restrict strategy, float* __restrict inverse) {
  assert(actions >= 1 && "regret matching needs an action to play");
  // Positive parts: `r > 0 ? r : 0` maps -0 and NaN to +0.
  for (std::size_t h = 0; h < hands; ++h) inverse[h] = 0.0f;
  for (std::size_t a = 0; a < actions; ++a) {
    const float* __restrict row = regrets + a * hands;
    for (std::size_t h = 0; h < hands; ++h) inverse[h] += row[h] > 0.0f ? row[h] : 0.0f;
  }
  for (std::size_t h = 0; h < hands; ++h) {
    const float sum = inverse[h];
    inverse[h] = sum > 0.0f ? 1.0f / sum : 0.0f;
  }
  const float uniform = 1.0f / static_cast<float>(actions);
  for (std::size_t a = 0; a < actions; ++a) {
    const float* __restrict row = regrets + a * hands;
    float* __restrict out = strategy + a * hands;
    for (std::size_t h = 0; h < hands; ++h) {
      const float positive = row[h] > 0.0f ? row[h] : 0.0f;
      const float inv = inverse[h];
      out[h] = inv > 0.0f ? positive * inv : uniform;
    }
  }
  // Positive regrets can shrink into the subnormal range (the values far down a line the
  // opponent hardly plays are that small). Below 2^-128 the reciprocal of their sum overflows to
  // infinity, and the shares above came out as infinity and 0 x infinity = NaN: a NaN strategy
  // turns every value above it into NaN, and a NaN regret never recovers, so the hands it reaches
  // stay at the uniform strategy for the rest of the solve. Those hands divide instead, which is
  // exact there; every other hand keeps the reciprocal's bits.
  for (std::size_t h = 0; h < hands; ++h) {
    if (!(inverse[h] > std::numeric_limits<float>::max())) continue;
    float sum = 0.0f;
    for (std::size_t a = 0; a < actions; ++a) sum += regrets[a * hands + h] > 0.0f ? regrets[a * hands + h] : 0.0f;
    for (std::size_t a = 0; a < actions; ++a) {
      const float r = regrets[a * hands + h];
      strategy[a * hands + h] = (r > 0.0f ? r : 0.0f) / sum;
    }
  }
}

PELLION_KERNEL
void update_regrets(float* __restrict regrets, const float* __restrict action_values,
                    const float* __restrict node_values, std::size_t actions, std::size_t hands,
                    float positive_factor, float negative_factor) {
  for (std::size_t a = 0; a < actions; ++a) {
    float* __restrict row = regrets + a * hands;
    const float* __restrict q = action_values + a * hands;
    for (std::size_t h = 0; h < hands; ++h) {
      const float r = row[h];
      const float factor = negative_or_nan(r) ? negative_factor : positive_factor;
      row[h] = std::fma(r, factor, q[h]) - node_values[h];
    }
  }
}

void update_regrets_unlocked(float* regrets, const float* action_values, const float* node_values,
                             const float* lock, std::size_t actions, std::size_t hands, float positive_factor,
                             float negative_factor) {
  for (std::size_t a = 0; a < actions; ++a) {
    float* row = regrets + a * hands;
    const float* q = action_values + a * hands;
    for (std::size_t h = 0; h < hands; ++h) {
      if (lock_entry_set(lock[h])) continue;
      const float factor = negative_or_nan(row[h]) ? negative_factor : positive_factor;
      row[h] = std::fma(row[h], factor, q[h]) - node_values[h];
    }
  }
}

PELLION_KERNEL
void fma_actions(const float* __restrict strategy, const float* __restrict values, std::size_t actions,
                 std::size_t hands, float* __restrict out) {
  // A product of two floats is exact in double, so the double sum does not depend on
  // whether the compiler fuses it.
  double acc[kBlock];
  for (std::size_t begin = 0; begin < hands; begin += kBlock) {
    const std::size_t n = std::min(kBlock, hands - begin);
    for (std::size_t i = 0; i < n; ++i) acc[i] = 0.0;
    for (std::size_t a = 0; a < actions; ++a) {
      const float* __restrict s = strategy + a * hands + begin;
      const float* __restrict v = values + a * hands + begin;
      for (std::size_t i = 0; i < n; ++i) acc[i] += static_cast<double>(s[i]) * static_cast<double>(v[i]);
    }
    for (std::size_t i = 0; i < n; ++i) out[begin + i] = static_cast<float>(acc[i]);
  }
}

PELLION_KERNEL
void strategy_sum_update(float* __restrict sums, const float* __restrict strategy, std::size_t n, float factor) {
  for (std::size_t i = 0; i < n; ++i) sums[i] = std::fma(sums[i], factor, strategy[i]);
}

PELLION_KERNEL
void sum_rows_into(const float* __restrict rows, std::size_t count, std::size_t hands, float* __restrict out) {
  for (std::size_t h = 0; h < hands; ++h) out[h] = 0.0f;
  for (std::size_t b = 0; b < count; ++b) {
    const float* __restrict row = rows + b * hands;
    for (std::size_t h = 0; h < hands; ++h) out[h] += row[h];
  }
}

PELLION_KERNEL
void sum_rows_double(const float* __restrict rows, std::size_t count, std::size_t hands, float* __restrict out) {
  double acc[kBlock];
  for (std::size_t begin = 0; begin < hands; begin += kBlock) {
    const std::size_t n = std::min(kBlock, hands - begin);
    for (std::size_t i = 0; i < n; ++i) acc[i] = 0.0;
    for (std::size_t b = 0; b < count; ++b) {
      const float* __restrict row = rows + b * hands + begin;
      for (std::size_t i = 0; i < n; ++i) acc[i] += static_cast<double>(row[i]);
    }
    for (std::size_t i = 0; i < n; ++i) out[begin + i] = static_cast<float>(acc[i]);
  }
}

PELLION_KERNEL
void scale_rows(const float* __restrict strategy, const float* __restrict reach, std::size_t actions,
                std::size_t hands, float* __restrict child) {
  for (std::size_t a = 0; a < actions; ++a) {
    const float* __restrict s = strategy + a * hands;
    float* __restrict c = child + a * hands;
    for (std::size_t o = 0; o < hands; ++o) c[o] = s[o] * reach[o];
  }
}

void scale_span(const float* reach, std::size_t n, float factor, float* out) {
  for (std::size_t o = 0; o < n; ++o) out[o] = reach[o] * factor;
}

void add_row(const float* row, std::size_t n, float* out) {
  for (std::size_t h = 0; h < n; ++h) out[h] += row[h];
}

void equalize_orbits(float* rows, std::size_t count, std::size_t hands, const HandOrbits& orbits) {
  assert((orbits.empty() || orbits.ends.back() == orbits.members.size()) && "the groups cover the members");
  assert(orbits.members.size() <= hands && "orbits hold hands of this row width");
  const std::uint16_t* members = orbits.members.data();
  for (std::size_t r = 0; r < count; ++r) {
    float* row = rows + r * hands;
    std::uint32_t begin = 0;
    for (const std::uint32_t end : orbits.ends) {
      double sum = 0.0;
      for (std::uint32_t i = begin; i < end; ++i) sum += static_cast<double>(row[members[i]]);
      const float mean = static_cast<float>(sum / static_cast<double>(end - begin));
      for (std::uint32_t i = begin; i < end; ++i) row[members[i]] = mean;
      begin = end;
    }
  }
}

void average_strategy(std::span<const float> sums, std::size_t actions, std::size_t hands, float* out) {
  assert(actions >= 1 && (sums.empty() || sums.size() == actions * hands) && "sums hold A x H entries");
  const float uniform = 1.0f / static_cast<float>(actions);
  if (sums.empty()) {
    std::fill(out, out + actions * hands, uniform);
    return;
  }
  for (std::size_t h = 0; h < hands; ++h) {
    float total = 0.0f;
    for (std::size_t a = 0; a < actions; ++a) total += std::max(sums[a * hands + h], 0.0f);
    if (total > 0.0f) {
      for (std::size_t a = 0; a < actions; ++a) out[a * hands + h] = std::max(sums[a * hands + h], 0.0f) / total;
    } else {
      for (std::size_t a = 0; a < actions; ++a) out[a * hands + h] = uniform;
    }
  }
}

}  // namespace pellion::cfr
