// The solver against facts nobody here computed: closed-form equilibria of a river toy game,
// zero-sum and rake identities, and check-down values enumerated over every run-out.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solver_engine/hand_strength.hpp"
#include "tests/engine/cfr_test_spots.hpp"

namespace pellion {
namespace {

using testing_spots::config;
using testing_spots::make_game;
using testing_spots::sizes;
using testing_spots::Spot;

// OOP holds the nuts (AhAd) or air (8h7h), IP a bluff catcher (KdQc); OOP may bet one size,
// IP may only check behind or call/fold. With bet b (fraction of the pot P) the equilibrium
// is: OOP always bets the nuts, bluffs air with frequency b/(1+b) (bluffs are b/(1+2b) of the
// betting range), IP calls 1/(1+b); EV_OOP = bP/(2(1+b)) per dealt pair, EV_IP = -EV_OOP.
Spot river_toy(double bet) {
  Spot spot;
  spot.board = "Ks9d6c3h2s";
  spot.oop_range = "AhAd,8h7h";
  spot.ip_range = "KdQc";
  spot.oop[2] = sizes({BetBlueprint::pot(bet)});
  return spot;
}

struct ToyCase {
  const char* name;
  double bet;
};

class RiverToyGame : public ::testing::TestWithParam<ToyCase> {};

TEST_P(RiverToyGame, ConvergesToTheClosedFormEquilibrium) {
  const double b = GetParam().bet;
  auto game = make_game(river_toy(b));
  ASSERT_EQ(game->node(0).actions.size(), 2u);  // check, bet
  DiscountedCfr solver(config(2000, 1, 100));
  solver.run(*game);

  const double pot = 1000.0;
  const double ev_oop = b * pot / (2.0 * (1.0 + b));
  const std::array<float, 2> ev = solver.current_ev(*game);
  EXPECT_NEAR(ev[0], ev_oop, 1.0);
  EXPECT_NEAR(ev[1], -ev_oop, 1.0);
  EXPECT_LT(solver.last_exploitability(), 1e-3f * pot);
  EXPECT_GE(solver.last_exploitability(), -1e-3f);

  // OOP hands in hand-index order: 8h7h (lower pocket index) before AhAd.
  const auto& oop_hands = game->hands(Seat::OOP).first;
  ASSERT_EQ(oop_hands.size(), 2u);
  const std::size_t air = oop_hands[0].first == parse_card("7h") ? 0 : 1;
  const std::size_t nuts = 1 - air;
  const std::vector<float> root = solver.average_strategy_flat_at(0);
  ASSERT_EQ(root.size(), 4u);
  EXPECT_NEAR(root[2 + nuts], 1.0, 0.01) << "the nuts always bet";
  EXPECT_NEAR(root[2 + air], b / (1.0 + b), 0.02) << "air bluffs";

  const std::uint64_t facing_bet = game->node(0).children[1];
  const std::vector<float> ip = solver.average_strategy_flat_at(facing_bet);
  ASSERT_EQ(ip.size(), 2u);  // fold, call for the one IP hand
  EXPECT_NEAR(ip[1], 1.0 / (1.0 + b), 0.02) << "IP calls";
}

INSTANTIATE_TEST_SUITE_P(BetSizes, RiverToyGame,
                         ::testing::Values(ToyCase{"QuarterPot", 0.25}, ToyCase{"HalfPot", 0.5},
                                           ToyCase{"PotSize", 1.0}, ToyCase{"TwicePot", 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CfrIdentities, UnrakedEvsSumToZero) {
  Spot spot;
  spot.board = "Ks9d6c3h2s";
  spot.oop_range = "AA,KK,QQ,JJ,AK,AQ,KQ,T9s,87s";
  spot.ip_range = "QQ,JJ,TT,99,AK,AQ,KQ,KJ,QJs,65s";
  spot.oop[2] = sizes({BetBlueprint::pot(0.5), BetBlueprint::pot(1.0)}, {BetBlueprint::pot(1.0)});
  spot.ip[2] = sizes({BetBlueprint::pot(0.75)}, {BetBlueprint::pot(1.0)});
  auto game = make_game(spot);
  DiscountedCfr solver(config(60));
  solver.run(*game);
  const std::array<float, 2> ev = solver.current_ev(*game);
  EXPECT_NEAR(ev[0] + ev[1], 0.0f, 1e-3f * spot.pot);
  // Without rake the exploitability is the mean best-response gain and never negative.
  EXPECT_GT(solver.last_exploitability(), 0.0f);
}

struct RakeCase {
  const char* name;
  double rate;
  double cap;
  double expected_rake;  // min(cap, rate x P) with P = 1000
};

class RakedCheckDown : public ::testing::TestWithParam<RakeCase> {};

TEST_P(RakedCheckDown, EvsSumToMinusTheRake) {
  Spot spot;
  spot.board = "Ks9d6c3h2s";
  spot.oop_range = "AA,KK,QQ,AK,98s,32";
  spot.ip_range = "KK,QQ,JJ,AK,KQ,76s";
  spot.rake_rate = GetParam().rate;
  spot.rake_cap = GetParam().cap;
  auto game = make_game(spot);
  DiscountedCfr solver(config(3));
  solver.run(*game);
  const std::array<float, 2> ev = solver.current_ev(*game);
  EXPECT_NEAR(ev[0] + ev[1], -GetParam().expected_rake, 1e-3);
  // Nobody decides anything: measured against the current EVs there is nothing to gain.
  EXPECT_NEAR(solver.last_exploitability(), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Rake, RakedCheckDown,
                         ::testing::Values(RakeCase{"CapBinds", 0.05, 30.0, 30.0},
                                           RakeCase{"RateBinds", 0.05, 100.0, 50.0},
                                           RakeCase{"ZeroCapTakesNothing", 0.05, 0.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Prize equity is not zero-sum between the two seats, so a spot without decisions has a
// non-zero best-response sum; measured against the current EVs it has nothing to gain.
TEST(CfrIdentities, SpotWithoutDecisionsHasNoExploitabilityInCashAndTournament) {
  Spot spot;
  spot.board = "Ks9d6c3h";
  spot.oop_range = "AA,KK,QQ,AK,98s";
  spot.ip_range = "KK,JJ,AK,KQ,76s";
  for (const bool tournament : {false, true}) {
    const BoardConfig board = testing_spots::board_of(spot.board);
    TreeRules rules = testing_spots::rules_for(spot, board);
    if (tournament) {
      rules.icm = true;
      rules.icm_payouts = {5000, 3000, 2000};
      rules.oop_stack = 6000;
      rules.ip_stack = 2500;
      rules.icm_other_stacks = {1500};
    }
    auto game = make_game(spot, &rules);
    DiscountedCfr solver(config(4, 1, 2));
    solver.run(*game);
    EXPECT_NEAR(solver.last_exploitability(), 0.0f, 1e-4f) << (tournament ? "tournament" : "cash");
    if (tournament) {
      const std::array<float, 2> br = solver.mes_ev(*game);
      EXPECT_GT(br[0] + br[1], 1e-3f) << "the tournament spot is not zero-sum";
    }
  }
}

// EV of OOP in a check-only tree from the flop: every run-out of both cards to come counts
// once per pair of hands, enumerated with the hand evaluator.
double enumerated_check_down_ev(const Game& game) {
  const CardContext& cards = game.cards();
  const double half_pot = game.rules().starting_pot / 2.0;
  double total = 0.0;
  const auto& oop = cards.hands_[0];
  const auto& ip = cards.hands_[1];
  for (std::size_t i = 0; i < oop.size(); ++i) {
    for (std::size_t j = 0; j < ip.size(); ++j) {
      const std::uint64_t dead = cards.board_mask_ | card_bit(oop[i].first) | card_bit(oop[i].second);
      if (dead & (card_bit(ip[j].first) | card_bit(ip[j].second))) continue;
      const std::uint64_t used = dead | card_bit(ip[j].first) | card_bit(ip[j].second);
      double sum = 0.0;
      int runouts = 0;
      for (int t = 0; t < 52; ++t) {
        for (int r = t + 1; r < 52; ++r) {
          if (!(cards.deck_mask_ & card_bit(t)) || !(cards.deck_mask_ & card_bit(r))) continue;
          if ((used & card_bit(t)) || (used & card_bit(r))) continue;
          std::vector<Card> board = cards.board_cards_;
          board.push_back(static_cast<Card>(t));
          board.push_back(static_cast<Card>(r));
          const auto a = HandStrength::evaluate(oop[i], board, cards.variant_);
          const auto b = HandStrength::evaluate(ip[j], board, cards.variant_);
          sum += a > b ? half_pot : (a < b ? -half_pot : 0.0);
          ++runouts;
        }
      }
      total += cards.weights_[0][i] * cards.weights_[1][j] * sum / runouts;
    }
  }
  return total / cards.num_combinations_;
}

TEST(CfrCheckDown, AcesAgainstKingsMatchesTheRunoutCount) {
  Spot spot;
  spot.board = "2c7d9h";
  spot.oop_range = "AhAs";
  spot.ip_range = "KdKc";
  auto game = make_game(spot);
  DiscountedCfr solver(config(1));
  solver.run(*game);
  const std::array<float, 2> ev = solver.current_ev(*game);
  const double expected = 500.0 * 824.0 / 990.0;
  EXPECT_NEAR(ev[0], expected, 1e-2);
  EXPECT_NEAR(ev[1], -expected, 1e-2);
  EXPECT_NEAR(ev[0], enumerated_check_down_ev(*game), 1e-2);
}

struct CheckDownCase {
  const char* name;
  const char* board;
  const char* oop;
  const char* ip;
  PokerVariant variant;
};

class CheckDownAgainstEnumeration : public ::testing::TestWithParam<CheckDownCase> {};

// Suit-symmetric ranges on a monotone flop make the tree skip isomorphic turn and river cards;
// their values come back through the hand exchanges and must match the full enumeration.
TEST_P(CheckDownAgainstEnumeration, TraversalAndValuesAgree) {
  const CheckDownCase& c = GetParam();
  Spot spot;
  spot.board = c.board;
  spot.oop_range = c.oop;
  spot.ip_range = c.ip;
  spot.variant = c.variant;
  auto game = make_game(spot);
  DiscountedCfr solver(config(1));
  solver.run(*game);
  const double expected = enumerated_check_down_ev(*game);
  const std::array<float, 2> ev = solver.current_ev(*game);
  EXPECT_NEAR(ev[0], expected, 2e-3 * spot.pot);
  EXPECT_NEAR(ev[1], -expected, 2e-3 * spot.pot);
  // The regret traversal's root values carry the same numbers (per hand, against the range).
  double from_traversal = 0.0;
  const auto& weights = game->hands(Seat::OOP).second;
  for (std::size_t h = 0; h < weights.size(); ++h) from_traversal += weights[h] * solver.root_cfvalues()[0][h];
  EXPECT_NEAR(from_traversal, expected, 2e-3 * spot.pot);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, CheckDownAgainstEnumeration,
    ::testing::Values(CheckDownCase{"MonotoneSymmetric", "2s7s9s", "AA,KK,AKs", "QQ,JJ,QJs,T8s", PokerVariant::Holdem},
                      CheckDownCase{"TwoToneSymmetric", "Ks9s4d", "AA,99,AKo", "KK,TT,QJs", PokerVariant::Holdem},
                      CheckDownCase{"RainbowAsymmetric", "Ks9h4c", "AhAs,KdQd,7c6c", "QQ,JhTh", PokerVariant::Holdem},
                      CheckDownCase{"ShortDeck", "Ks9s6d", "AA,KQs", "QQ,JJ,T9s", PokerVariant::ShortDeck}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellion
