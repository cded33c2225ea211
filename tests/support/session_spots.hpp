#pragma once
// Solve configurations shared by the session tests.

#include "session/solve_config.hpp"

namespace test_support {

// A river spot with a closed-form equilibrium: OOP holds 3 combos of top set (KK) and 4 of a
// missed draw (65s) against IP's 6 combos of QQ (a bluff catcher) and may bet the pot once; IP
// may only check or fold/call. IP calls P / (P + B) = 1/2; KK always bets and OOP bluffs
// B / (P + 2B) = 1/3 of its bets, i.e. 1.5 of its 4 air combos (65s bets 3/8). Iteration count
// and target are left to the test.
inline pellion_app::SolveConfig toy_river_spot() {
  pellion_app::SolveConfig config;
  config.board = "Ks9h4c7d2s";
  config.starting_street = "river";
  config.starting_pot = 10000;
  config.effective_stack = 100000;
  config.oop_range = "KK,65s";
  config.ip_range = "QQ";
  config.oop_streets[pellion_app::kRiverSizing].bet_sizes = "100";
  return config;
}

}  // namespace test_support
