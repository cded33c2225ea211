// The solver's exploitability against a best response computed by a separate, plain walk of the
// tree: one own hand at a time against a vector of opponent reach, payoffs from the reference
// ranker pair by pair, every run-out of an all-in enumerated, and a card the tree does not deal
// (suit isomorphism) valued through the card of the same rank it stands for, with the hands and
// the opponent's reach exchanged there (so the walk needs no symmetry of the strategies).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "tests/engine/cfr_test_spots.hpp"
#include "tests/support/reference_poker.hpp"

namespace pellion {
namespace {

using testing_spots::blocked_hand_spot;
using testing_spots::config;
using testing_spots::make_game;
using testing_spots::Spot;

std::uint64_t pocket_mask(const Pocket& p) { return card_bit(p.first) | card_bit(p.second); }

Card exchange_suits(Card c, int s, int r) {
  if (card_suit(c) == s) return static_cast<Card>(card_rank(c) * 4 + r);
  if (card_suit(c) == r) return static_cast<Card>(card_rank(c) * 4 + s);
  return c;
}

class PlainWalk {
 public:
  PlainWalk(const Game& game, const DiscountedCfr& solver) : game_(game), solver_(solver) {
    const CardContext& cards = game.cards();
    for (int c : cards.board_cards_) board_.push_back(static_cast<Card>(c));
    for (int seat = 0; seat < 2; ++seat) {
      const auto& hands = cards.hands_[seat];
      for (std::size_t i = 0; i < hands.size(); ++i) index_[seat][pocket_mask(hands[i])] = i;
    }
    for (std::size_t h = 0; h < cards.hands_[0].size(); ++h)
      for (std::size_t o = 0; o < cards.hands_[1].size(); ++o)
        if ((pocket_mask(cards.hands_[0][h]) & pocket_mask(cards.hands_[1][o])) == 0)
          combinations_ += static_cast<double>(cards.weights_[0][h]) * cards.weights_[1][o];
  }

  // A seat's EV per dealt pair: best response (`best`) or its average strategy, against the
  // opponent's average strategy.
  double ev(Seat seat, bool best) {
    const int s = seat_index(seat);
    const CardContext& cards = game_.cards();
    std::vector<double> reach(cards.weights_[1 - s].begin(), cards.weights_[1 - s].end());
    std::uint64_t dead = 0;
    for (Card c : board_) dead |= card_bit(c);
    double total = 0.0;
    for (std::size_t h = 0; h < cards.hands_[s].size(); ++h) {
      total += cards.weights_[s][h] * walk(0, s, h, reach, best, dead);
    }
    return total;
  }

 private:
  double walk(std::uint64_t node, int seat, std::size_t h, const std::vector<double>& reach, bool best,
              std::uint64_t dead) {
    const PlanNode& pn = game_.node(node);
    if (pn.kind == PlanNodeKind::Terminal) return terminal(pn, seat, h, reach);
    if (pn.kind == PlanNodeKind::Chance) return chance(pn, seat, h, reach, best, dead);
    if (pn.actions.size() == 1) return walk(pn.children[0], seat, h, reach, best, dead);
    const std::vector<float> strategy = solver_.average_strategy_flat_at(node);
    const std::size_t actions = pn.actions.size();
    if (seat_index(pn.seat) == seat) {
      const std::size_t hands = strategy.size() / actions;
      double value = best ? -1e300 : 0.0;
      for (std::size_t a = 0; a < actions; ++a) {
        const double child = walk(pn.children[a], seat, h, reach, best, dead);
        value = best ? std::max(value, child) : value + strategy[a * hands + h] * child;
      }
      return value;
    }
    const std::size_t opp_hands = reach.size();
    double value = 0.0;
    std::vector<double> child_reach(opp_hands);
    for (std::size_t a = 0; a < actions; ++a) {
      for (std::size_t o = 0; o < opp_hands; ++o) child_reach[o] = reach[o] * strategy[a * opp_hands + o];
      value += walk(pn.children[a], seat, h, child_reach, best, dead);
    }
    return value;
  }

