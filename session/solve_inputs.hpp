#pragma once
// A SolveConfig read into the engine's inputs: board, variant, both ranges and the TreeRules.
// The solve and the memory estimate read a request the same way, so the estimate measures the
// tree the solve will build; the steps are separate because the solve's snapshot records the
// pot and stack as soon as they are known.

#include <array>
#include <cstdint>

#include "session/solve_config.hpp"
#include "solver_engine/action_plan.hpp"
#include "solver_engine/card_context.hpp"
#include "solver_engine/range_profile.hpp"

namespace pellion_app {

enum class InputMode {
  Solve,    // ICM checks and lists; sizing errors carry their seat, street and texts
  Estimate  // the cash tree whatever the utility model; sizing errors pass bare
};

struct SolveInputs {
  pellion::BoardConfig board;
  pellion::PokerVariant variant = pellion::PokerVariant::Holdem;
  pellion::RangeProfile oop_range;
  pellion::RangeProfile ip_range;
  pellion::TreeRules rules;
};

// The board text's cards: the flop from its first six characters, then the turn and the river.
// A lone 7th or 9th character, and anything past the 10th, is ignored. Throws the card parser's
// errors; "Board must include at least a flop (6 chars, e.g. AhKsQd)".
pellion::BoardConfig read_board(const std::string& board);
// Board, variant and ranges. The root street follows the board's card count (a request whose
// starting street disagrees with its board could not be solved as asked). Throws the card and
// range parsers' errors; "Board must include at least a flop (6 chars, e.g. AhKsQd)".
void read_cards_and_ranges(const SolveConfig& config, SolveInputs& inputs);
// Pot, stack, rake, utility model and jam thresholds. In ICM mode an effective stack below 1
// becomes the smaller seat stack (both modes, so the estimate sizes the tree the solve builds).
// Both modes refuse a pot of 0 or less ("Starting pot must be above zero") and a negative
// effective stack ("Effective stack must not be negative"); solve mode also throws the ICM input
// errors, among them "ICM stacks must not be negative" and "ICM stacks exceed the chip range"
// (std::out_of_range) when both seats' stacks and the pot, or the other players' stacks
// together, exceed the 32-bit chip range.
void read_money(const SolveConfig& config, SolveInputs& inputs, InputMode mode);
// Street rules of flop, turn and river.
void read_streets(const SolveConfig& config, SolveInputs& inputs, InputMode mode);

// 1 .. the machine's hardware threads.
std::uint64_t clamp_thread_count(std::uint64_t requested);

}  // namespace pellion_app
