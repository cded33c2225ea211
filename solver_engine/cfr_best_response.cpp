// Best response against the average strategies, and the exploitability built from it.

#include <cmath>

#include "solver_engine/discounted_cfr.hpp"
#include "solver_engine/game.hpp"
#include "solver_engine/profiling.hpp"

namespace pellion {

void DiscountedCfr::compute_best_cfvalue_recursive(Game& game, std::uint64_t node, Seat seat,
                                                   std::span<const float> reach, std::span<float> out,
                                                   std::uint64_t depth, ScratchStack& scratch) const {
  value_recursive(game, node, seat, reach, out, false, true, depth, scratch);
}

std::array<float, 2> DiscountedCfr::mes_ev(Game& game) {
  ProfileScope profile(ProfileSlot::MesEv);
  return ev_pair(game, 0, true);
}

float DiscountedCfr::exploitability(Game& game) {
  ProfileScope profile(ProfileSlot::Exploitability);
  std::array<float, 2> br = mes_ev(game);
  const TreeRules& rules = game.rules();
  const bool icm = tournament_mode(rules);
  if (!icm) {
    // Rake makes the game non-zero-sum: measure each seat's gain over its current EV.
    if (rules.rake_rate > 0.0) {
      const std::array<float, 2> ev = current_ev(game);
      br[0] -= ev[0];
      br[1] -= ev[1];
    }
    return static_cast<float>((static_cast<double>(br[0]) + static_cast<double>(br[1])) * 0.5);
  }

  double payouts = 0.0;
  for (const std::int32_t p : rules.icm_payouts) {
    if (p > 0) payouts += p;
  }
  if (payouts <= 0.0) payouts = 1.0;
  const double effective = std::max(rules.effective_stack, 0);
  double chips = (rules.oop_stack > 0 ? rules.oop_stack : effective) + (rules.ip_stack > 0 ? rules.ip_stack : effective);
  for (const std::int32_t s : rules.icm_other_stacks) {
    if (s > 0) chips += s;
  }
  if (chips <= 0.0) chips = 1.0;
  const double factor = chips / payouts;
  // Prize equity is not zero-sum between the two seats (the others' equity moves too), so
  // the gain is always measured over each seat's current EV, raked or not.
  const std::array<float, 2> ev = current_ev(game);
  const double gain = (static_cast<double>(br[0] - ev[0]) + static_cast<double>(br[1] - ev[1])) * 0.5;
  const double result = factor * gain;
  return result > 0.0 ? static_cast<float>(result) : 0.0f;
}

}  // namespace pellion
