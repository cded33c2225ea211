#pragma once
// The interface describes a whole solve as one map with snake_case keys; this is the one place
// that turns it into the engine's request. The conversion never fails: missing keys take their
// defaults, chip amounts are clamped into the engine's integer range, and whether the result is
// solvable is judged later (the start checks and the session itself).

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>
#include <optional>
#include <vector>

#include "session/solve_config.hpp"

namespace varnholt {

// One lock of the node-lock table: one probability per action of the node. A lock given as a
// single action keeps that index and probability; a whole list has index −1 and probability 1.
struct NodeLock {
  std::vector<float> action_probs;
  std::int32_t action_index = -1;
  double action_prob = 1.0;
};
// node index → hand label → lock.
using NodeLockTable = QHash<int, QHash<QString, NodeLock>>;

// "AKQJT9876" for the short deck ("shortdeck" after trimming and lower-casing), else 13 ranks.
QString rankChars(const QString& variant);

// Keeps each two-character pair that reads as a card of the variant (rank upper-case, suit
// lower-case); drops the others without shifting the walk.
QString normalizeBoardText(const QString& text, const QString& rank_chars);

// Chips → hundredths: non-finite takes the fallback, negative gives 0, above 21474836.46 chips
// gives 2147483646. Unrounded; callers round integer fields half away from zero.
double chipsToHundredths(double chips, double fallback);
std::int32_t chipsToRoundedHundredths(double chips, double fallback);

// "50, 30,,20" → {5000, 3000, 2000}: whole chip amounts, unreadable items skipped.
std::vector<std::int32_t> parseChipList(const QString& text);

// True when two neighbouring characters of the trimmed text are both rank characters.
bool hasAdjacentRankPair(const QString& rank_chars, const QString& text);

// The engine's percent shortcut ("50%": every pocket at that weight): the trimmed text is digits
// and full stops with one trailing "%". Gives the number (its longest readable prefix, as the
// engine reads it), or nullopt for any other text.
std::optional<double> percentRangeValue(const QString& text);

// The start check's test that a range selects some hand: a percent shortcut of 0 < p <= 100, or,
// for any other text, two neighbouring rank characters.
bool selectsAnyHand(const QString& rank_chars, const QString& text);
// False only for a range the engine reads in which no pocket of the variant's deck has a weight
// above 0 ("88:0", "0%"); a text the engine refuses passes, so the solve reports the engine's reason.
bool rangeWeighsSomeHand(const std::string& range_text, const std::string& variant);
bool hasNonEmptyText(const QVariantMap& map, const QString& key);

// With apply_node_locks the table travels as whole-list locks; otherwise no locks.
pellion_app::SolveConfig buildEngineConfig(const QVariantMap& cfg, bool apply_node_locks,
                                           const NodeLockTable& locks);

}  // namespace varnholt
