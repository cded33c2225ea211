#pragma once
// Node figures a project file stores, brought to what the node queries answer today. Files keep
// the converted answers (chips, or payout units in a tournament); older files differ in two ways:
// an action no hand takes carried a made-up EV (half the pot) and equity, and a tournament's EVs
// carried half the node's pot in chips on top of the change in prize equity.

#include <QVariantList>

namespace varnholt {

// Action stats entries ("combos", "equity", "ev") with no EV and no equity (NaN) for an action
// taken by at most pellion_app::kNoHandCombos, as the session answers. Entries without a readable
// "combos" stay as they are.
QVariantList withoutNoHandFigures(const QVariantList& actionStats);

// Action stats entries with `halfPot` (chips) taken from every finite "ev".
QVariantList actionStatsLessHalfPot(const QVariantList& actionStats, double halfPot);

// Hand combo entries with `halfPot` taken from every finite "ev" and "actionEvs" item.
QVariantList handCombosLessHalfPot(const QVariantList& combos, double halfPot);

}  // namespace varnholt
