#include "solver_engine/terminal_payoffs.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

#include "solver_engine/card_context.hpp"
#include "solver_engine/game.hpp"
#include "solver_engine/icm.hpp"
#include "solver_engine/profiling.hpp"
#include "solver_engine/runout_equity.hpp"

namespace pellion {
namespace {

// Opponent reach summed per card code: the weight of the opponent hands holding that card.
using CardSums = std::array<double, kNumCards>;

// The spans a terminal is valued with: one weight per opponent hand, one value per own hand.
template <class Value>
bool spans_fit(const CardContext& cards, int own, std::span<const float> opp_reach, std::span<Value> out) {
  return !cards.hands_[own].empty() && !cards.hands_[1 - own].empty() &&
         opp_reach.size() == cards.hands_[1 - own].size() && out.size() == cards.hands_[own].size();
}

// Checked once where a public function takes the spans; the sweeps below trust them. Spans of
// other lengths only come from a programming error: asserted where NDEBUG is off (the sanitizer
// build); in release builds the public functions answer them with zeros (or false), as documented,
// since tests and benchmarks call them directly.
template <class Value>
bool sizes_match(const CardContext& cards, int own, std::span<const float> opp_reach, std::span<Value> out) {
  const bool match = spans_fit(cards, own, opp_reach, out);
  assert(match && "terminal spans must match the seats' hand lists");
  return match;
}

bool usable(const StrengthTable& table) { return table[0].size() >= 3 && table[1].size() >= 3; }

// Weight of the opponent's pocket identical to own hand h (0 when the opponent lacks it).
double same_pocket_reach(const CardContext& cards, int own, std::uint16_t h, std::span<const float> opp_reach) {
  const auto& same = cards.same_hand_index_[own];
  if (h >= same.size()) return 0.0;
  const std::uint16_t j = same[h];
  return (j != kNoHand && j < opp_reach.size()) ? static_cast<double>(opp_reach[j]) : 0.0;
}

// Sweeps either write a node's float values or add one run-out's share into a double
// accumulator: a float sum over hundreds of run-outs would lose the identity EV_OOP + EV_IP = 0
// in the sixth digit.
inline void put(float& slot, double value) { slot = static_cast<float>(value); }
inline void put(double& slot, double value) { slot += value; }
inline void add(float& slot, double value) { slot += static_cast<float>(value); }
inline void add(double& slot, double value) { slot += value; }

// Ascending pass: each hand wins against the lighter opponent hands; descending pass: it loses
// against the heavier ones. Equal strengths (ties, and the identical pocket) are in neither.
template <class Value>
void unraked_sweep(const CardContext& cards, int own, const StrengthTable& table, std::span<const float> opp_reach,
                   std::span<Value> out, double win, double lose) {
  const auto& mine = table[own];
  const auto& theirs = table[1 - own];
  const auto& own_hands = cards.hands_[own];
  const auto& opp_hands = cards.hands_[1 - own];
  const std::size_t mine_end = mine.size() - 1;  // high sentinel

  // Deep in the tree the opponent often reaches a showdown with no hand at all: every value is
  // then 0, which the sweeps below would also write, at the price of two walks.
  const std::size_t theirs_end = theirs.size() - 1;
  std::size_t live = 1;
  while (live < theirs_end && opp_reach[theirs[live].hand] == 0.0f) ++live;
  if (live == theirs_end) {
    for (std::size_t i = 1; i < mine_end; ++i) put(out[mine[i].hand], 0.0);
    return;
  }

  CardSums below{};
  double below_total = 0.0;
  std::size_t j = live;  // the hands before it add nothing
  for (std::size_t i = 1; i < mine_end; ++i) {
    const std::uint32_t s = mine[i].strength;
    for (; theirs[j].strength < s; ++j) {  // the high sentinel stops the walk
      const std::uint16_t o = theirs[j].hand;
      const double w = opp_reach[o];
      if (w == 0.0) continue;
      below_total += w;
      below[opp_hands[o].first] += w;
      below[opp_hands[o].second] += w;
    }
    const std::uint16_t h = mine[i].hand;
    const auto [a, b] = own_hands[h];
    put(out[h], win * (below_total - below[a] - below[b]));
  }

  CardSums above{};
  double above_total = 0.0;
  j = theirs.size() - 2;
  for (std::size_t i = mine_end - 1; i >= 1; --i) {
    const std::uint32_t s = mine[i].strength;
    for (; theirs[j].strength > s; --j) {  // the low sentinel stops the walk
      const std::uint16_t o = theirs[j].hand;
      const double w = opp_reach[o];
      if (w == 0.0) continue;
      above_total += w;
      above[opp_hands[o].first] += w;
      above[opp_hands[o].second] += w;
    }
    const std::uint16_t h = mine[i].hand;
    const auto [a, b] = own_hands[h];
    add(out[h], lose * (above_total - above[a] - above[b]));
  }
}

// One ascending pass with two opponent fronts: strictly below the own strength, and at or
// below it. Ties get their own value, so the identical pocket (equal strength, subtracted once
// per card from the at-or-below sums) must be added back to the tied weight.
template <class Value>
void raked_sweep(const CardContext& cards, int own, const StrengthTable& table, std::span<const float> opp_reach,
                 std::span<Value> out, double win, double tie, double lose) {
  const auto& mine = table[own];
  const auto& theirs = table[1 - own];
  const auto& own_hands = cards.hands_[own];
  const auto& opp_hands = cards.hands_[1 - own];
  const std::size_t mine_end = mine.size() - 1;
  const std::size_t theirs_end = theirs.size() - 1;

  CardSums all{};
  double total = 0.0;
  for (std::size_t j = 1; j < theirs_end; ++j) {
    const std::uint16_t o = theirs[j].hand;
    const double w = opp_reach[o];
    if (w == 0.0) continue;
    total += w;
    all[opp_hands[o].first] += w;
    all[opp_hands[o].second] += w;
  }
  if (total == 0.0) {
    for (std::size_t i = 1; i < mine_end; ++i) put(out[mine[i].hand], 0.0);
    return;
  }

  CardSums below{};
  CardSums upto{};
  double below_total = 0.0;
  double upto_total = 0.0;
  std::size_t jb = 1;
  std::size_t ju = 1;
  for (std::size_t i = 1; i < mine_end; ++i) {
    const std::uint32_t s = mine[i].strength;
    for (; theirs[jb].strength < s; ++jb) {
      const std::uint16_t o = theirs[jb].hand;
      const double w = opp_reach[o];
      if (w == 0.0) continue;
      below_total += w;
      below[opp_hands[o].first] += w;
      below[opp_hands[o].second] += w;
    }
    for (; theirs[ju].strength <= s; ++ju) {
      const std::uint16_t o = theirs[ju].hand;
      const double w = opp_reach[o];
      if (w == 0.0) continue;
      upto_total += w;
      upto[opp_hands[o].first] += w;
      upto[opp_hands[o].second] += w;
    }
    const std::uint16_t h = mine[i].hand;
    const auto [a, b] = own_hands[h];
    const double same = same_pocket_reach(cards, own, h, opp_reach);
    const double beaten = below_total - below[a] - below[b];
    const double at_most = upto_total - upto[a] - upto[b];
    const double tied = at_most - beaten + same;
    const double losing = total - all[a] - all[b] - at_most;
    put(out[h], lose * losing + (win * beaten + tie * tied));
  }
}

IcmOutcome icm_outcome_for(const Game& game, const PlanNode& node, Seat seat, double net_pot,
                           const IcmUtilityCache* icm) {
  if (icm != nullptr) {
    if (const IcmOutcome* cached = icm->find(node.pot, node.invested[0], node.invested[1], seat)) return *cached;
  }
  return icm_terminal_utility(game, node, seat, net_pot, game.cards().num_combinations_);
}

// Tournament showdown at run-out (turn, river); `outcome` when the caller already has it.
template <class Value>
bool icm_showdown_at(const Game& game, const PlanNode& node, Card turn, Card river, Seat seat,
                     std::span<const float> opp_reach, std::span<Value> out, const IcmUtilityCache* icm,
                     const IcmOutcome* outcome) {
  const CardContext& cards = game.cards();
  const int own = seat_index(seat);
  assert(spans_fit(cards, own, opp_reach, out) && "checked where the spans came in");
  const StrengthTable& table = cards.strength_table(turn, river);
  if (!usable(table) || cards.same_hand_index_[own].size() != cards.hands_[own].size()) return false;
  if (!(cards.num_combinations_ > 0.0)) return false;
  IcmOutcome local;
  if (outcome == nullptr) {
    const TreeRules& rules = game.rules();
    local = icm_outcome_for(game, node, seat, net_pot_positive_cap(node.pot, rules.rake_rate, rules.rake_cap), icm);
    outcome = &local;
  }
  raked_sweep(cards, own, table, opp_reach, out, outcome->win, outcome->split, outcome->lose);
  return true;
}

template <class Value>
bool showdown_at(const Game& game, const PlanNode& node, Card turn, Card river, Seat seat,
                 std::span<const float> opp_reach, std::span<Value> out, const IcmUtilityCache* icm,
                 const IcmOutcome* outcome) {
  if (turn == kNoCard || river == kNoCard) return false;
  const TreeRules& rules = game.rules();
  if (tournament_mode(rules)) return icm_showdown_at(game, node, turn, river, seat, opp_reach, out, icm, outcome);

  const CardContext& cards = game.cards();
  const int own = seat_index(seat);
  assert(spans_fit(cards, own, opp_reach, out) && "checked where the spans came in");
  const double pot = node.pot;
  const double n = cards.num_combinations_;
  if (showdown_unraked(rules, pot)) {
    ProfileScope scope(ProfileSlot::ShowdownUnraked);
    const StrengthTable& table = cards.strength_table(turn, river);
    if (!usable(table)) return false;
    const double win = n > 0.0 ? (pot / 2.0) / n : 0.0;
    unraked_sweep(cards, own, table, opp_reach, out, win, -win);
    return true;
  }
  ProfileScope scope(ProfileSlot::ShowdownRaked);
  const StrengthTable& table = cards.strength_table(turn, river);
  if (!usable(table) || cards.same_hand_index_[own].size() != cards.hands_[own].size()) return false;
  const double rake = std::min(rules.rake_cap, rules.rake_rate * pot);
  double win = 0.0, tie = 0.0, lose = 0.0;
  if (n > 0.0) {
    win = (pot / 2.0 - rake) / n;
    tie = -(rake / 2.0) / n;
    lose = -(pot / 2.0) / n;
  }
  raked_sweep(cards, own, table, opp_reach, out, win, tie, lose);
  return true;
}

}  // namespace

void evaluate_fold(const Game& game, const PlanNode& node, Seat seat, std::span<const float> opp_reach,
                   std::span<float> out, double value) {
  ProfileScope scope(ProfileSlot::Fold);
  const CardContext& cards = game.cards();
  const int own = seat_index(seat);
  const int opp = 1 - own;
  assert(spans_fit(cards, own, opp_reach, out) && "terminal spans must match the seats' hand lists");

  auto hand_list = [&](int s) -> const std::vector<std::uint16_t>& {
    if (node.turn == kNoCard) return cards.all_hands_[s];
    if (node.river != kNoCard) {
      const std::size_t k = pocket_index(node.turn, node.river);
      if (k < cards.valid_by_pair_.size()) return cards.valid_by_pair_[k][s];
    }
    if (node.turn < cards.valid_by_card_.size()) return cards.valid_by_card_[node.turn][s];
    return cards.all_hands_[s];
  };
  const auto& own_list = hand_list(own);
  const auto& opp_list = hand_list(opp);
  const auto& own_hands = cards.hands_[own];
  const auto& opp_hands = cards.hands_[opp];

  CardSums holding{};
  double total = 0.0;
  for (std::uint16_t o : opp_list) {
    if (o >= opp_reach.size()) continue;
    const double w = opp_reach[o];
    if (w == 0.0) continue;
    total += w;
    holding[opp_hands[o].first] += w;
    holding[opp_hands[o].second] += w;
  }
  if (total == 0.0) {
    for (std::uint16_t h : own_list) out[h] = 0.0f;
    return;
  }
  for (std::uint16_t h : own_list) {
    const auto [a, b] = own_hands[h];
    const double same = same_pocket_reach(cards, own, h, opp_reach);
    out[h] = static_cast<float>((total + same - holding[a] - holding[b]) * value);
  }
}

bool evaluate_showdown(const Game& game, const PlanNode& node, Seat seat, std::span<const float> opp_reach,
                       std::span<float> out, const IcmUtilityCache* icm) {
  if (node.turn == kNoCard || node.river == kNoCard) return false;
  if (!sizes_match(game.cards(), seat_index(seat), opp_reach, out)) return false;
  return showdown_at(game, node, node.turn, node.river, seat, opp_reach, out, icm, nullptr);
}

bool evaluate_icm_showdown(const Game& game, const PlanNode& node, Seat seat, std::span<const float> opp_reach,
                           std::span<float> out, const IcmUtilityCache* icm) {
  if (node.turn == kNoCard || node.river == kNoCard) return false;
  if (!sizes_match(game.cards(), seat_index(seat), opp_reach, out)) return false;
  return icm_showdown_at(game, node, node.turn, node.river, seat, opp_reach, out, icm, nullptr);
}

void evaluate_incomplete_board(const Game& game, const PlanNode& node, Seat seat, std::span<const float> opp_reach,
                               std::span<float> out, const IcmUtilityCache* icm, const RunoutEquity* runouts) {
  ProfileScope scope(ProfileSlot::Incomplete);
  std::fill(out.begin(), out.end(), 0.0f);
  const CardContext& cards = game.cards();
  const int own = seat_index(seat);
  if (!sizes_match(cards, own, opp_reach, out)) return;

  const std::uint64_t deck = cards.deck_mask_;
  std::uint64_t dealt = cards.board_mask_;
  if (node.turn != kNoCard) dealt |= card_bit(node.turn);
  if (node.river != kNoCard) dealt |= card_bit(node.river);
  const bool two_to_come = node.turn == kNoCard;
  if (!two_to_come && node.river != kNoCard) return;
  if (!two_to_come && !(deck & card_bit(node.turn))) return;

  // Divide by the run-outs one pair of hands can see, not by the run-outs enumerated: the four
  // hole cards block some of them, and those contributed nothing. Dealing through chance nodes
  // weighs every card 1/(cards left) in the same way.
  const long unseen = static_cast<long>(std::popcount(deck & ~dealt)) - 4;
  const long per_pair = two_to_come ? unseen * (unseen - 1) / 2 : unseen;

  const TreeRules& rules = game.rules();
  const double pot = node.pot;
  const bool tabled = runouts != nullptr && !tournament_mode(rules) && per_pair > 0 && showdown_unraked(rules, pot);
  const std::int16_t* counts = tabled ? runouts->rows(node.turn, seat) : nullptr;
  if (counts != nullptr) {
    const double n = cards.num_combinations_;
    const double scale = n > 0.0 ? (pot / 2.0) / n / static_cast<double>(per_pair) : 0.0;
    // Most opponent hands have no reach deep in the tree: the product reads only the others.
    std::array<std::uint16_t, kNumPockets> live;
    std::size_t live_count = 0;
    for (std::size_t o = 0; o < opp_reach.size(); ++o) {
      if (opp_reach[o] != 0.0f) live[live_count++] = static_cast<std::uint16_t>(o);
    }
    const std::size_t width = opp_reach.size();
    for (std::size_t h = 0; h < out.size(); ++h) {
      const std::int16_t* row = counts + h * width;
      double acc = 0.0;
      for (std::size_t k = 0; k < live_count; ++k) acc += row[live[k]] * static_cast<double>(opp_reach[live[k]]);
      out[h] = static_cast<float>(acc * scale);
    }
    return;
  }

  // The tournament utilities depend on the node only: look them up once, not per run-out.
  IcmOutcome outcome;
  const IcmOutcome* shared = nullptr;
  if (tournament_mode(rules) && cards.num_combinations_ > 0.0) {
    outcome = icm_outcome_for(game, node, seat, net_pot_positive_cap(node.pot, rules.rake_rate, rules.rake_cap), icm);
    shared = &outcome;
  }

  // Every run-out adds into one accumulator: a hand absent from a run-out's table (it holds one
  // of its cards) gets nothing from it.
  std::array<double, kNumPockets> sums;
  const std::span<double> acc(sums.data(), out.size());
  std::fill(acc.begin(), acc.end(), 0.0);
  std::size_t counted = 0;
  auto deal = [&](Card turn, Card river) {
    if (showdown_at(game, node, turn, river, seat, opp_reach, acc, icm, shared)) ++counted;
  };
  auto open = [&](int c) { return (deck & card_bit(static_cast<Card>(c))) && !(dealt & card_bit(static_cast<Card>(c))); };
  if (two_to_come) {
    for (int c1 = 0; c1 < kNumCards - 1; ++c1) {
      if (!open(c1)) continue;
      for (int c2 = c1 + 1; c2 < kNumCards; ++c2) {
        if (open(c2)) deal(static_cast<Card>(c1), static_cast<Card>(c2));
      }
    }
  } else {
    for (int c = 0; c < kNumCards; ++c) {
      if (open(c)) deal(node.turn, static_cast<Card>(c));
    }
  }
  if (counted == 0) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }

