/*
 * Deducts percentage rake from a pot and calls a showdown unraked when net and gross differ by at
 * most 1e-9.
 */
#include "solver_engine/rake.hpp"

#include <algorithm>
#include <cmath>

#include "solver_engine/action_plan.hpp"

namespace pellion {

double net_pot_positive_cap(double pot, double rake_rate, double rake_cap) {
  double rake = rake_rate > 0.0 ? rake_rate * pot : 0.0;
  // Pot 100 at rate 0.05, cap 3: rake 5 becomes 3.
  if (rake_cap > 0.0 && rake_cap < rake) rake = rake_cap;
  return pot >= 1.0 ? std::max(pot - rake, 0.0) : 0.0;
}

bool showdown_unraked(const TreeRules& rules, double pot) {
  return std::fabs(pot - net_pot_positive_cap(pot, rules.rake_rate, rules.rake_cap)) <= 1e-9;
}

}  // namespace pellion
