#pragma once
// How a project file's values are judged and named when the loader refuses one: what counts as a
// number, the bounds a solve's figures keep, a node index, and a value as a message shows it.
// The results section, the stored solve settings and the cached node answers share them.

#include <QString>
#include <QVariant>
#include <cstdint>
#include <limits>
#include <optional>

namespace varnholt {

// The largest chip amount a solve holds (32-bit hundredths of a chip): the pot, the stacks and
// every node's amounts stay inside it. An EV is at most the chips in play, or under ICM the
// largest payout plus half the pot, and the exploitability less: twice the range holds every
// figure of a real solve, and keeps a damaged one off the page.
inline constexpr double kLargestChips = std::numeric_limits<std::int32_t>::max() / 100.0;
inline constexpr double kLargestFigure = 2.0 * kLargestChips;

// Longer than any name the application writes: an action's ("Raise 214748364700%" is 19
// characters at the chip range's end) or a hand category's ("open ended straight draw", 24).
inline constexpr qsizetype kLongestName = 32;

// A JSON number as the file reader gives it (an integer or a double).
bool isNumber(const QVariant& v);

inline bool isAmount(double value) { return value >= 0.0 && value <= kLargestChips; }
inline bool isFigure(double value) { return value >= -kLargestFigure && value <= kLargestFigure; }
inline bool isFrequency(double value) { return value >= 0.0 && value <= 1.0; }

// A node index: a JSON number that is a whole number from 0 up; nothing else names a node, so
// 4294967296 or 1.5 never lands on another node by truncation.
std::optional<int> nodeIndexOf(const QVariant& value);

// A value as a refusal shows it: JSON-like and short (a long text is cut).
QString shownValue(const QVariant& v);
// A list as a refusal shows it: its first items so, the rest cut.
QString shownList(const QVariantList& list);

}  // namespace varnholt
