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
#include <string>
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

// The largest whole chip amount the engine holds (32-bit hundredths of a chip).
inline constexpr std::int32_t kLargestWholeChips = 21474836;

// The most iterations a start runs, whatever a map asks for.
inline constexpr std::uint32_t kMostIterations = 1000000;

// The iterations a start runs for the map's limit: a limit of 0 from an earlier version's start
// ran once, and a project file of that version holds it beside those results.
inline constexpr std::uint32_t iterationsRunFor(std::uint32_t limit) {
  return limit < 1 ? 1 : limit > kMostIterations ? kMostIterations : limit;
}

// "AKQJT9876" for the short deck ("shortdeck" after trimming and lower-casing), else 13 ranks.
QString rankChars(const QString& variant);

// Keeps each two-character pair that reads as a card of the variant (rank upper-case, suit
// lower-case); drops the others without shifting the walk.
QString normalizeBoardText(const QString& text, const QString& rank_chars);

// The engine's reason why `cards` (card text, 6, 8 or 10 characters) cannot be the board of a
// `variant` spot: a card twice, a card outside the variant's deck, a text that is no card; empty
// when it can. The start check asks this of every card of either deck, so a card the variant
// lacks is refused, not dropped.
std::string boardFault(const std::string& cards, const std::string& variant);

// Chips → hundredths: non-finite takes the fallback, negative gives 0, above 21474836.46 chips
// gives 2147483646. Unrounded; callers round integer fields half away from zero.
double chipsToHundredths(double chips, double fallback);
std::int32_t chipsToRoundedHundredths(double chips, double fallback);

// "50, 30,,20" → {5000, 3000, 2000}: whole chip amounts, unreadable items skipped.
std::vector<std::int32_t> parseChipList(const QString& text);

// The tournament lists as the set-up reads them: every item a whole number of chips from 1 to
// the chip range (what parseChipList would skip or clamp makes the list unreadable).
bool isWholeChipList(const QString& text);

// True when two neighbouring characters of the trimmed text are both rank characters.
bool hasAdjacentRankPair(const QString& rank_chars, const QString& text);

// The engine's percent shortcut ("50%": every pocket at that weight): the trimmed text is digits
// and full stops with one trailing "%". Gives the number (its longest readable prefix, as the
// engine reads it), or nullopt for any other text.
std::optional<double> percentRangeValue(const QString& text);

// A range's text written as naming some hand: a percent shortcut of 0 < p <= 100, or, for any other
// text, two neighbouring rank characters. Exact cards ("AhKh") have none: only for a text the
// engine refuses does the start go by this.
bool selectsAnyHand(const QString& rank_chars, const QString& text);
// False only for a range the engine reads in which no pocket of the variant's deck has a weight
// above 0 ("88:0", "0%"); a text the engine refuses passes, so the solve reports the engine's reason.
bool rangeWeighsSomeHand(const std::string& range_text, const std::string& variant);
// The start check's test of one seat's range: a percent shortcut of 0 < p <= 100; any other text
// the engine reads gives some pocket of the variant's deck a weight above 0 ("AhKh,QhQs" does,
// "AhKh:0" does not); a text the engine refuses passes when it holds two neighbouring rank
// characters, and the solve reports the engine's reason.
bool rangeHasHand(const QString& rank_chars, const std::string& range_text, const std::string& variant);
// Whether a blank inside an entry of the range text stands between two parts that the engine,
// which drops every blank, would join into one ("KK:0.5 92" is KK at 0.592 to it, "A Ks" AKs): in
// the expression anywhere but beside a span's hyphen, in the weight anywhere. The interface's
// reading refuses the same texts.
bool rangeBlankJoins(const QString& text);
// The first entry in which a blank joins two parts, without the blanks around it, as the range
// field names it; empty when no blank joins.
QString rangeBlankJoinedEntry(const QString& text);
// Whether the engine's range parser reads the text, blanks dropped as it drops them.
bool engineReadsRange(const std::string& range_text);
// Whether the engine's reading keeps a pocket of the variant's deck with a weight above 0 that
// holds no card of the board (`cards`, as "Ks9h4c"), as the engine filters a range before it
// deals. False for a text the engine refuses.
bool rangeKeepsHandOffBoard(const std::string& range_text, const std::string& variant, const std::string& cards);
bool hasNonEmptyText(const QVariantMap& map, const QString& key);

// The twelve sizing texts in the order the start check tests them: OOP flop, turn, river (bet,
// raise), then IP.
inline constexpr const char* kSizingKeys[] = {
    "oop_flop_bet_sizes", "oop_flop_raise_sizes", "oop_turn_bet_sizes", "oop_turn_raise_sizes",
    "oop_river_bet_sizes", "oop_river_raise_sizes", "ip_flop_bet_sizes", "ip_flop_raise_sizes",
    "ip_turn_bet_sizes", "ip_turn_raise_sizes", "ip_river_bet_sizes", "ip_river_raise_sizes"};

// With apply_node_locks the table travels as whole-list locks; otherwise no locks.
pellion_app::SolveConfig buildEngineConfig(const QVariantMap& cfg, bool apply_node_locks,
                                           const NodeLockTable& locks);

}  // namespace varnholt
