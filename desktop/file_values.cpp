/*
 * Sorts values read from a project file by their QVariant type and writes refused ones as short
 * text. nodeIndexOf and shownValue both rely on isNumber, so they agree on what a number is.
 * shownList hands its items to shownValue, which shows a nested list or map as brackets around an
 * ellipsis and so never descends into it.
 */
#include "desktop/file_values.hpp"

#include <QStringList>
#include <cmath>

namespace varnholt {

// The stored type decides, not whether a conversion would work: the string "12" and the value true
// are both refused.
bool isNumber(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
      return true;
    default:
      return false;
  }
}

std::optional<int> nodeIndexOf(const QVariant& value) {
  if (!isNumber(value)) return std::nullopt;
  const double n = value.toDouble();
  // The range is tested before the cast, since converting a double outside int's range is
  // undefined. Written as a negated condition, the test also refuses NaN, which fails every
  // comparison.
  if (!(n >= 0.0 && n <= std::numeric_limits<int>::max() && n == std::trunc(n))) return std::nullopt;
  return static_cast<int>(n);
}

QString shownValue(const QVariant& v) {
  if (isNumber(v)) {
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 10);
    return QString::number(v.toLongLong());
  }
  switch (v.typeId()) {
    case QMetaType::QString: {
      const QString text = v.toString();
      return QLatin1Char('"') + (text.size() > 24 ? text.left(24) + QChar(0x2026) : text) + QLatin1Char('"');
    }
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QVariantList:
      return QStringLiteral("[\u2026]");
    case QMetaType::QVariantMap:
      return QStringLiteral("{\u2026}");
    default:
      return QStringLiteral("null");
  }
}

QString shownList(const QVariantList& list) {
  constexpr qsizetype kShown = 8;
  QStringList items;
  for (qsizetype i = 0; i < list.size() && i < kShown; ++i) items << shownValue(list[i]);
  // A list of nine shows eight items and an ellipsis; a list of eight is shown whole.
  if (list.size() > kShown) items << QString(QChar(0x2026));
  return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

}  // namespace varnholt
