// Long solves: the exploitability of a small flop spot keeps falling with more iterations.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/engine/cfr_test_spots.hpp"

namespace pellion {
namespace {

using testing_spots::config;
using testing_spots::make_game;
using testing_spots::sizes;
using testing_spots::Spot;

TEST(CfrConvergence, FlopExploitabilityAt2000IsBelowThatAt1000) {
  Spot spot;
  spot.board = "Ks9s6d";
  spot.variant = PokerVariant::ShortDeck;
  spot.oop_range = "AA,KK,99,AK,KQ,QJs,T8s,J7s";
  spot.ip_range = "QQ,JJ,66,AK,AQ,KJ,JTs,A7s,T9s";
  spot.oop[0] = sizes({BetBlueprint::pot(0.5)});
  spot.ip[0] = sizes({BetBlueprint::pot(0.75)});
  spot.oop[2] = sizes({BetBlueprint::pot(1.0)});
  spot.ip[2] = sizes({BetBlueprint::pot(1.0)});
  auto game = make_game(spot);
  // One run measures after 1000 and after 2000 iterations (the schedule does not depend on
  // the iteration limit, so the first figure is that of a 1000-iteration run).
  SolverConfig c = config(2000, 4, 1000);
  c.target_exploitability = -1.0f;
  std::vector<float> measured;
  c.progress = [&](std::uint32_t n, float e, double) {
    if (n % 1000 == 0) measured.push_back(e);
  };
  DiscountedCfr solver(c);
  solver.run(*game);
  ASSERT_EQ(measured.size(), 2u);
  const float at_1000 = measured[0];
  const float at_2000 = measured[1];
  EXPECT_GT(at_1000, 0.0f);
  EXPECT_LT(at_1000, 1e-3f * spot.pot);
  EXPECT_LT(at_2000, at_1000);
}

// A cash flop spot whose solve once diverged: a regret matching share turned NaN deep in the
// tree near iteration 60 and stuck every regret above it, leaving the solve at 22.8 % of the pot.
// Converging, it measures under its 1 % target at iteration 75.
TEST(CfrConvergence, AceHighFlopAtStackNinetyReachesItsTarget) {
  Spot spot;
  spot.board = "Ad7c8h";
  spot.pot = 2000;
  spot.stack = 9000;
  spot.oop_range = "QQ+,AKs,AKo,A5s:0.5,KQs:0.25";
  spot.ip_range = "TT+,AQs+,AKo,KQs";
  const std::array<double, 3> bets{0.5, 0.75, 0.75};
  const std::array<double, 3> raises{0.5, 0.5, 0.75};
  for (std::size_t street = 0; street < 3; ++street) {
    spot.oop[street] = sizes({BetBlueprint::pot(bets[street])}, {BetBlueprint::pot(raises[street])});
    spot.ip[street] = spot.oop[street];
  }
  auto game = make_game(spot);
  SolverConfig c = config(150, 4, 25);
  c.target_exploitability = 0.01f * static_cast<float>(spot.pot);
  DiscountedCfr solver(c);
  solver.run(*game);
  EXPECT_LE(solver.last_exploitability(), c.target_exploitability);
  EXPECT_LT(solver.iterations_completed(), 150u);
}

}  // namespace
}  // namespace pellion
