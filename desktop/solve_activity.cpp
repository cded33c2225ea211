/*
 * Keeps running sums for each calendar day in the settings and derives averages, a calendar grid
 * and a daily history from them when asked. Recording goes through the settings store under its
 * write lock, while the readers open a default QSettings and treat a missing day as zeros. Writer
 * and readers meet in the key names, which dayPrefix and readDay build, so a renamed key has to
 * change on both sides. The first solve date is stored beside the days as a shortcut that can be
 * found again from them.
 */
#include "desktop/solve_activity.hpp"

#include "desktop/settings_store.hpp"

#include <QSettings>
#include <QVariantMap>
#include <algorithm>

namespace varnholt {
namespace {

// The ISO date becomes the group's name, and findFirstSolveDateIso parses it back, so both must
// keep the same date format.
QString dayPrefix(QDate day) {
  return QStringLiteral("solveActivity/%1/").arg(day.toString(Qt::ISODate));
}

// Sums, not averages: another solve can then be added without weighting the earlier ones again.
struct DayFigures {
  int solves = 0;
  qint64 iterations_sum = 0;
  double exploitability_sum = 0.0;
  qint64 runtime_ms_sum = 0;
};

DayFigures readDay(const QSettings& store, QDate day) {
  const QString prefix = dayPrefix(day);
  DayFigures f;
  f.solves = store.value(prefix + QStringLiteral("solves"), 0).toInt();
  f.iterations_sum = store.value(prefix + QStringLiteral("iterationsSum"), 0).toLongLong();
  f.exploitability_sum = store.value(prefix + QStringLiteral("exploitabilitySum"), 0.0).toDouble();
  f.runtime_ms_sum = store.value(prefix + QStringLiteral("runtimeMsSum"), 0).toLongLong();
  return f;
}

}  // namespace

SettingsWrite recordSolveActivity(QDate today, std::uint32_t iterations, double exploitability_hundredths,
                                  std::int64_t runtime_ms) {
  const QString prefix = dayPrefix(today);
  // Read as signed, 4294967295 is -1 and adds 0, so a wrapped count cannot swell the day's sum.
  const qint64 counted_iterations = std::max<qint64>(static_cast<std::int32_t>(iterations), 0);
  // Counted on from the file as it is under the write lock: another window may have recorded since
  // this one last read it.
  return updateSettings([&](const QSettings& store) {
    const DayFigures f = readDay(store, today);
    return QVariantMap{{prefix + QStringLiteral("solves"), f.solves + 1},
                       {prefix + QStringLiteral("iterationsSum"), f.iterations_sum + counted_iterations},
                       {prefix + QStringLiteral("exploitabilitySum"), f.exploitability_sum + exploitability_hundredths / 100.0},
                       {prefix + QStringLiteral("runtimeMsSum"), f.runtime_ms_sum + std::max<std::int64_t>(runtime_ms, 0)}};
  });
}

// With today a Wednesday and `days` 14, `last` moves four days on to Sunday and the first cell is
// the Monday 13 days before it. A count that is not a multiple of 7 starts in mid-week. An invalid
// date gives an empty list.
QVariantList solveActivityGrid(QDate today, int days) {
  QVariantList cells;
  QDate last = today;
  while (last.isValid() && last.dayOfWeek() != 7) last = last.addDays(1);
  if (!last.isValid()) return cells;
  const QSettings store;
  cells.reserve(days);
  for (QDate d = last.addDays(-(days - 1)); d <= last; d = d.addDays(1)) {
    const DayFigures f = readDay(store, d);
    // Guards the divisions below: a day without solves shows averages of 0.
    const bool any = f.solves >= 1;
    QVariantMap cell;
    cell.insert(QStringLiteral("isPadding"), false);
    cell.insert(QStringLiteral("date"), d.toString(Qt::ISODate));
    cell.insert(QStringLiteral("isFuture"), d > today);
    cell.insert(QStringLiteral("solves"), f.solves);
    cell.insert(QStringLiteral("avgIterations"), any ? double(f.iterations_sum) / f.solves : 0.0);
    cell.insert(QStringLiteral("avgExploitability"), any ? f.exploitability_sum / f.solves : 0.0);
    cell.insert(QStringLiteral("runtimeMsSum"), f.runtime_ms_sum);
    // Milliseconds to seconds, then per solve: 3000 ms over 2 solves gives 1.5.
    cell.insert(QStringLiteral("avgRuntimeSec"),
                any && f.runtime_ms_sum >= 1 ? double(f.runtime_ms_sum) / 1000.0 / f.solves : 0.0);
    cells.append(cell);
  }
  return cells;
}

int solvesOn(QDate day) {
  const QSettings store;
  return readDay(store, day).solves;
}

QString findFirstSolveDateIso() {
  QSettings store;
  // A stored date that parses is returned as it is, without looking at the days again.
  const QString stored = store.value(QStringLiteral("solveActivity/firstSolveDate")).toString().trimmed();
  if (QDate::fromString(stored, Qt::ISODate).isValid()) return stored;

  QDate earliest;
  store.beginGroup(QStringLiteral("solveActivity"));
  const QStringList groups = store.childGroups();
  // The group is closed before readDay runs, because readDay uses full keys that an open group
  // would prefix once more.
  store.endGroup();
  for (const QString& name : groups) {
    const QDate day = QDate::fromString(name, Qt::ISODate);
    if (!day.isValid()) continue;
    // Compares each day with the earliest so far, so the order of the groups does not matter; a
    // day group with no solves does not count.
    if (readDay(store, day).solves >= 1 && (!earliest.isValid() || day < earliest)) earliest = day;
  }
  if (!earliest.isValid()) return QString();
  const QString iso = earliest.toString(Qt::ISODate);
  // Only a shortcut for the next look: the days hold the answer when it cannot be written.
  writeSettings({{QStringLiteral("solveActivity/firstSolveDate"), iso}});
  return iso;
}

// Covers the whole group, the stored first date included, so writing that shortcut changes the
// digest although no solve was added.
QByteArray solveActivityDigest() { return storedGroupDigest(QStringLiteral("solveActivity")); }

QVariantList solveHistoryDaily(QDate today, const QString& first_solve_iso) {
  QVariantList days;
  const QDate first = QDate::fromString(first_solve_iso, Qt::ISODate);
  // The empty text findFirstSolveDateIso returns when there are no solves parses as no date and
  // ends here.
  if (!first.isValid() || !today.isValid() || today < first) return days;
  const QSettings store;
  for (QDate d = first; d <= today; d = d.addDays(1)) {
    const DayFigures f = readDay(store, d);
    QVariantMap entry;
    entry.insert(QStringLiteral("date"), d.toString(Qt::ISODate));
    entry.insert(QStringLiteral("solves"), f.solves);
    entry.insert(QStringLiteral("runtimeMsSum"), f.runtime_ms_sum);
    days.append(entry);
  }
  return days;
}

}  // namespace varnholt