  double chance(const PlanNode& pn, int seat, std::size_t h, const std::vector<double>& reach, bool best,
                std::uint64_t dead) {
    const CardContext& cards = game_.cards();
    const bool turn = pn.turn == kNoCard;
    std::unordered_map<Card, std::uint64_t> child_of;
    for (std::uint64_t child : pn.children) child_of[turn ? game_.node(child).turn : game_.node(child).river] = child;
    const auto& own = cards.hands_[seat];
    const auto& opp = cards.hands_[1 - seat];
    // The cards one pair of hands has not seen: the deck less the dealt board and four hole cards.
    const double unseen = std::popcount(cards.deck_mask_) - std::popcount(dead) - 4;
    double value = 0.0;
    for (int c = 0; c < kNumCards; ++c) {
      const std::uint64_t bit = card_bit(static_cast<Card>(c));
      if (!(cards.deck_mask_ & bit) || (dead & bit) || (pocket_mask(own[h]) & bit)) continue;
      std::vector<double> dealt_reach = reach;
      for (std::size_t o = 0; o < opp.size(); ++o)
        if (pocket_mask(opp[o]) & bit) dealt_reach[o] = 0.0;
      if (const auto it = child_of.find(static_cast<Card>(c)); it != child_of.end()) {
        value += walk(it->second, seat, h, dealt_reach, best, dead | bit) / unseen;
        continue;
      }
      value += stand_in(c, child_of, seat, h, dealt_reach, best, dead) / unseen;
    }
    return value;
  }

  // A card without a child: find a suit whose exchange with the card's leaves the dealt board
  // and both ranges as they are and whose card of that rank has a child; walk that child with
  // the own hand and the opponent's reach exchanged.
  double stand_in(int c, const std::unordered_map<Card, std::uint64_t>& child_of, int seat, std::size_t h,
                  const std::vector<double>& reach, bool best, std::uint64_t dead) {
    const CardContext& cards = game_.cards();
    const int s = card_suit(static_cast<Card>(c));
    for (int r = 0; r < 4; ++r) {
      if (r == s) continue;
      const Card twin = static_cast<Card>(card_rank(static_cast<Card>(c)) * 4 + r);
      const auto it = child_of.find(twin);
      if (it == child_of.end()) continue;
      std::uint64_t swapped_dead = 0;
      for (int d = 0; d < kNumCards; ++d)
        if (dead & card_bit(static_cast<Card>(d))) swapped_dead |= card_bit(exchange_suits(static_cast<Card>(d), s, r));
      if (swapped_dead != dead) continue;
      if (!cards.ranges_[0].is_suit_isomorphic(s, r) || !cards.ranges_[1].is_suit_isomorphic(s, r)) continue;
      const auto swapped = [&](int who, std::size_t i) {
        const Pocket& p = cards.hands_[who][i];
        return index_[who].at(card_bit(exchange_suits(p.first, s, r)) | card_bit(exchange_suits(p.second, s, r)));
      };
      std::vector<double> swapped_reach(reach.size());
      for (std::size_t o = 0; o < reach.size(); ++o) swapped_reach[swapped(1 - seat, o)] = reach[o];
      return walk(it->second, seat, swapped(seat, h), swapped_reach, best, dead | card_bit(twin));
    }
    ADD_FAILURE() << "no dealt card stands for card " << c;
    return 0.0;
  }

  // Reference ranks of every hand of a seat on one complete board, by the pocket index of the
  // board's two cards after the flop; filled on first use.
  const std::vector<std::uint64_t>& ranks(int seat, const std::array<Card, 5>& board) {
    auto& slot = ranks_[pocket_index(std::min(board[3], board[4]), std::max(board[3], board[4]))][seat];
    if (slot.empty()) {
      for (const Pocket& p : game_.cards().hands_[seat]) {
        const std::array<Card, 7> seven{p.first, p.second, board[0], board[1], board[2], board[3], board[4]};
        slot.push_back(test_support::reference_rank7(seven, game_.cards().variant_));
      }
    }
    return slot;
  }

