#include "desktop/stored_figures.hpp"

#include <QVariantMap>
#include <cmath>
#include <limits>

#include "session/queries.hpp"

namespace varnholt {
namespace {

const QString kCombos = QStringLiteral("combos");
const QString kEquity = QStringLiteral("equity");
const QString kEv = QStringLiteral("ev");
const QString kActionEvs = QStringLiteral("actionEvs");

// A JSON number (or a number a file wrote as text, as QVariant reads it), else NaN: a file's
// null stands for a figure there is none of.
double numberOf(const QVariant& v) {
  bool ok = false;
  const double x = v.isNull() ? 0.0 : v.toDouble(&ok);
  return ok ? x : std::numeric_limits<double>::quiet_NaN();
}

// `value` less `halfPot` when it is a finite number; anything else as it was.
QVariant lessHalfPot(const QVariant& value, double halfPot) {
  const double x = numberOf(value);
  return std::isfinite(x) ? QVariant(x - halfPot) : value;
}

template <class Edit>
QVariantList editMaps(const QVariantList& list, Edit edit) {
  QVariantList out;
  out.reserve(list.size());
  for (const QVariant& item : list) {
    if (item.typeId() != QMetaType::QVariantMap) {
      out.append(item);
      continue;
    }
    QVariantMap map = item.toMap();
    edit(map);
    out.append(map);
  }
  return out;
}

}  // namespace

QVariantList withoutNoHandFigures(const QVariantList& actionStats) {
  return editMaps(actionStats, [](QVariantMap& entry) {
    const double combos = numberOf(entry.value(kCombos));
    if (!(std::isfinite(combos) && combos <= pellion_app::kNoHandCombos)) return;
    const double none = std::numeric_limits<double>::quiet_NaN();
    entry.insert(kEv, none);
    entry.insert(kEquity, none);
  });
}

QVariantList actionStatsLessHalfPot(const QVariantList& actionStats, double halfPot) {
  return editMaps(actionStats, [halfPot](QVariantMap& entry) {
    if (entry.contains(kEv)) entry.insert(kEv, lessHalfPot(entry.value(kEv), halfPot));
  });
}

QVariantList handCombosLessHalfPot(const QVariantList& combos, double halfPot) {
  return editMaps(combos, [halfPot](QVariantMap& entry) {
    if (entry.contains(kEv)) entry.insert(kEv, lessHalfPot(entry.value(kEv), halfPot));
    if (entry.value(kActionEvs).typeId() != QMetaType::QVariantList) return;
    QVariantList evs = entry.value(kActionEvs).toList();
    for (QVariant& ev : evs) ev = lessHalfPot(ev, halfPot);
    entry.insert(kActionEvs, evs);
  });
}

}  // namespace varnholt
