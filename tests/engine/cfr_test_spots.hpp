#pragma once
// Small spots for the solver's tests, built through the engine's own types.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "solver_engine/action_plan.hpp"
#include "solver_engine/bet_grammar.hpp"
#include "solver_engine/card_context.hpp"
#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"
#include "solver_engine/range_profile.hpp"
#include "tests/support/spots.hpp"

namespace pellion::testing_spots {

// Board text of 3 to 5 cards ("Ks9d6c3h2s").
using test_support::board_of;

inline BetChoiceSet sizes(std::vector<BetBlueprint> bets, std::vector<BetBlueprint> raises = {}) {
  return BetChoiceSet{std::move(bets), std::move(raises)};
}

struct Spot {
  std::string board;
  std::string oop_range;
  std::string ip_range;
  std::int32_t pot = 1000;
  std::int32_t stack = 10000;
  PokerVariant variant = PokerVariant::Holdem;
  // Per street (flop, turn, river): OOP's and IP's sizes; empty = check only.
  std::array<BetChoiceSet, 3> oop{};
  std::array<BetChoiceSet, 3> ip{};
  double rake_rate = 0.0;
  double rake_cap = 0.0;
};

inline TreeRules rules_for(const Spot& spot, const BoardConfig& board) {
  TreeRules rules;
  rules.root_street = board.river != kNoCard ? BoardStreet::River
                      : board.turn != kNoCard ? BoardStreet::Turn
                                              : BoardStreet::Flop;
  rules.starting_pot = spot.pot;
  rules.effective_stack = spot.stack;
  rules.rake_rate = spot.rake_rate;
  rules.rake_cap = spot.rake_cap;
  rules.flop.oop = spot.oop[0];
  rules.flop.ip = spot.ip[0];
  rules.turn.oop = spot.oop[1];
  rules.turn.ip = spot.ip[1];
  rules.river.oop = spot.oop[2];
  rules.river.ip = spot.ip[2];
  return rules;
}

inline std::unique_ptr<Game> make_game(const Spot& spot, TreeRules* rules_out = nullptr) {
  const BoardConfig board = board_of(spot.board);
  TreeRules rules = rules_for(spot, board);
  if (rules_out) rules = *rules_out;
  CardContext cards(board, {RangeProfile::from_text(spot.oop_range), RangeProfile::from_text(spot.ip_range)},
                    spot.variant);
  return std::make_unique<Game>(rules, std::move(cards));
}

// A turn spot whose values reach the bottom of the float range. Every IP hand at full weight
// holds the ace of clubs, so OOP's AcTc meets only IP hands of weight 2e-38: its values are
// subnormal floats from the first iteration, and so are its regrets. Stacks of two pots make
// all-ins on the turn (the river still to come) and on the river; diamonds and spades are
// interchangeable (neither is on the board, both ranges treat them alike), so the river deal
// skips one of them. `rake_rate` and `rake_cap` as given.
inline Spot blocked_hand_spot(double rake_rate = 0.0, double rake_cap = 0.0) {
  Spot spot;
  spot.board = "Kh9h4h7c";
  spot.oop_range = "KK,JJ,QJs,AcTc";
  spot.ip_range = "AcKd,AcKs,AcQd,AcQs,AcJd,AcJs,Ac8d,Ac8s,QQ:2e-38,T9s:2e-38";
  spot.pot = 1000;
  spot.stack = 2000;
  for (std::size_t street = 1; street < 3; ++street) {
    spot.oop[street] = sizes({BetBlueprint::pot(0.5), BetBlueprint::all_in()}, {BetBlueprint::all_in()});
    spot.ip[street] = spot.oop[street];
  }
  spot.rake_rate = rake_rate;
  spot.rake_cap = rake_cap;
  return spot;
}

inline SolverConfig config(std::uint32_t iterations, std::uint64_t threads = 1, std::uint32_t interval = 0) {
  SolverConfig c;
  c.max_iterations = iterations;
  c.threads = threads;
  c.exploitability_interval = interval;
  return c;
}

}  // namespace pellion::testing_spots
