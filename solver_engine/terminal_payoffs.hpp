#pragma once
// Counterfactual values of one seat's hands at a terminal node of the betting tree.
//
// Unit: hundredths of a chip (tournament mode: payout units) divided by the card context's
// num_combinations_, i.e. per dealt pair of hands. Each seat is charged half the pot, so a
// value is measured from a start where each seat owns half of it.
//
// Card removal never walks hand pairs: every kernel keeps 52 per-card sums of opponent reach,
// subtracts the two sums of an own hand's cards, and adds back the one opponent pocket identical
// to the own hand (it was subtracted once per card). A showdown is one sweep (two unraked) over
// the sorted strength tables of the run-out. No allocation, no locks; safe on every solver
// thread at once.

#include <span>

#include "solver_engine/cards.hpp"
#include "solver_engine/rake.hpp"

namespace pellion {

class Game;
struct PlanNode;
class IcmUtilityCache;
class RunoutEquity;

// opp_reach: one weight per opponent hand (Game::hands(!seat) order); out: one value per hand of
// `seat`. Size mismatches give zeros. `icm`, when given, holds the tournament utilities of this
// game's terminals (built once per solve); without it they are recomputed at every call.
// `runouts`, when given, values the unraked all-in showdowns it holds tables for.
void evaluate_terminal(const Game& game, const PlanNode& node, Seat seat, std::span<const float> opp_reach,
                       std::span<float> out, const IcmUtilityCache* icm = nullptr,
                       const RunoutEquity* runouts = nullptr);

// The kernels behind evaluate_terminal, public for tests and benchmarks.

// value × (opponent reach on hands sharing no card with the own hand), for the hands that
// survive the node's run-out. Writes only those hands.
void evaluate_fold(const Game& game, const PlanNode& node, Seat seat, std::span<const float> opp_reach,
                   std::span<float> out, double value);
// Complete-board showdown: false (writing nothing) when the board is not complete, sizes differ
// or a strength table is unusable. Writes only the hands present in the run-out's table.
bool evaluate_showdown(const Game& game, const PlanNode& node, Seat seat, std::span<const float> opp_reach,
                       std::span<float> out, const IcmUtilityCache* icm = nullptr);
bool evaluate_icm_showdown(const Game& game, const PlanNode& node, Seat seat, std::span<const float> opp_reach,
                           std::span<float> out, const IcmUtilityCache* icm = nullptr);
// Showdown before the board is complete (all in): the average over every run-out, each
// dealable run-out of a pair of hands having equal weight.
void evaluate_incomplete_board(const Game& game, const PlanNode& node, Seat seat, std::span<const float> opp_reach,
                               std::span<float> out, const IcmUtilityCache* icm = nullptr,
                               const RunoutEquity* runouts = nullptr);

}  // namespace pellion
