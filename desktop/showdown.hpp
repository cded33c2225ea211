#pragma once
// Which seat wins a river showdown, for the summary of a logged practice hand.

#include <QString>
#include <QVariantMap>

namespace varnholt {

// {"winner": "OOP" | "IP" | "TIE" | "UNKNOWN", "oopStrength", "ipStrength"}. Blanks anywhere
// are ignored; the first five board cards and the first two cards of each hand are used.
// Unreadable cards, a card named twice or a card outside the variant's deck give "UNKNOWN".
QVariantMap showdownWinner(const QString& board, const QString& oop, const QString& ip, const QString& variant);

}  // namespace varnholt
