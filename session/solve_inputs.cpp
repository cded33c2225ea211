#include "session/solve_inputs.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>

#include "session/inputs.hpp"
#include "session/sizing_text.hpp"

namespace pellion_app {
namespace {

bool is_icm(const std::string& utility_model) {
  std::string lower = utility_model;
  for (char& c : lower) c = pellion::to_lower_ascii(c);
  return lower == "icm";
}

// The largest chip amount, the tree builder's bound for a pot with both stacks in.
constexpr std::int64_t kMaxChips = std::numeric_limits<std::int32_t>::max();

// A threshold in force is a non-negative pot fraction; NaN counts as off.
double jam_threshold(bool enabled, double percent) {
  if (!enabled) return 0.0;
  const double fraction = percent / 100.0;
  return std::isnan(fraction) || fraction < 0.0 ? 0.0 : fraction;
}

}  // namespace

pellion::BoardConfig read_board(const std::string& board) {
  if (board.size() < 6) {
    throw std::invalid_argument("Board must include at least a flop (6 chars, e.g. AhKsQd)");
  }
  pellion::BoardConfig out;
  out.flop = pellion::parse_flop(std::string_view(board).substr(0, 6));
  out.turn = board.size() >= 8 ? pellion::parse_card(std::string_view(board).substr(6, 2)) : pellion::kNoCard;
  out.river = board.size() >= 10 ? pellion::parse_card(std::string_view(board).substr(8, 2)) : pellion::kNoCard;
  return out;
}

void read_cards_and_ranges(const SolveConfig& config, SolveInputs& inputs) {
  inputs.board = read_board(config.board);
  inputs.variant = parse_poker_variant(config.variant);
  inputs.oop_range = parse_range_profile(config.oop_range);
  inputs.ip_range = parse_range_profile(config.ip_range);

  inputs.rules.root_street = inputs.board.river != pellion::kNoCard  ? pellion::BoardStreet::River
                             : inputs.board.turn != pellion::kNoCard ? pellion::BoardStreet::Turn
                                                                     : pellion::BoardStreet::Flop;
}

void read_money(const SolveConfig& config, SolveInputs& inputs, InputMode mode) {
  // A tree without a pot has nothing to win: every payoff and every pot-sized bet would be 0.
  if (config.starting_pot <= 0) throw std::invalid_argument("Starting pot must be above zero");
  pellion::TreeRules& rules = inputs.rules;
  rules.starting_pot = config.starting_pot;
  rules.effective_stack = config.effective_stack;
  const bool icm = is_icm(config.utility_model);
  // A tournament hand pays prizes, not a raked pot: the cash fields a request may still carry
  // (hidden by the tournament form) take nothing.
  rules.rake_rate = icm ? 0.0 : config.rake_percent / 100.0;
  rules.rake_cap = icm ? 0.0 : config.rake_cap;

  if (icm && mode == InputMode::Solve) {
    if (config.oop_stack < 1 || config.ip_stack < 1) {
      throw std::invalid_argument("ICM mode requires oop_stack and ip_stack");
    }
    if (config.icm_payouts.empty()) {
      throw std::invalid_argument("ICM mode requires payouts (icm_payouts)");
    }
    if (config.icm_payouts.size() > config.icm_other_stacks.size() + 2) {
      throw std::invalid_argument("ICM mode requires stack sizes for all payout places");
    }
    std::int64_t other_chips = 0;
    for (const std::int32_t stack : config.icm_other_stacks) {
      if (stack < 0) throw std::invalid_argument("ICM stacks must not be negative");
      other_chips += stack;
    }
    // The winner of the hand ends with both seats' chips and the pot: that must stay a chip
    // amount, and so must the table's total the prize model shares out.
    if (std::int64_t{config.oop_stack} + config.ip_stack + config.starting_pot > kMaxChips ||
        other_chips > kMaxChips) {
      throw std::out_of_range("ICM stacks exceed the chip range");
    }
    rules.icm = true;
    rules.oop_stack = config.oop_stack;
    rules.ip_stack = config.ip_stack;
    rules.icm_payouts = config.icm_payouts;
    rules.icm_other_stacks = config.icm_other_stacks;
  } else if (mode == InputMode::Solve) {
    rules.oop_stack = rules.effective_stack;
    rules.ip_stack = rules.effective_stack;
  }
  if (icm && rules.effective_stack < 1 && config.oop_stack >= 1 && config.ip_stack >= 1) {
    rules.effective_stack = std::min(config.oop_stack, config.ip_stack);
  }
  if (rules.effective_stack < 0) throw std::invalid_argument("Effective stack must not be negative");

  rules.add_all_in_threshold = {
      jam_threshold(config.oop_add_all_in_jam_threshold_enabled, config.oop_add_all_in_jam_threshold_pct),
      jam_threshold(config.ip_add_all_in_jam_threshold_enabled, config.ip_add_all_in_jam_threshold_pct)};
}

void read_streets(const SolveConfig& config, SolveInputs& inputs, InputMode mode) {
  pellion::StreetRules* const streets[3] = {&inputs.rules.flop, &inputs.rules.turn, &inputs.rules.river};
  static constexpr const char* kNames[3] = {"flop", "turn", "river"};
  for (int s = 0; s < 3; ++s) {
    if (mode == InputMode::Solve) {
      build_street_choices(*streets[s], config.oop_streets[s], config.ip_streets[s], kNames[s]);
    } else {
      build_street_choices_for_estimate(*streets[s], config.oop_streets[s], config.ip_streets[s]);
    }
  }
}

std::uint64_t clamp_thread_count(std::uint64_t requested) {
  const std::uint64_t hardware = std::max(1u, std::thread::hardware_concurrency());
  return std::clamp<std::uint64_t>(requested, 1, hardware);
}

}  // namespace pellion_app
