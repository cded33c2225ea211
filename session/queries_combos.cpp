// Per-pocket answers: combo strategies and EVs, one pocket's action EVs, a seat's combos at a
// node and a seat's EV at a node.

#include <algorithm>
#include <cmath>

#include "session/hand_features.hpp"
#include "session/queries_frame.hpp"

namespace pellion_app {

using pellion::Card;
using pellion::PlanNode;
using pellion::Pocket;

namespace {

// EV of pocket h from its counterfactual value at a child: the rescale of hand_ev with the
// node's half pot; a non-finite result is 0.
double action_ev(double cfvalue, double num_combinations, double unblocked, double half) {
  return finite_or_zero(hand_ev(cfvalue, num_combinations, unblocked, half));
}

// The acting seat's values at its own decision node, mixed from its children's values with its
// average strategy exactly as the solver's recursion does (double sums in action order, then
// float): the children's values are shared with the node's other answers, where the node's own
// would be a second walk of its subtree. Null for any other seat or node.
std::shared_ptr<const SeatValues> acting_seat_values(const QueryFrame& frame, int seat) {
  const PlanNode& n = frame.plan_node();
  if (n.kind != pellion::PlanNodeKind::Player || n.actions.empty() || pellion::seat_index(n.seat) != seat) {
    return nullptr;
  }
  const std::size_t H = frame.cards().hands_[static_cast<std::size_t>(seat)].size();
  const std::size_t A = n.actions.size();
  const std::vector<float> strategy = frame.solver->average_strategy_flat_at(frame.node);
  if (strategy.size() != A * H) return nullptr;
  const auto children = frame.child_seat_values(seat);
  if (!children) return nullptr;
  auto mixed = std::make_shared<SeatValues>();
  mixed->opponent_reach = (*children)[0]->opponent_reach;
  mixed->values.resize(H);
  for (std::size_t h = 0; h < H; ++h) {
    double sum = 0.0;
    for (std::size_t a = 0; a < A; ++a)
      sum += static_cast<double>(strategy[a * H + h]) * static_cast<double>((*children)[a]->values[h]);
    mixed->values[h] = static_cast<float>(sum);
  }
  return mixed;
}

}  // namespace

std::optional<std::vector<HandComboRow>> hand_combo_strategy(const PublishedSolve& solve, std::uint64_t node) {
  const auto frame = QueryFrame::open_decision(solve, node);
  if (!frame) return std::nullopt;
  pellion::Game& game = *frame->game;
  const pellion::DiscountedCfr& solver = *frame->solver;
  const PlanNode& n = frame->plan_node();
  const auto& cards = frame->cards();
  const int seat = pellion::seat_index(n.seat);
  const auto s = static_cast<std::size_t>(seat);
  const auto& hands = cards.hands_[s];
  const auto& weights = cards.weights_[s];
  const std::size_t H = hands.size();
  const std::size_t A = n.actions.size();
  if (H == 0 || weights.size() != H) return std::nullopt;
  const std::vector<float> strategy = solver.average_strategy_flat_at(node);
  if (strategy.size() != A * H) return std::nullopt;
  if (cards.hands_[1 - s].empty() || cards.weights_[1 - s].size() != cards.hands_[1 - s].size()) return std::nullopt;
  if (n.children.size() < A) return std::nullopt;

  const auto path = frame->path();
  if (!path) return std::nullopt;
  const std::uint64_t dead = node_dead_mask(cards, n);
  const std::vector<float> opponent_reach = seat_reach(game, solver, *path, 1 - seat, dead);
  if (opponent_reach.empty()) return std::nullopt;

  // Own reach: the seat's own line only (starting at 1, not at its range weight).
  std::vector<float> own_line(H, 1.0f);
  for (std::size_t i = 0; i + 1 < path->size(); ++i) {
    const PlanNode& step = game.node((*path)[i].node);
    const std::size_t action = (*path)[i + 1].child_position;
    if (step.kind != pellion::PlanNodeKind::Player || pellion::seat_index(step.seat) != seat ||
        action >= step.actions.size())
      continue;
    const std::vector<float> step_strategy = solver.average_strategy_flat_at((*path)[i].node);
    if (step_strategy.size() != step.actions.size() * H) continue;
    for (std::size_t h = 0; h < H; ++h) {
      const float p = step_strategy[action * H + h];
      own_line[h] *= is_positive_finite(p) ? p : 0.0f;
    }
  }

  const auto children = frame->child_seat_values(seat);
  if (!children) return std::nullopt;
  const auto& child_values = *children;
  // The seat's value at its own node is its strategy's mix of the child values, summed in
  // double in action order and rounded to float exactly as the solver's recursion does it, so
  // the node need not be traversed a second time.
  std::vector<float> node_values(H);
  for (std::size_t h = 0; h < H; ++h) {
    double mixed = 0.0;
    for (std::size_t a = 0; a < A; ++a)
      mixed += static_cast<double>(strategy[a * H + h]) * static_cast<double>(child_values[a]->values[h]);
    node_values[h] = static_cast<float>(mixed);
  }
  const std::vector<double> unblocked = unblocked_weights(cards, seat, opponent_reach);
  const double N = cards.num_combinations_;
  const double half = half_pot_of(game, n);

  const std::vector<Card> board = node_board_cards(cards.board_cards_, n);
  const std::vector<int> board_ranks = distinct_board_ranks(board);
  const BoardRankCounts rank_counts = board_rank_counts(board);

  std::vector<HandComboRow> rows;
  rows.reserve(H);
  for (std::size_t h = 0; h < H; ++h) {
    const float w = weights[h];
    // A pocket holding a card dealt on the way here cannot be held at this node.
    if (!is_positive_finite(w) || blocked(hands[h], dead)) continue;
    HandComboRow row;
    row.c1 = pellion::card_to_text(hands[h].first);
    row.c2 = pellion::card_to_text(hands[h].second);
    const double weight = is_positive_finite(own_line[h]) ? static_cast<double>(w) * own_line[h] : 0.0;
    row.weight = finite_or_zero(weight);
    row.ev = finite_or_zero(hand_ev(node_values[h], N, unblocked[h], half));
    row.action_evs.resize(A);
    for (std::size_t a = 0; a < A; ++a)
      row.action_evs[a] = action_ev(child_values[a]->values[h], N, unblocked[h], half);

    std::vector<std::string_view> tags =
        hand_feature_tags_in_order(board, board_ranks, rank_counts, hands[h], cards.variant_);
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    row.buckets.assign(tags.begin(), tags.end());

    row.action_probs.resize(A);
    double sum = 0.0;
    for (std::size_t a = 0; a < A; ++a) {
      const float p = strategy[a * H + h];
      row.action_probs[a] = (p > 0.0f && std::isfinite(p)) ? p : 0.0f;
      sum += row.action_probs[a];
    }
    if (sum > 0.0) {
      const auto scale = static_cast<float>(1.0 / sum);
      for (float& p : row.action_probs) p *= scale;
    } else {
      std::fill(row.action_probs.begin(), row.action_probs.end(), 1.0f / static_cast<float>(A));
    }
    rows.push_back(std::move(row));
  }
  // Stable: equal EVs stay in hand-index order, so the list does not reshuffle between calls.
  std::stable_sort(rows.begin(), rows.end(), [](const HandComboRow& x, const HandComboRow& y) { return x.ev > y.ev; });
  return rows;
}

std::optional<std::vector<double>> pocket_action_evs(const PublishedSolve& solve, std::uint64_t node,
                                                     pellion::Seat seat, std::string_view card1,
                                                     std::string_view card2) {
  const auto frame = QueryFrame::open_decision(solve, node);
  if (!frame) return std::nullopt;
  pellion::Game& game = *frame->game;
  const PlanNode& n = frame->plan_node();
  if (n.seat != seat) return std::nullopt;
  const std::size_t A = n.actions.size();
  if (A > n.children.size() || card1.size() < 2 || card2.size() < 2) return std::nullopt;
  const Card c1 = pellion::parse_card(card1.substr(0, 2));
  const Card c2 = pellion::parse_card(card2.substr(0, 2));
  if (c1 == c2) return std::nullopt;

  const auto& cards = frame->cards();
  const int own = pellion::seat_index(n.seat);
  const auto s = static_cast<std::size_t>(own);
  const auto& hands = cards.hands_[s];
  if (hands.empty() || cards.weights_[s].size() != hands.size()) return std::nullopt;
  const Pocket wanted{std::min(c1, c2), std::max(c1, c2)};
  const auto it = std::find_if(hands.begin(), hands.end(), [&](const Pocket& p) {
    return std::min(p.first, p.second) == wanted.first && std::max(p.first, p.second) == wanted.second;
  });
  if (it == hands.end()) return std::nullopt;
  const auto i = static_cast<std::size_t>(it - hands.begin());
  const std::uint64_t dead = node_dead_mask(cards, n);
  if (blocked(hands[i], dead)) return std::nullopt;

  const auto path = frame->path();
  if (!path) return std::nullopt;
  // The children's values against the opponent's reach here are shared with the node's other
  // answers (combos, its EV) and with every other pocket: one walk per node, then a lookup.
  // The opponent pockets that hold one of this pocket's cards never meet it, so they change
  // neither its value nor its unblocked weight.
  const auto children = frame->child_seat_values(own);
  if (!children) return std::nullopt;
  const std::vector<float>& opponent_reach = (*children)[0]->opponent_reach;
  if (opponent_reach.empty()) return std::nullopt;
  const double unblocked = unblocked_weights(cards, own, opponent_reach)[i];
  const double N = cards.num_combinations_;
  const double half = half_pot_of(game, n);

  std::vector<double> evs(A);
  for (std::size_t a = 0; a < A; ++a) evs[a] = action_ev((*children)[a]->values[i], N, unblocked, half);
  return evs;
}

std::optional<std::vector<HandComboRow>> seat_hand_combos(const PublishedSolve& solve, std::uint64_t node,
                                                          pellion::Seat seat) {
  const auto frame = QueryFrame::open(solve, node, false);
  if (!frame) return std::nullopt;
  const auto& cards = frame->cards();
  const auto s = static_cast<std::size_t>(pellion::seat_index(seat));
  const auto& hands = cards.hands_[s];
  const auto& weights = cards.weights_[s];
  if (hands.empty() || weights.size() != hands.size()) return std::nullopt;
  const std::uint64_t dead = node_dead_mask(cards, frame->plan_node());
  std::vector<HandComboRow> rows;
  for (std::size_t h = 0; h < hands.size(); ++h) {
    if (!is_positive_finite(weights[h]) || blocked(hands[h], dead)) continue;
    HandComboRow row;
    row.c1 = pellion::card_to_text(hands[h].first);
    row.c2 = pellion::card_to_text(hands[h].second);
    row.weight = weights[h];
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<double> node_ev(const PublishedSolve& solve, std::uint64_t node, pellion::Seat seat) {
  const auto frame = QueryFrame::open(solve, node, true);
  if (!frame) return std::nullopt;
  const auto& cards = frame->cards();
  const auto path = frame->path();
  if (!path) return std::nullopt;
  const int own = pellion::seat_index(seat);
  const std::vector<float> own_reach =
      seat_reach(*frame->game, *frame->solver, *path, own, node_dead_mask(cards, frame->plan_node()));
  if (own_reach.empty()) return std::nullopt;
  auto values = acting_seat_values(*frame, own);
  if (!values) values = frame->seat_values(node, own);
  if (!values || values->values.size() != own_reach.size()) return std::nullopt;
  const std::vector<float>& opponent_reach = values->opponent_reach;
  if (cards.hands_[static_cast<std::size_t>(1 - own)].size() != opponent_reach.size()) return std::nullopt;
  const std::vector<double> unblocked = unblocked_weights(cards, own, opponent_reach);
  const double half = half_pot_of(*frame->game, frame->plan_node());
  double num = 0.0, den = 0.0;
  for (std::size_t h = 0; h < own_reach.size(); ++h) {
    if (!is_positive_finite(own_reach[h])) continue;
    const double v = hand_ev(values->values[h], cards.num_combinations_, unblocked[h], half);
    if (!std::isfinite(v)) continue;
    num += own_reach[h] * v;
    den += own_reach[h];
  }
  if (!is_positive_finite(den) || !std::isfinite(num)) return std::nullopt;
  return num / den;
}

}  // namespace pellion_app