  const double scale = 1.0 / static_cast<double>(per_pair > 0 ? per_pair : static_cast<long>(counted));
  for (std::size_t h = 0; h < out.size(); ++h) out[h] = static_cast<float>(acc[h] * scale);
}

void evaluate_terminal(const Game& game, const PlanNode& node, Seat seat, std::span<const float> opp_reach,
                       std::span<float> out, const IcmUtilityCache* icm, const RunoutEquity* runouts) {
  ProfileScope scope(ProfileSlot::TerminalEval);
  const CardContext& cards = game.cards();
  const TreeRules& rules = game.rules();
  const int own = seat_index(seat);
  if (!sizes_match(cards, own, opp_reach, out)) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  const bool fold = node.last_action == ActionKind::Fold;
  const bool incomplete = node.turn == kNoCard || node.river == kNoCard;
  const bool folded = seat_index(node.last_actor) == own;

  if (tournament_mode(rules)) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (fold) {
      const double net_pot = net_pot_positive_cap(node.pot, rules.rake_rate, rules.rake_cap);
      const IcmOutcome outcome = icm_outcome_for(game, node, seat, net_pot, icm);
      evaluate_fold(game, node, seat, opp_reach, out, static_cast<float>(folded ? outcome.lose : outcome.win));
    } else if (incomplete) {
      evaluate_incomplete_board(game, node, seat, opp_reach, out, icm);
    } else {
      evaluate_icm_showdown(game, node, seat, opp_reach, out, icm);
    }
    return;
  }

  // Hands blocked by the node's run-out get 0; every path below writes only the others.
  if (incomplete) {
    std::fill(out.begin(), out.end(), 0.0f);
  } else {
    const std::size_t k = pocket_index(node.turn, node.river);
    if (k < cards.blocked_by_pair_.size()) {
      for (std::uint16_t h : cards.blocked_by_pair_[k][own]) out[h] = 0.0f;
    } else {
      std::fill(out.begin(), out.end(), 0.0f);
    }
  }

  const double pot = rules.starting_pot + 2.0 * node.amount;
  const double rake = std::min(rules.rake_cap, rules.rake_rate * pot);
  const double n = cards.num_combinations_;
  const double win = n > 0.0 ? (pot / 2.0 - rake) / n : 0.0;
  const double lose = n > 0.0 ? -(pot / 2.0) / n : 0.0;

  if (fold) {
    evaluate_fold(game, node, seat, opp_reach, out, static_cast<float>(folded ? lose : win));
  } else if (incomplete) {
    evaluate_incomplete_board(game, node, seat, opp_reach, out, icm, runouts);
  } else if (std::fabs(rake) <= 1e-9) {
    const StrengthTable& table = cards.strength_table(node.turn, node.river);
    if (usable(table)) {
      unraked_sweep(cards, own, table, opp_reach, out, win, lose);
    } else {
      std::fill(out.begin(), out.end(), 0.0f);
    }
  } else if (!evaluate_showdown(game, node, seat, opp_reach, out, icm)) {
    std::fill(out.begin(), out.end(), 0.0f);
  }
}

}  // namespace pellion
