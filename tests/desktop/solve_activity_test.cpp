// Solve-activity statistics on a pinned calendar, in a private settings store.
#include <QtTest>

#include "desktop/app_controller.hpp"
#include "desktop/solve_activity.hpp"
#include "tests/desktop/settings_sandbox.hpp"

using namespace varnholt;

// Checks the per-day solve counters kept under solveActivity/<ISO date>/ in QSettings and the
// figures derived from them: the calendar grid, the daily averages, the first solve date and the
// daily history. The tests either write the keys by hand and read the result through the
// functions, or record through the functions and read the raw keys, so both the key names and the
// arithmetic are pinned. The dates are fixed in December 2026. The settings store is the state the
// tests share, so it is emptied before each one.
class SolveActivityTest : public QObject {
  Q_OBJECT
  QTemporaryDir settings_dir_;

  static QSettings store() { return QSettings(); }

 private slots:
  void initTestCase() { fixtures::isolateSettings("SolveActivityTest", settings_dir_.path()); }
  // Qt Test runs this before each test function and each data row, so no counts carry over from
  // one to the next.
  void init() { QSettings().clear(); }

  void gridsEndOnTheSundayOfThisWeek_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("future");
    // 9 December 2026 is a Wednesday, so Thursday to Sunday, 10 to 13 December, are the 4 future
    // cells.
    QTest::newRow("wednesday year") << QDate(2026, 12, 9) << 364 << 4;
    QTest::newRow("sunday year") << QDate(2026, 12, 13) << 364 << 0;
    QTest::newRow("monday half year") << QDate(2026, 12, 7) << 182 << 6;
  }
  void gridsEndOnTheSundayOfThisWeek() {
    QFETCH(QDate, today);
    QFETCH(int, days);
    QFETCH(int, future);
    const QVariantList grid = solveActivityGrid(today, days);
    QCOMPARE(grid.size(), days);
    const QDate first = QDate::fromString(grid.first().toMap().value("date").toString(), Qt::ISODate);
    const QDate last = QDate::fromString(grid.last().toMap().value("date").toString(), Qt::ISODate);
    QCOMPARE(first.dayOfWeek(), 1);
    QCOMPARE(last.dayOfWeek(), 7);
    // With last a Sunday, this places today in the Monday-to-Sunday week that closes the grid.
    QVERIFY(last >= today && last.addDays(-6) <= today);
    int future_cells = 0;
    for (const QVariant& cell : grid) {
      QVERIFY(!cell.toMap().value("isPadding").toBool());
      // The bool adds 0 or 1, which counts the cells flagged as future.
      future_cells += cell.toMap().value("isFuture").toBool();
    }
    QCOMPARE(future_cells, future);
  }

  void averagesOfADay() {
    const QDate day(2026, 12, 9);
    QSettings s;
    s.setValue("solveActivity/2026-12-09/solves", 2);
    s.setValue("solveActivity/2026-12-09/iterationsSum", 3001);
    s.setValue("solveActivity/2026-12-09/exploitabilitySum", 0.5);
    s.setValue("solveActivity/2026-12-09/runtimeMsSum", 1500);
    s.sync();
    QVariantMap cell;
    QVariantMap empty;
    for (const QVariant& c : solveActivityGrid(day, 182)) {
      if (c.toMap().value("date") == "2026-12-09") cell = c.toMap();
      if (c.toMap().value("date") == "2026-12-08") empty = c.toMap();
    }
    QCOMPARE(cell.value("solves").toInt(), 2);
    // 3001 / 2 must keep its half; an integer division would give 1500.
    QCOMPARE(cell.value("avgIterations").toDouble(), 1500.5);
    QCOMPARE(cell.value("avgExploitability").toDouble(), 0.25);
    // The sum is in milliseconds and the average in seconds: 1500 / 2 / 1000 = 0.75.
    QCOMPARE(cell.value("avgRuntimeSec").toDouble(), 0.75);
    // A day without solves averages to 0 instead of dividing by its zero count.
    QCOMPARE(empty.value("avgIterations").toDouble(), 0.0);
    QCOMPARE(empty.value("avgRuntimeSec").toDouble(), 0.0);
  }

  void recordingAddsToTheDay() {
    const QDate day(2026, 12, 12);
    recordSolveActivity(day, 2000, 12, 3456);
    recordSolveActivity(day, 0xFFFFFFFFu, 8, -5);  // negative as int32: counts 0; negative time: 0
    QSettings s;
    QCOMPARE(s.value("solveActivity/2026-12-12/solves").toInt(), 2);
    QCOMPARE(s.value("solveActivity/2026-12-12/iterationsSum").toLongLong(), 2000);
    // The third argument is stored divided by 100: 0.12 + 0.08 = 0.2, compared loosely because
    // these fractions have no exact binary form.
    QVERIFY(qFuzzyCompare(s.value("solveActivity/2026-12-12/exploitabilitySum").toDouble(), 0.2));
    QCOMPARE(s.value("solveActivity/2026-12-12/runtimeMsSum").toLongLong(), 3456);
    QCOMPARE(solvesOn(day), 2);
    // Recording leaves this key alone; findFirstSolveDateIso writes it once it has found a date.
    QVERIFY(!s.contains("solveActivity/firstSolveDate"));
  }

  void firstSolveDateAndHistory() {
    QCOMPARE(findFirstSolveDateIso(), QString());
    QVERIFY(solveHistoryDaily(QDate(2026, 12, 12), findFirstSolveDateIso()).isEmpty());
    QSettings s;
    // A day with zero solves is no first solve, so the search must pass over it to 5 December.
    s.setValue("solveActivity/2026-12-01/solves", 0);
    s.setValue("solveActivity/2026-12-05/solves", 1);
    s.setValue("solveActivity/2026-12-10/solves", 3);
    s.setValue("solveActivity/not-a-date/solves", 9);
    s.sync();
    QCOMPARE(findFirstSolveDateIso(), QStringLiteral("2026-12-05"));
    QCOMPARE(QSettings().value("solveActivity/firstSolveDate").toString(), QStringLiteral("2026-12-05"));

    const QVariantList history = solveHistoryDaily(QDate(2026, 12, 7), QStringLiteral("2026-12-05"));
    // Both ends count: 5, 6 and 7 December. The solves on the 10th lie after the given day and
    // stay out.
    QCOMPARE(history.size(), 3);
    QCOMPARE(history[0].toMap().value("date").toString(), QStringLiteral("2026-12-05"));
    QCOMPARE(history[0].toMap().value("solves").toInt(), 1);
    // 6 December has no record and still gets an entry, with 0 solves.
    QCOMPARE(history[1].toMap().value("solves").toInt(), 0);
    QVERIFY(solveHistoryDaily(QDate(2026, 12, 4), QStringLiteral("2026-12-05")).isEmpty());
  }

  // The controller remembers the first solve date once there is one; asking before the user's
  // very first solve must not keep the chart empty for the rest of the run.
  void firstSolveOfTheRunReachesTheHistory() {
    AppController c;
    c.setTodayProvider([] { return QDate(2026, 12, 9); });
    // This early query has to come before the recording, since it is what could make the
    // controller hold on to an empty first date.
    QVERIFY(c.solveHistoryDaily().isEmpty());
    recordSolveActivity(QDate(2026, 12, 9), 100, 5, 1200);
    const QVariantList history = c.solveHistoryDaily();
    QCOMPARE(history.size(), 1);
    QCOMPARE(history[0].toMap().value("solves").toInt(), 1);
    QCOMPARE(c.firstSolveDateIso(), QStringLiteral("2026-12-09"));
  }
};

QTEST_GUILESS_MAIN(SolveActivityTest)
#include "solve_activity_test.moc"
