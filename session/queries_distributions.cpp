// EV and equity distributions of both seats at a node: per hand class and per pocket.

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>

#include "session/equity_sampling.hpp"
#include "session/labels.hpp"
#include "session/queries_frame.hpp"

namespace pellion_app {

using pellion::Card;

namespace {

constexpr int kCells = 169;
// Marks a class that no pocket reaches, so that it can't be read as an EV of zero.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Index 0 is the seat reported as oop and index 1 the one reported as ip. Both vectors run
// parallel to that seat's pocket list in `hands_`.
struct BothSeats {
  std::vector<float> reach[2];
  std::vector<double> evs[2];
};

// Reach and per-pocket EVs of both seats at the frame's node, each seat against the other's
// reach; empty when either cannot be computed.
std::optional<BothSeats> reach_and_evs(const QueryFrame& frame) {
  const std::shared_ptr<const SeatValues> values[2] = {frame.seat_values(frame.node, 0),
                                                       frame.seat_values(frame.node, 1)};
  // The second seat's values are computed even when the first seat's failed; one missing side
  // rejects the pair.
  if (!values[0] || !values[1]) return std::nullopt;
  BothSeats both;
  for (int seat = 0; seat < 2; ++seat) {
    // A SeatValues holds the other seat's reach, so seat 0's own reach sits in values[1] and seat
    // 1's in values[0]. The EV call below takes the opponent's reach and therefore keeps the plain
    // index.
    both.reach[seat] = values[1 - seat]->opponent_reach;
    both.evs[seat] = hand_evs_of(*frame.game, frame.node, seat, values[seat]->opponent_reach, values[seat]->values);
    if (both.evs[seat].empty()) return std::nullopt;
  }
  return both;
}

// The spot's flop is a span into the Game's board cards, not a copy, so the frame that holds the
// Game must outlive the spot and every task that uses it.
SamplingSpot sampling_spot(const QueryFrame& frame) {
  const auto& cards = frame.cards();
  const auto& n = frame.plan_node();
  SamplingSpot spot;
  spot.flop = std::span<const Card>(cards.board_cards_.data(), std::min<std::size_t>(3, cards.board_cards_.size()));
  spot.turn = n.turn;
  spot.river = n.river;
  spot.node_index = frame.node;
  spot.deck_mask = cards.deck_mask_;
  spot.variant = cards.variant_;
  spot.samples = distribution_sample_count(n.turn, n.river);
  return spot;
}

// Gives each class the reach-weighted mean EV of its pockets. Two pockets of one class with reach
// 1.0 and 0.5 and EVs 4 and 10 give sum 9 over weight 1.5, so 6. A class without weight stays NaN.
std::vector<double> class_evs(const std::vector<pellion::Pocket>& hands, std::span<const float> reach,
                              std::span<const double> evs) {
  std::vector<double> weight(kCells, 0.0), sum(kCells, 0.0);
  const std::size_t n = std::min({hands.size(), reach.size(), evs.size()});
  for (std::size_t h = 0; h < n; ++h) {
    // Zero reach adds nothing, and a single NaN or infinite reach would spoil the whole class.
    if (!is_positive_finite(reach[h])) continue;
    const auto c = static_cast<std::size_t>(hand_class_index(hands[h]));
    weight[c] += reach[h];
    sum[c] += reach[h] * evs[h];
  }
  std::vector<double> result(kCells, kNaN);
  for (std::size_t c = 0; c < kCells; ++c)
    if (weight[c] > 0.0) result[c] = sum[c] / weight[c];
  return result;
}

}  // namespace

std::optional<HandDistributions169> hand_distributions_169(const PublishedSolve& solve, std::uint64_t node) {
  const auto frame = QueryFrame::open(solve, node, true);
  if (!frame) return std::nullopt;
  const auto both = reach_and_evs(*frame);
  if (!both) return std::nullopt;
  const auto& hands = frame->cards().hands_;

  HandDistributions169 result;
  result.labels = canonical_hand_labels_169();
  result.ev_oop = class_evs(hands[0], both->reach[0], both->evs[0]);
  result.ev_ip = class_evs(hands[1], both->reach[1], both->evs[1]);
  const SamplingSpot spot = sampling_spot(*frame);
  // Each seat (and class) has its own seeded engine, so the seats can be sampled side by side.
  auto ip = std::async(std::launch::async, [&] {
    // Runs on another thread and reads spot, hands and both by reference. They are declared before
    // the future, whose destructor waits for the task, so they outlive it even if the call below
    // throws.
    return class_equities_169(spot, hands[1], both->reach[1], hands[0], both->reach[0], kIpSeedConstant);
  });
  result.equity_oop = class_equities_169(spot, hands[0], both->reach[0], hands[1], both->reach[1], kOopSeedConstant);
  // Waits for the other thread and rethrows here whatever it threw.
  result.equity_ip = ip.get();
  return result;
}

// Lists only pockets with positive reach, so the two seats' lists can differ in length. Within a
// seat, hands, evs and equities are parallel: entry i of each is about the same pocket.
std::optional<ComboDistributions> combo_distributions(const PublishedSolve& solve, std::uint64_t node) {
  const auto frame = QueryFrame::open(solve, node, true);
  if (!frame) return std::nullopt;
  const auto both = reach_and_evs(*frame);
  if (!both) return std::nullopt;
  const auto& hands = frame->cards().hands_;
  const SamplingSpot spot = sampling_spot(*frame);
  auto ip = std::async(std::launch::async, [&] {
    return combo_equities(spot, hands[1], both->reach[1], hands[0], both->reach[0], kIpSeedConstant);
  });
  const std::vector<double> oop = combo_equities(spot, hands[0], both->reach[0], hands[1], both->reach[1],
                                                 kOopSeedConstant);
  const std::vector<double> equities[2] = {oop, ip.get()};
  // One seat without equities fails the whole query, so a caller never gets one seat's
  // distribution alone.
  if (equities[0].empty() || equities[1].empty()) return std::nullopt;

  ComboDistributions result;
  SeatComboDistribution* seats[2] = {&result.oop, &result.ip};
  for (int seat = 0; seat < 2; ++seat) {
    const auto& list = hands[static_cast<std::size_t>(seat)];
    const auto& reach = both->reach[seat];
    const auto& evs = both->evs[seat];
    const auto& eq = equities[seat];
    SeatComboDistribution& out = *seats[seat];
    const std::size_t n = std::min({list.size(), reach.size(), evs.size(), eq.size()});
    for (std::size_t i = 0; i < n; ++i) {
      // Skipping here, before the three appends, is what keeps the output lists aligned.
      if (!is_positive_finite(reach[i])) continue;
      out.hands.push_back(pellion::card_to_text(list[i].first) + pellion::card_to_text(list[i].second));
      out.evs.push_back(evs[i]);
      out.equities.push_back(eq[i]);
    }
  }
  return result;
}

}  // namespace pellion_app
