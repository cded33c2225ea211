#pragma once
// Tournament (ICM) equity: Malmuth-Harville prize equities from stacks and payouts, and the
// per-terminal utilities (equity change of one seat when it wins, splits or loses the pot).

#include <cstdint>
#include <utility>
#include <vector>

#include "solver_engine/cards.hpp"

namespace pellion {

class Game;
struct PlanNode;
struct TreeRules;

// Equity change of one seat per outcome of a terminal, already divided by the scale
// (the card context's num_combinations_), in payout units.
struct IcmOutcome {
  double win = 0.0;
  double split = 0.0;
  double lose = 0.0;
};

// One equity per stack, in payout units; empty when stacks is empty. Stacks at or below 0
// share the places below all live stacks equally. Players finish k-th with probability
// proportional to their share of the chips still in play (Malmuth-Harville).
std::vector<double> icm_equities(const std::vector<double>& stacks, const std::vector<double>& payouts);

// Equities of entries 0 and 1 after adding the deltas (each result stack clamped at 0).
std::pair<double, double> icm_equities_after(const std::vector<double>& stacks, const std::vector<double>& payouts,
                                             double delta_oop, double delta_ip);

// The tournament as seen from one hand: stacks (OOP, IP, then the other players, hundredths
// of a chip), payouts per place and the equities before the hand.
struct IcmModel {
  std::vector<double> stacks;
  std::vector<double> payouts;
  std::vector<double> base;
  bool on = false;  // tournament mode with payouts and at least two equities
};

IcmModel make_icm_model(const TreeRules& rules);

// Equity changes of `seat` when the hand ends with a pot of `pot` (net of rake) after the
// seats put in invested_oop and invested_ip beyond the starting pot. Zeros unless the model is
// on and scale > 0.
IcmOutcome icm_outcome(const IcmModel& model, double invested_oop, double invested_ip, double pot, Seat seat,
                       double scale);

// The same from the game's rules and a terminal node, building the model afresh. The solver
// reads the per-solve IcmUtilityCache instead; this is the uncached reference.
IcmOutcome icm_terminal_utility(const Game& game, const PlanNode& node, Seat seat, double pot, double scale);

// Tournament utilities of every terminal of one game, computed once per solve: they depend only
// on the node's pot and investments, so terminals sharing those (the same line on different
// run-outs) share one entry. Read without locks from every solver thread.
class IcmUtilityCache {
 public:
  IcmUtilityCache() = default;
  // Empty (and every lookup null) unless the game is in tournament mode.
  explicit IcmUtilityCache(const Game& game);

  // Outcome for `seat` at a terminal with this pot (before rake) and these investments.
  // Null when no terminal of the game the cache was built from has them.
  const IcmOutcome* find(std::int32_t pot, std::int32_t invested_oop, std::int32_t invested_ip, Seat seat) const;

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::int32_t pot;
    std::int32_t invested_oop;
    std::int32_t invested_ip;
    IcmOutcome seats[2];
  };
  std::vector<Entry> entries_;  // sorted by (pot, invested_oop, invested_ip)
};

}  // namespace pellion
