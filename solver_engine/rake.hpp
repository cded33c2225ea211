#pragma once
// The rake rules the payoffs share: what a pot pays after rake, and whether a showdown pays it
// whole. Below the terminal payoffs, the tournament utilities and the run-out tables, which all
// read them.

namespace pellion {

struct TreeRules;

// The pot after rake when the rake is rate × pot, capped only by a positive cap; 0 below one
// hundredth. (Chip-mode payoffs use min(cap, rate × pot) instead: there a cap of 0 means no rake.)
double net_pot_positive_cap(double pot, double rake_rate, double rake_cap);
// A showdown at this pot whose net pot by that rule is the whole pot: it pays without rake.
bool showdown_unraked(const TreeRules& rules, double pot);

}  // namespace pellion
