// Debug prints of one node's solver state; nothing in the system calls them.

#include <algorithm>
#include <cstdio>

#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"

namespace pellion {
namespace {

// Passing a null pointer to %s is undefined behaviour, so a missing label prints as nothing.
const char* text_or_empty(const char* label) { return label ? label : ""; }

// The common checks; prints the error line and returns null when the node has no state.
const NodeState* checked_state(const NodeState* found, std::size_t node_count, unsigned long node,
                               const char* function, const char* label) {
  // state_at returns null both for an index out of range and for a node without a slot; this test
  // tells the two apart in the output.
  if (node >= node_count) {
    std::printf("[pellion] %s(%s): invalid node_index=%zu\n", function, text_or_empty(label),
                static_cast<std::size_t>(node));
    return nullptr;
  }
  // A node without a slot is read as a default-constructed state, so one condition handles it
  // together with real but empty states. It is static because the function returns a pointer to
  // whatever `state` refers to.
  static const NodeState kNone;
  const NodeState& state = found != nullptr ? *found : kNone;
  if (!state.active || state.actions == 0 || state.hands == 0) {
    std::printf("[pellion] %s(%s): node=%zu inactive or empty\n", function, text_or_empty(label),
                static_cast<std::size_t>(node));
    return nullptr;
  }
  return &state;
}

}  // namespace

// Prints one probability per action: each hand's strategy sums are normalised first, then averaged
// over the hands with equal weight, without regard to how often a hand gets here.
void DiscountedCfr::debug_print_avg_strategy_at(Game&, unsigned long node_index, const char* label) {
  const NodeState* state =
      checked_state(state_at(node_index), state_slot_.size(), node_index, "debug_print_avg_strategy_at", label);
  if (!state) return;
  const std::size_t actions = state->actions;
  const std::size_t hands = state->hands;
  std::vector<float> decoded;
  const std::span<const float> sums = read_strategy_sum(*state, decoded);
  std::vector<double> norm(hands, 0.0);
  // Negative sums count as zero, the same rule cfr::average_strategy follows, so the shares of a
  // hand cannot fall below zero.
  for (std::size_t h = 0; h < hands; ++h) {
    for (std::size_t a = 0; a < actions; ++a) norm[h] += std::max(sums[a * hands + h], 0.0f);
  }
  std::printf("[pellion] Avg strategy at node=%zu (%s): owner_seat=%d actions=%zu hands=%zu\n",
              static_cast<std::size_t>(node_index), text_or_empty(label), seat_index(state->owner_seat), actions,
              hands);
  for (std::size_t a = 0; a < actions; ++a) {
    double acc = 0.0;
    for (std::size_t h = 0; h < hands; ++h) {
      // A hand with no positive sum counts as uniform. With two actions, a hand with sums 3 and 1
      // gives 0.75 and 0.25, a hand with zeros gives 0.5 and 0.5, and the printed averages are
      // 0.625 and 0.375.
      acc += norm[h] > 0.0 ? std::max(sums[a * hands + h], 0.0f) / norm[h] : 1.0 / static_cast<double>(actions);
    }
    std::printf("  action[%zu] avg_prob=%.6f\n", a, static_cast<double>(static_cast<float>((1.0 / hands) * acc)));
  }
}

// Prints raw means over the hands, not normalised, so the figures grow and shrink with the
// accumulated regrets and sums.
void DiscountedCfr::debug_print_stats_at(Game&, unsigned long node_index, const char* label) {
  const NodeState* state =
      checked_state(state_at(node_index), state_slot_.size(), node_index, "debug_print_stats_at", label);
  if (!state) return;
  const std::size_t actions = state->actions;
  const std::size_t hands = state->hands;
  // Two separate buffers, since both spans are read in the same loop and one decoded array must
  // not overwrite the other.
  std::vector<float> decoded_regrets;
  std::vector<float> decoded_sums;
  const std::span<const float> regrets = read_regrets(*state, decoded_regrets);
  const std::span<const float> sums = read_strategy_sum(*state, decoded_sums);
  std::printf("[pellion] Stats at node=%zu (%s): owner_seat=%d actions=%zu hands=%zu\n",
              static_cast<std::size_t>(node_index), text_or_empty(label), seat_index(state->owner_seat), actions,
              hands);
  for (std::size_t a = 0; a < actions; ++a) {
    double regret = 0.0;
    double positive = 0.0;
    double sum = 0.0;
    for (std::size_t h = 0; h < hands; ++h) {
      // An empty span means nothing to read for this state; its averages then print as zero
      // instead of indexing past the end.
      if (!regrets.empty()) {
        regret += regrets[a * hands + h];
        // The positive part is clipped per hand before averaging: regrets 4 and -2 give avg_regret
        // 1 but avg_pos_regret 2, so a low mean can still hide hands that want the action.
        positive += std::max(regrets[a * hands + h], 0.0f);
      }
      if (!sums.empty()) sum += sums[a * hands + h];
    }
    std::printf("  action[%zu] avg_regret=%.6f avg_pos_regret=%.6f avg_strategy_sum=%.6f\n", a,
                static_cast<double>(static_cast<float>(regret / hands)),
                static_cast<double>(static_cast<float>(positive / hands)),
                static_cast<double>(static_cast<float>(sum / hands)));
  }
}

}  // namespace pellion
