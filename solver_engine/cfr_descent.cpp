// Scalar descent (one number per node instead of one per hand) and the one-pass discount of
// every node state. Alternatives to the per-hand traversal; the solve calls neither.

#include <algorithm>
#include <cmath>

#include "solver_engine/cfr_kernels.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"

namespace pellion {
namespace {

// Pot after rake: rate x pot, capped only by a positive cap; nothing of a pot below one.
double net_pot(const TreeRules& rules, double pot) {
  if (pot < 1.0) return 0.0;
  double rake = rules.rake_rate > 0.0 ? rules.rake_rate * pot : 0.0;
  // A cap of zero or less means no cap. With rate 0.05 and cap 3, a pot of 100 would pay 5, is
  // held to 3 and leaves 97; a pot of 40 pays 2 and leaves 38.
  if (rules.rake_cap > 0.0 && rake > rules.rake_cap) rake = rules.rake_cap;
  return std::max(pot - rake, 0.0);
}

// Two pockets share a card exactly when the AND of their masks is nonzero, which is how
// terminal_value drops pairs that cannot be dealt together.
std::uint64_t pocket_mask(const Pocket& p) { return card_bit(p.first) | card_bit(p.second); }

// Result for `seat` net of its own investment. After a fold the folder loses what it put in and
// the other seat gains the raked pot less its own share: with a pot of 100, 50 invested by each
// and no rake, that is -50 and +50. Otherwise hands are compared pair by pair.
double terminal_value(const Game& game, const PlanNode& node, Seat seat) {
  const int s = seat_index(seat);
  const double invested = node.invested[s];
  const double won = net_pot(game.rules(), node.pot) - invested;
  if (node.last_action == ActionKind::Fold) return node.last_actor == seat ? -invested : won;

  const CardContext& cards = game.cards();
  const StrengthTable& table = cards.strength_table(node.turn, node.river);
  const auto& own = table[s];
  const auto& opp = table[1 - s];
  // The loops below skip the first and last entry of each table, so fewer than three entries leave
  // no hand to compare.
  if (own.size() < 3 || opp.size() < 3) return 0.0;
  const auto& own_hands = cards.hands_[s];
  const auto& opp_hands = cards.hands_[1 - s];
  const auto& opp_weights = cards.weights_[1 - s];
  double total_opp = 0.0;
  for (std::size_t j = 1; j + 1 < opp.size(); ++j) total_opp += opp_weights[opp[j].hand];
  // Keeps the division at the end away from zero when the opponent's listed hands carry no weight.
  if (total_opp <= 0.0) return 0.0;
  double sum = 0.0;
  for (std::size_t i = 1; i + 1 < own.size(); ++i) {
    const std::uint64_t mine = pocket_mask(own_hands[own[i].hand]);
    for (std::size_t j = 1; j + 1 < opp.size(); ++j) {
      if (pocket_mask(opp_hands[opp[j].hand]) & mine) continue;
      const double w = opp_weights[opp[j].hand];
      if (own[i].strength > opp[j].strength) sum += w * won;
      if (own[i].strength < opp[j].strength) sum -= w * invested;
    }
  }
  return sum / total_opp;
}

}  // namespace

// Returns the value of `node` for `seat` and, on the way back up, updates the states of that
// seat's unlocked decision nodes. The two weights are products of action probabilities gathered
// along the path from the caller's starting values; they scale the updates, not the returned
// value.
double DiscountedCfr::descend(Game& game, unsigned long node, Seat seat, double own_weight, double opp_weight) {
  const PlanNode& pn = game.node(node);
  if (pn.kind == PlanNodeKind::Terminal) return terminal_value(game, pn, seat);
  const std::size_t actions = pn.children.size();
  if (actions == 0) return 0.0;
  if (pn.kind == PlanNodeKind::Chance) {
    // Chance is a plain mean over the branches, and the weights pass through unscaled by the
    // branch probability.
    double sum = 0.0;
    for (const std::uint64_t child : pn.children) sum += descend(game, child, seat, own_weight, opp_weight);
    return sum / static_cast<double>(actions);
  }

  NodeState* state = mutable_state_at(node);
  // The action counts must agree because the arrays are indexed a * hands + h with this node's
  // actions; a mismatched state is neither read nor written.
  const bool active = state && state->active && state->actions == actions && state->hands > 0;
  const std::vector<float>* lock = game.locked_strategy(node);
  const bool locked = lock != nullptr;
  std::vector<double> p(actions, 1.0 / static_cast<double>(actions));
  if (lock && lock->size() == actions) {
    for (std::size_t a = 0; a < actions; ++a) p[a] = (*lock)[a];
  } else if (active) {
    // `decoded` is handed over as storage the returned span may point into, so it has to stay in
    // scope as long as `regrets` is read.
    std::vector<float> decoded;
    const std::span<const float> regrets = read_regrets(*state, decoded);
    const std::size_t hands = state->hands;
    std::vector<float> strategy(actions * hands);
    std::vector<float> inverse(hands);
    cfr::regret_matching(regrets.data(), actions, hands, strategy.data(), inverse.data());
    // Collapses the per-hand strategies to one probability per action, every hand counting the
    // same: two hands playing an action at 0.2 and 0.6 give p = 0.4.
    for (std::size_t a = 0; a < actions; ++a) {
      double acc = 0.0;
      for (std::size_t h = 0; h < hands; ++h) acc += strategy[a * hands + h];
      p[a] = acc / static_cast<double>(hands);
    }
  }

  const bool own_update = pn.seat == seat && active && !locked;
  std::vector<double> v(actions, 0.0);
  // Each index writes only its own v[a], so ranges can run in any order or at once. The node's
  // value is summed only after all of them are done.
  auto run_children = [&](std::size_t begin, std::size_t end) {
    for (std::size_t a = begin; a < end; ++a) {
      v[a] = own_update ? descend(game, pn.children[a], seat, own_weight * p[a], opp_weight)
                        : descend(game, pn.children[a], seat, own_weight, opp_weight * p[a]);
    }
  };
  if (pool_ && actions >= 2 && threads_ >= 2) {
    parallel_for(actions, run_children);
  } else {
    run_children(0, actions);
  }
  double value = 0.0;
  for (std::size_t a = 0; a < actions; ++a) value += p[a] * v[a];

  if (own_update) {
    const std::span<float> regrets = ensure_regrets(*state);
    const std::span<float> sums = ensure_strategy_sum(*state);
    const std::size_t hands = state->hands;
    for (std::size_t a = 0; a < actions; ++a) {
      const float sum_step = static_cast<float>(p[a] * own_weight);
      // The gain over the node's value, scaled by the opponent's weight and added alike to every
      // hand. With p = 0.25 and 0.75, v = 4 and 0 and weight 0.5, the value is 1 and the steps are
      // +1.5 and -0.5; weighted by p they cancel.
      const float regret_step = static_cast<float>(opp_weight * (v[a] - value));
      for (std::size_t h = 0; h < hands; ++h) {
        sums[a * hands + h] += sum_step;
        regrets[a * hands + h] += regret_step;
      }
    }
  }
  return value;
}

// Applies the factors in params_, which solve_iteration sets, to all active states.
// cfr::update_regrets discounts as it adds, so running both on the same regrets in one iteration
// would discount them twice.
void DiscountedCfr::reset_iteration(Game&) {
  for (NodeState& state : states_) {
    if (!state.active || state.actions == 0) continue;
    const std::span<float> regrets = ensure_regrets(state);
    for (float& r : regrets) {
      r *= r >= 0.0f ? params_.positive_regret_factor : params_.negative_regret_factor;
    }
    const std::span<float> sums = ensure_strategy_sum(state);
    for (float& s : sums) s *= params_.strategy_sum_factor;
    // Compression comes last, once both arrays have been scaled in their writable float form.
    maybe_compress_regrets(state, compress_);
    maybe_compress_strategy_sum(state, compress_);
  }
}

}  // namespace pellion