  double terminal(const PlanNode& pn, int seat, std::size_t h, const std::vector<double>& reach) {
    const CardContext& cards = game_.cards();
    const TreeRules& rules = game_.rules();
    const double pot = rules.starting_pot + 2.0 * pn.amount;
    const double rake = std::min(rules.rake_cap, rules.rake_rate * pot);
    const double win = pot / 2.0 - rake;
    const double tie = -rake / 2.0;
    const double lose = -pot / 2.0;
    const auto& own = cards.hands_[seat][h];
    const auto& opp = cards.hands_[1 - seat];
    // A node carries the turn and river of its path, the spot's own among them.
    std::vector<Card> board = board_;
    for (const Card c : {pn.turn, pn.river})
      if (c != kNoCard && std::find(board.begin(), board.end(), c) == board.end()) board.push_back(c);
    std::uint64_t dead = pocket_mask(own);
    for (Card c : board) dead |= card_bit(c);

    double value = 0.0;
    for (std::size_t o = 0; o < opp.size(); ++o) {
      if (reach[o] == 0.0 || (pocket_mask(opp[o]) & dead)) continue;
      double payoff = 0.0;
      if (pn.last_action == ActionKind::Fold) {
        payoff = seat_index(pn.last_actor) == seat ? lose : win;
      } else {
        // Every run-out of the board this pair of hands can see, each with the same weight.
        const std::uint64_t seen = dead | pocket_mask(opp[o]);
        double sum = 0.0;
        int runouts = 0;
        const auto showdown = [&](const std::array<Card, 5>& five) {
          const std::uint64_t mine = ranks(seat, five)[h];
          const std::uint64_t theirs = ranks(1 - seat, five)[o];
          sum += mine > theirs ? win : mine < theirs ? lose : tie;
          ++runouts;
        };
        const auto open = [&](int c) {
          return (cards.deck_mask_ & card_bit(static_cast<Card>(c))) && !(seen & card_bit(static_cast<Card>(c)));
        };
        if (board.size() == 5) {
          showdown({board[0], board[1], board[2], board[3], board[4]});
        } else if (board.size() == 4) {
          for (int c = 0; c < kNumCards; ++c)
            if (open(c)) showdown({board[0], board[1], board[2], board[3], static_cast<Card>(c)});
        } else {
          for (int c = 0; c < kNumCards; ++c)
            for (int d = c + 1; d < kNumCards; ++d)
              if (open(c) && open(d)) showdown({board[0], board[1], board[2], static_cast<Card>(c), static_cast<Card>(d)});
        }
        payoff = sum / runouts;
      }
      value += reach[o] * payoff;
    }
    return value / combinations_;
  }

  const Game& game_;
  const DiscountedCfr& solver_;
  std::vector<Card> board_;
  std::array<std::unordered_map<std::uint64_t, std::size_t>, 2> index_;
  std::vector<std::array<std::vector<std::uint64_t>, 2>> ranks_ = std::vector<std::array<std::vector<std::uint64_t>, 2>>(kNumPockets);
  double combinations_ = 0.0;
};

struct WalkCase {
  const char* name;
  double rake_rate;
  double rake_cap;
  std::uint32_t iterations;  // 0: the uniform strategies of fresh states
};

class BestResponseWalk : public ::testing::TestWithParam<WalkCase> {};

// Each seat's best-response EV and the exploitability built from them equal the plain walk's,
// away from the equilibrium (uniform play, a few iterations) and near it.
TEST_P(BestResponseWalk, ExploitabilityEqualsThePlainWalks) {
  const WalkCase& row = GetParam();
  const Spot spot = blocked_hand_spot(row.rake_rate, row.rake_cap);
  auto game = make_game(spot);
  DiscountedCfr solver(config(row.iterations, 1, 0));
  solver.run(*game);
  const float reported = row.iterations == 0 ? solver.exploitability(*game) : solver.last_exploitability();
  const std::array<float, 2> best = solver.mes_ev(*game);
  const std::array<float, 2> average = solver.current_ev(*game);

  PlainWalk walk(*game, solver);
  double gain = 0.0;
  for (const Seat seat : {Seat::OOP, Seat::IP}) {
    const int s = seat_index(seat);
    const double walked_best = walk.ev(seat, true);
    const double walked_average = walk.ev(seat, false);
    // Hundredths of a chip per dealt pair; the pot is 1000.
    EXPECT_NEAR(best[s], walked_best, 0.05) << "best response of seat " << s;
    EXPECT_NEAR(average[s], walked_average, 0.05) << "average strategy of seat " << s;
    EXPECT_GE(walked_best, walked_average - 0.05) << "seat " << s;
    gain += walked_best - walked_average;
  }
  EXPECT_NEAR(reported, gain / 2.0, 0.05);
  if (row.iterations >= 150) {
    EXPECT_LT(reported, 5e-3 * spot.pot);
  }
}

INSTANTIATE_TEST_SUITE_P(
    BlockedHandSpot, BestResponseWalk,
    ::testing::Values(WalkCase{"UniformPlay", 0.0, 0.0, 0}, WalkCase{"AfterThreeIterations", 0.0, 0.0, 3},
                      WalkCase{"AfterThirtyIterations", 0.0, 0.0, 30}, WalkCase{"Converged", 0.0, 0.0, 150},
                      WalkCase{"RakedAfterThreeIterations", 0.05, 30.0, 3},
                      WalkCase{"RakedConverged", 0.05, 30.0, 150}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellion
