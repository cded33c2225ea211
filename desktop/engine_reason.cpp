/*
 * Turns an engine error message into a source text plus arguments, and later into a sentence.
 * engineReason tries the fixed messages first, then the one odd library message, then the
 * expressions, and passes an unknown message through unchanged. ownReason builds the same map from
 * a text the caller already has. Both results go to translatedReason, which looks the text up
 * before filling in the arguments, or to reasonInEnglish, which only fills them in. The lookup
 * must come first, since a text with the user's input already in it would match no catalogue
 * entry.
 */
#include "desktop/engine_reason.hpp"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace varnholt {

namespace {

// The engine's messages that carry a piece of the input: each group of the expression is an
// argument of the text, in order. The engine's wording must match exactly.
struct Pattern {
  // Anchored at both ends, so a message that merely contains the wording does not match.
  const char* expression;
  // Needs one numbered marker for each capture group of the expression, or an argument would have
  // no place to go.
  const char* text;
};

// The position in this table ties an expression to its text, because engineReason compiles the
// expressions into a vector of the same order. A percent sign not followed by a digit, as in
// '50%', is no marker and survives arg().
const Pattern kPatterns[] = {
    {R"(^Failed to parse integer from '(.*)'$)",
     QT_TRANSLATE_NOOP("AppController", "Failed to parse integer from '%1'")},
    // The bytes in hex help a developer, not the user.
    {R"(^Failed to parse floating-point number from '(.*)' \(hex=[0-9a-fA-F]*\)$)",
     QT_TRANSLATE_NOOP("AppController", "Failed to parse floating-point number from '%1'")},
    {R"(^Sizing: invalid token '(.*)'$)", QT_TRANSLATE_NOOP("AppController", "Sizing: invalid token '%1'")},
    {R"(^Invalid percent range '(.*)' \(expected like '50%'\)$)",
     QT_TRANSLATE_NOOP("AppController", "Invalid percent range '%1' (expected like '50%')")},
    {R"(^Betting tree too large: more than ([0-9]+) nodes$)",
     QT_TRANSLATE_NOOP("AppController", "Betting tree too large: more than %1 nodes")},
    {R"(^Betting tree too deep: more than ([0-9]+) levels$)",
     QT_TRANSLATE_NOOP("AppController", "Betting tree too deep: more than %1 levels")},
};

// The engine's messages worded the same every time, as it throws them while it reads a request
// and measures its tree (the request, the bet-size and range grammars, the cards, the tree).
const char* const kFixed[] = {
    QT_TRANSLATE_NOOP("AppController", "Board must include at least a flop (6 chars, e.g. AhKsQd)"),
    QT_TRANSLATE_NOOP("AppController", "Starting pot must be above zero"),
    QT_TRANSLATE_NOOP("AppController", "Effective stack must not be negative"),
    QT_TRANSLATE_NOOP("AppController", "Pot and stacks exceed the chip range"),
    QT_TRANSLATE_NOOP("AppController", "ICM mode requires oop_stack and ip_stack"),
    QT_TRANSLATE_NOOP("AppController", "ICM mode requires payouts (icm_payouts)"),
    QT_TRANSLATE_NOOP("AppController", "ICM mode requires stack sizes for all payout places"),
    QT_TRANSLATE_NOOP("AppController", "ICM stacks must not be negative"),
    QT_TRANSLATE_NOOP("AppController", "ICM stacks exceed the chip range"),
    QT_TRANSLATE_NOOP("AppController", "Unknown street"),
    QT_TRANSLATE_NOOP("AppController", "Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'"),
    QT_TRANSLATE_NOOP("AppController", "Integer value is out of range"),
    QT_TRANSLATE_NOOP("AppController", "Geometric streets must be positive"),
    QT_TRANSLATE_NOOP("AppController", "Raise cap is only valid for raises"),
    QT_TRANSLATE_NOOP("AppController", "Raise cap must end with 'r'"),
    QT_TRANSLATE_NOOP("AppController", "Raise cap must be positive"),
    QT_TRANSLATE_NOOP("AppController", "Empty bet size token"),
    QT_TRANSLATE_NOOP("AppController", "Relative raise (x) is not allowed in this context"),
    QT_TRANSLATE_NOOP("AppController", "Relative raise must exceed 1.0x"),
    QT_TRANSLATE_NOOP("AppController", "Player range empty after filtering board cards"),
    QT_TRANSLATE_NOOP("AppController", "Invalid combo pattern length"),
    QT_TRANSLATE_NOOP("AppController", "First rank must be >= second rank"),
    QT_TRANSLATE_NOOP("AppController", "Duplicate cards are not allowed"),
    QT_TRANSLATE_NOOP("AppController", "Empty combo"),
    QT_TRANSLATE_NOOP("AppController", "Invalid suitedness suffix"),
    QT_TRANSLATE_NOOP("AppController", "Pair cannot have suitedness suffix"),
    QT_TRANSLATE_NOOP("AppController", "Pair cannot be suited/offsuit"),
    QT_TRANSLATE_NOOP("AppController", "Weight string is empty"),
    QT_TRANSLATE_NOOP("AppController", "Weight string contains invalid characters"),
    QT_TRANSLATE_NOOP("AppController", "Weight must be within [0, 1]"),
    QT_TRANSLATE_NOOP("AppController", "Suitedness mismatch in range"),
    QT_TRANSLATE_NOOP("AppController", "Unsupported range expression"),
    QT_TRANSLATE_NOOP("AppController", "Expected trailing '+'"),
    QT_TRANSLATE_NOOP("AppController", "Missing range expression"),
    QT_TRANSLATE_NOOP("AppController", "Cards must differ"),
    QT_TRANSLATE_NOOP("AppController", "Flop cards must be defined"),
    QT_TRANSLATE_NOOP("AppController", "Flop contains a card not in the selected deck variant"),
    QT_TRANSLATE_NOOP("AppController", "Flop cards must be unique"),
    QT_TRANSLATE_NOOP("AppController", "Turn card not in the selected deck variant"),
    QT_TRANSLATE_NOOP("AppController", "Turn conflicts with flop"),
    QT_TRANSLATE_NOOP("AppController", "River card not in the selected deck variant"),
    QT_TRANSLATE_NOOP("AppController", "River conflicts with existing cards"),
    QT_TRANSLATE_NOOP("AppController", "River cannot be dealt without a turn"),
    QT_TRANSLATE_NOOP("AppController", "Invalid rank character"),
    QT_TRANSLATE_NOOP("AppController", "Invalid suit character"),
    QT_TRANSLATE_NOOP("AppController", "Card token must consist of two characters"),
    QT_TRANSLATE_NOOP("AppController", "Flop string must contain exactly three cards"),
    QT_TRANSLATE_NOOP("AppController", "Pocket cannot contain duplicate cards"),
    QT_TRANSLATE_NOOP("AppController", "Unknown error"),
};

// A range weight that does not read as a number: the engine reports it in the words of the C
// library function it stands in for.
const char* const kUnreadableWeight = QT_TRANSLATE_NOOP("AppController", "A weight in a range is not a number");

// The arguments are stored as a QVariantList of strings, which toStringList turns back into a
// QStringList when the reason is written out.
QVariantMap reason(const QString& text, const QStringList& args) {
  return QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("args"), QVariantList(args.begin(), args.end())}};
}

}  // namespace

QVariantMap engineReason(std::string_view message) {
  // The length is passed along because a string_view need not end in a NUL.
  const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
  // The fixed messages must be tried before the expressions. "Sizing: invalid token '%'. Use
  // numbers like '33, 75' or '33%, 75%'" also starts and ends as the invalid token pattern wants,
  // and its greedy group would swallow everything from the first % to the last one as the user's
  // token.
  for (const char* fixed : kFixed) {
    if (text == QLatin1String(fixed)) return reason(text, {});
  }
  if (text == QLatin1String("stof")) return reason(QLatin1String(kUnreadableWeight), {});
  // Compiled once per thread: a compiled expression is reentrant, not thread-safe.
  static thread_local const std::vector<QRegularExpression> expressions = [] {
    std::vector<QRegularExpression> out;
    for (const Pattern& pattern : kPatterns) out.emplace_back(QString::fromLatin1(pattern.expression));
    return out;
  }();
  // The first expression that matches wins, and i then picks the text from kPatterns.
  for (std::size_t i = 0; i < expressions.size(); ++i) {
    const QRegularExpressionMatch match = expressions[i].match(text);
    if (!match.hasMatch()) continue;
    QStringList args;
    // Group 0 is the whole match, so the arguments start at 1. "Betting tree too large: more than
    // 5000 nodes" gives the single argument "5000". The hex bytes of the floating-point message
    // sit outside a group and are dropped here.
    for (int group = 1; group <= expressions[i].captureCount(); ++group) args << match.captured(group);
    return reason(QLatin1String(kPatterns[i].text), args);
  }
  // A message with a line break inside the quoted input ends up here as well, since the dot in the
  // expressions does not match a newline.
  return reason(text, {});
}

// The text is read as Latin-1, so it must stay plain ASCII to match its catalogue entry. It also
// has to be marked with QT_TRANSLATE_NOOP where it is written, because the translation tools
// cannot find it through this variable.
QVariantMap ownReason(const char* text, const QStringList& args) { return reason(QLatin1String(text), args); }

QString translatedReason(const QVariantMap& reason) {
  const QByteArray source = reason.value(QStringLiteral("text")).toString().toUtf8();
  // translate returns the source text when the catalogue has no entry, so an unknown engine
  // message is shown in its own words.
  QString text = QCoreApplication::translate(kReasonContext, source.constData());
  // Each arg() call fills the lowest-numbered marker still left, so a translation may place %2
  // before %1 and the arguments still land correctly. With "%1 bytes; the limit is %2 bytes", the
  // first argument becomes the size and the second the limit.
  for (const QString& arg : reason.value(QStringLiteral("args")).toStringList()) text = text.arg(arg);
  return text;
}

QString reasonInEnglish(const QVariantMap& reason) {
  QString text = reason.value(QStringLiteral("text")).toString();
  // Fills the markers in the same way as translatedReason, so the two differ only in the language
  // of the text.
  for (const QString& arg : reason.value(QStringLiteral("args")).toStringList()) text = text.arg(arg);
  return text;
}

}  // namespace varnholt
