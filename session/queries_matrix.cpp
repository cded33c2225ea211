// Hand-matrix strategy and action statistics of a decision node.

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "session/equity_sampling.hpp"
#include "session/labels.hpp"
#include "session/queries_frame.hpp"

namespace pellion_app {

using pellion::Card;
using pellion::kNoCard;
using pellion::PlanNode;
using pellion::Pocket;

namespace {

constexpr int kCells = 169;
// Stands for a statistic with nothing to measure, as opposed to a true zero.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint32_t kActionStatsSeedConstant = 0xC0FFEE;

// Exact showdown equity on a complete board from the run-out's strength table: every hero pocket
// with weight against every card-disjoint opponent pocket with weight.
double river_equity(const pellion::CardContext& cards, Card turn, Card river, int hero_seat,
                    std::span<const double> hero_weights, std::span<const float> opponent_weights) {
  const pellion::StrengthTable& table = cards.strength_table(turn, river);
  const auto hs = static_cast<std::size_t>(hero_seat);
  const auto os = 1 - hs;
  // Entries between the two sentinels name the pockets; an empty run-out has none.
  if (table[hs].size() <= 2 || table[os].size() <= 2) return kNaN;
  // Turns the table's entry list into an array indexed by pocket, leaving out the sentinels at
  // both ends. A pocket the table doesn't list keeps 0, which the loops below take as having no
  // showdown.
  const auto strengths_of = [&](std::size_t seat) {
    std::vector<std::uint32_t> strength(cards.hands_[seat].size(), 0);
    const auto& entries = table[seat];
    for (std::size_t i = 1; i + 1 < entries.size(); ++i)
      if (entries[i].hand < strength.size()) strength[entries[i].hand] = entries[i].strength;
    return strength;
  };
  const std::vector<std::uint32_t> hero_strength = strengths_of(hs);
  const std::vector<std::uint32_t> opponent_strength = strengths_of(os);
  const auto& hero_hands = cards.hands_[hs];
  const auto& opponent_hands = cards.hands_[os];

  // Opponent pockets with weight and a strength, with their card masks, gathered once.
  struct Opponent {
    std::uint64_t cards;
    std::uint32_t strength;
    double weight;
  };
  std::vector<Opponent> opponents;
  for (std::size_t j = 0; j < opponent_hands.size() && j < opponent_weights.size(); ++j)
    if (opponent_weights[j] > 0.0f && opponent_strength[j] != 0)
      opponents.push_back({pellion::card_bit(opponent_hands[j].first) | pellion::card_bit(opponent_hands[j].second),
                           opponent_strength[j], opponent_weights[j]});

  double total = 0.0, win = 0.0, tie = 0.0;
  for (std::size_t h = 0; h < hero_hands.size() && h < hero_weights.size(); ++h) {
    // Written as a negated comparison so that a NaN weight is skipped too.
    if (!(hero_weights[h] > 0.0) || hero_strength[h] == 0) continue;
    const std::uint64_t hero_cards = pellion::card_bit(hero_hands[h].first) | pellion::card_bit(hero_hands[h].second);
    for (const Opponent& o : opponents) {
      // Two pockets that share a card can't be dealt together, so the pair counts in neither the
      // wins nor the total.
      if (o.cards & hero_cards) continue;
      const double p = hero_weights[h] * o.weight;
      total += p;
      if (hero_strength[h] > o.strength) win += p;
      if (hero_strength[h] == o.strength) tie += p;
    }
  }
  // A tie counts half: win 3, tie 2 and total 8 give (3 + 1) / 8 = 0.5. If no pair was compatible,
  // the result is NaN.
  return total > 0.0 ? (win + 0.5 * tie) / total : kNaN;
}

}  // namespace

// Averages the node's strategy over the pockets of each hand class. Cells are weighted by
// raw_joint_weights_, not by reach, so earlier actions on the path don't change them. action_probs
// is laid out cell by cell: with 3 actions, cell 5's action 2 is at index 17.
std::optional<HandMatrixStrategy> hand_matrix_strategy(const PublishedSolve& solve, std::uint64_t node) {
  const auto frame = QueryFrame::open_decision(solve, node);
  if (!frame) return std::nullopt;
  const pellion::Game& game = *frame->game;
  const PlanNode& n = frame->plan_node();
  const auto& cards = frame->cards();
  const auto s = static_cast<std::size_t>(pellion::seat_index(n.seat));
  const auto& hands = cards.hands_[s];
  const auto& joint = cards.raw_joint_weights_[s];
  const std::size_t H = hands.size();
  const std::size_t A = n.actions.size();
  if (H == 0 || cards.weights_[s].size() != H || joint.size() != H) return std::nullopt;
  const std::vector<float> strategy = frame->solver->average_strategy_flat_at(node);
  if (strategy.size() != A * H) return std::nullopt;

  HandMatrixStrategy result;
  result.labels = canonical_hand_labels_169();
  result.weights.assign(kCells, 0.0f);
  result.dominant_action_types.assign(kCells, std::string());
  // Cells without weight keep these defaults: zero weight, zero probabilities and an empty
  // dominant type.
  result.action_probs.assign(kCells * A, 0.0f);
  std::vector<std::string> types;
  const std::int32_t pot = sizing_pot(game, n);
  for (const pellion::PlanAction& action : n.actions) {
    result.action_names.push_back(action_display_name(action.kind, action.amount, pot));
    types.push_back(action_type_text(action.kind, action.amount, pot));
  }

  const std::uint64_t dead = node_dead_mask(cards, n);
  std::vector<double> cell_weight(kCells, 0.0);
  std::vector<double> cell_probs(kCells * A, 0.0);
  for (std::size_t h = 0; h < H; ++h) {
    const double w = joint[h];
    if (!(w > 0.0) || blocked(hands[h], dead)) continue;
    const auto c = static_cast<std::size_t>(hand_class_index(hands[h]));
    cell_weight[c] += w;
    // The two layouts differ: the solver's strategy is grouped by action, the cell sums by cell.
    // With H = 100 and A = 3, action 2 of pocket 7 is read at 207 and, if its class is 5, added at
    // 17.
    for (std::size_t a = 0; a < A; ++a) cell_probs[c * A + a] += w * strategy[a * H + h];
  }
  for (std::size_t c = 0; c < kCells; ++c) {
    if (!(cell_weight[c] > 0.0)) continue;
    result.weights[c] = static_cast<float>(cell_weight[c]);
    // Below any probability, so the first action is taken even when its share is 0.
    double best = -1.0;
    std::size_t dominant = 0;
    for (std::size_t a = 0; a < A; ++a) {
      // Weighted mean of the class: pockets of weight 1 and 3 that take the action at 0.2 and 0.6
      // give (0.2 + 1.8) / 4 = 0.5.
      const double p = cell_probs[c * A + a] / cell_weight[c];
      result.action_probs[c * A + a] = static_cast<float>(p);
      if (p > best) {  // strictly: ties go to the earlier action
        best = p;
        dominant = a;
      }
    }
    result.dominant_action_types[c] = types[dominant];
  }
  return result;
}

// Gives combos, frequency, EV and equity per action, all in the order of the node's actions. Both
// seats' reaches come first, since everything else is weighted by them; the sums per action then
// serve as frequencies and as the divisor of the EVs. Equities come last and are sampled only
// while a board card is still to come.
std::optional<ActionStats> action_stats(const PublishedSolve& solve, std::uint64_t node) {
  const auto frame = QueryFrame::open_decision(solve, node);
  if (!frame) return std::nullopt;
  pellion::Game& game = *frame->game;
  const pellion::DiscountedCfr& solver = *frame->solver;
  const PlanNode& n = frame->plan_node();
  const auto& cards = frame->cards();
  const int seat = pellion::seat_index(n.seat);
  const int opponent = 1 - seat;
  const auto s = static_cast<std::size_t>(seat);
  const auto& hands = cards.hands_[s];
  const auto& weights = cards.weights_[s];
  const std::size_t H = hands.size();
  const std::size_t A = n.actions.size();
  if (A > n.children.size() || H == 0 || weights.size() != H) return std::nullopt;
  const std::vector<float> strategy = solver.average_strategy_flat_at(node);
  if (strategy.size() != A * H) return std::nullopt;
  // Equity and EV are measured against what the opponent can still hold here, not its
  // starting range: facing a bet, a call must come out as good as the fold it is indifferent to.
  // The acting seat's own hands count by their reach too, so a hand that never gets here
  // neither takes an action nor weighs in its EV.
  const auto path = frame->path();
  if (!path) return std::nullopt;
  const std::uint64_t dead = node_dead_mask(cards, n);
  // Both seats use the same dead cards, so neither can hold a card that is on this node's board.
  const std::vector<float> own_reach = seat_reach(game, solver, *path, seat, dead);
  const std::vector<float> opponent_reach = seat_reach(game, solver, *path, opponent, dead);
  if (own_reach.size() != H || opponent_reach.size() != cards.hands_[1 - s].size() || opponent_reach.empty())
    return std::nullopt;

  const auto children = frame->child_seat_values(seat);
  if (!children) return std::nullopt;
  const auto& child_values = *children;
  // One vector serves every child: the step to a child is the acting seat's own and leaves the
  // opponent's reach as it is here.
  const std::vector<double> unblocked = unblocked_weights(cards, seat, opponent_reach);
  const double N = cards.num_combinations_;

  ActionStats stats;
  // Must have its A slots before the call, which writes the sums into them.
  stats.combos.resize(A);
  pellion::action_reach_sums(strategy, own_reach, stats.combos);
  stats.frequency = frequencies_from_reach_sums(stats.combos);
  // What each pocket puts into an action: its reach times its probability of the action.
  const auto taken = [&](std::size_t a, std::size_t h) {
    return static_cast<double>(own_reach[h]) * static_cast<double>(strategy[a * H + h]);
  };
  const std::int32_t pot = sizing_pot(game, n);
  for (std::size_t a = 0; a < A; ++a) {
    stats.names.push_back(action_display_name(n.actions[a].kind, n.actions[a].amount, pot));
    stats.action_types.push_back(action_type_text(n.actions[a].kind, n.actions[a].amount, pot));
    double ev_sum = 0.0;
    for (std::size_t h = 0; h < H; ++h) {
      const double m = taken(a, h);
      if (!(m > 0.0)) continue;
      double v = child_values[a]->values[h];
      // The same rescaling as in hand_ev, but without the half pot. That is equal for all pockets,
      // so it can be added once to the finished mean further down.
      if (N > 0.0 && unblocked[h] > 0.0) v *= N / unblocked[h];
      // A non-finite value is left out of the sum so that it can't spoil the EV of the whole
      // action.
      if (std::isfinite(v)) ev_sum += m * v;
    }
    // Mean over the pockets that take the action: amounts 0.5 and 1.5 with values 2 and 6 give 10
    // / 2 = 5. An action with practically no combos gets NaN instead of a quotient of two tiny
    // numbers.
    stats.ev.push_back(stats.combos[a] > kNoHandCombos ? ev_sum / stats.combos[a] : kNaN);
  }
  const double half = half_pot_of(game, n);
  // In tournament mode half is 0 and the EVs stay as they are. NaN entries are passed over and
  // keep their meaning.
  if (is_positive_finite(half))
    for (double& ev : stats.ev)
      if (std::isfinite(ev)) ev += half;

  // Seeded from the node index alone, so asking again about the same node repeats the same draws.
  // One engine serves all actions in turn, which makes the order of the loop below part of the
  // result.
  std::mt19937 engine(static_cast<std::uint32_t>(node) ^ kActionStatsSeedConstant);
  const std::span<const Card> flop(cards.board_cards_.data(), std::min<std::size_t>(3, cards.board_cards_.size()));
  const bool complete = n.turn != kNoCard && n.river != kNoCard;
  // More samples while the turn is open, because two cards are then still to come instead of one.
  const std::uint32_t samples = n.turn == kNoCard ? 6000 : 4000;
  // Reused for each action; the inner loop overwrites every entry, so nothing carries over from
  // the action before.
  std::vector<double> hero_weights(H);
  for (std::size_t a = 0; a < A; ++a) {
    for (std::size_t h = 0; h < H; ++h) {
      const double m = taken(a, h);
      hero_weights[h] = m > 0.0 && std::isfinite(m) ? m : 0.0;
    }
    // Estimated even for an action no hand takes: the engine's draws stay those of every other
    // action's estimate.
    const double e = complete ? river_equity(cards, n.turn, n.river, seat, hero_weights, opponent_reach)
                              : estimate_equity(engine, flop, n.turn, n.river, cards.deck_mask_, cards.variant_, hands,
                                                hero_weights, cards.hands_[1 - s], opponent_reach, samples);
    // From here to the end of the iteration this flag hides the lambda of the same name, so pocket
    // amounts must be computed above it.
    const bool taken = stats.combos[a] > kNoHandCombos;
    // The clamp removes rounding just outside 0 to 1. An estimate made only to keep the draws in
    // step is reported as NaN.
    stats.equity.push_back(taken && std::isfinite(e) ? std::clamp(e, 0.0, 1.0) : kNaN);
  }
  return stats;
}

}  // namespace pellion_app
