// A start asked for while the previous solve is still stopping (a project opened or the results
// cleared in the middle of a solve) runs once that solve has stopped, and the results on screen
// stay until it does; a start that is refused leaves the results and their locks as they were.
#include <QJsonArray>
#include <QtTest>

#include "desktop/app_controller.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/settings_sandbox.hpp"

namespace {

using fixtures::riverSpot;
using fixtures::turnSpotOnFourThreads;

// What the results page shows, to compare before and after.
struct Shown {
  int nodes = 0;
  int iterations = 0;
  QString summary;
  QVariantMap solvedConfig;

  static Shown of(const AppController& c) {
    return Shown{c.treeNodeCount(), c.resultIterations(), c.resultsSummary(), c.solvedConfig()};
  }
  bool operator==(const Shown&) const = default;
};

char* toString(const Shown& s) {
  return QTest::toString(QStringLiteral("%1 nodes, %2 iterations, \"%3\"").arg(s.nodes).arg(s.iterations).arg(s.summary));
}

// Every change of `running`, in order.
struct RunningLog : QObject {
  QList<bool> values;
  explicit RunningLog(AppController& c) {
    connect(&c, &AppController::runningChanged, this, [this, &c] { values << c.running(); });
  }
};

}  // namespace

class StartWhileStoppingTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  // The project file's results take the place of whatever was shown: five nodes, 5 iterations.
  void openProject(AppController& c) {
    const QVariantMap answer = fixtures::load(c, dir_.filePath("opened.json"), fixtures::treeProject());
    QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
    QCOMPARE(c.treeNodeCount(), 5);
  }

  void replace(AppController& c, const QString& how) {
    if (how == QLatin1String("open")) {
      openProject(c);
    } else {
      c.clearResults();
      QCOMPARE(c.treeNodeCount(), 0);
    }
  }

 private slots:
  void initTestCase() { fixtures::isolateSettings("StartWhileStoppingTest", dir_.path()); }

  // The new start comes before the stopping solve's last record has reached the GUI thread, so it
  // always has to wait.
  void startAtOnceRunsOnceTheOldSolveHasStopped_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a project opened during the solve") << "open";
    QTest::newRow("the results cleared during the solve") << "clear";
  }
  void startAtOnceRunsOnceTheOldSolveHasStopped() {
    QFETCH(QString, how);
    AppController c;
    c.startSolveWithConfig(turnSpotOnFourThreads());
    QTRY_VERIFY_WITH_TIMEOUT(c.statusText().startsWith("Iter "), 60000);
    replace(c, how);
    QVERIFY(!c.running());
    c.setNodeLockProbs(0, "AA", {1, 0, 0});  // on the opened tree; no tree after a clear

    const Shown before = Shown::of(c);
    const int locks = c.nodeLocks(0).size();
    RunningLog running(c);
    QSignalSpy results(&c, &AppController::resultsChanged);
    c.startSolveWithConfig(riverSpot());
    QVERIFY(c.running());
    QCOMPARE(c.statusText(), QStringLiteral("Stopping the previous solve\u2026"));
    QCOMPARE(Shown::of(c), before);
    QCOMPARE(c.nodeLocks(0).size(), locks);
    QCOMPARE(results.count(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(!c.running(), 60000);
    QCOMPARE(c.statusText(), QStringLiteral("Done"));
    QCOMPARE(c.solvedConfig().value("board").toString(), QStringLiteral("Ks9h4c7d2s"));
    QVERIFY(c.resultIterations() > 0);
    QVERIFY(!c.nodeHandCombos(0).isEmpty());
    QCOMPARE(running.values, (QList<bool>{true, false}));
    // Emptied when the new solve started, filled when it ended; nothing in between.
    QCOMPARE(results.count(), 2);
    QVERIFY(c.nodeLockTable().isEmpty());
  }

  // Starts at every moment around the replacement: before the old solve has stopped, just as it
  // stops, and after. Each one runs.
  void startsAroundAReplacementAllRun_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("solvingMs");  // how long the old solve runs before the replacement
    QTest::addColumn<int>("gapMs");      // between the replacement and the new start
    for (const char* how : {"open", "clear"}) {
      for (const auto& [solving, gap] : {std::pair{0, 0}, {0, 2}, {40, 0}, {40, 10}, {150, 1}, {150, 60}}) {
        QTest::addRow("%s, solving %d ms, then %d ms", how, solving, gap) << QString(how) << solving << gap;
      }
    }
  }
  void startsAroundAReplacementAllRun() {
    QFETCH(QString, how);
    QFETCH(int, solvingMs);
    QFETCH(int, gapMs);
    AppController c;
    c.startSolveWithConfig(turnSpotOnFourThreads());
    QVERIFY(c.running());
    QTest::qWait(solvingMs);
    replace(c, how);
    QTest::qWait(gapMs);
    c.startSolveWithConfig(riverSpot());
    QVERIFY(c.running());
    QTRY_VERIFY_WITH_TIMEOUT(!c.running(), 60000);
    QCOMPARE(c.statusText(), QStringLiteral("Done"));
    QCOMPARE(c.solvedConfig().value("board").toString(), QStringLiteral("Ks9h4c7d2s"));
  }

  // Cancel while the start waits: it never runs, and the opened results and their locks stay.
  void cancelWhileWaitingKeepsTheResults() {
    AppController c;
    c.startSolveWithConfig(turnSpotOnFourThreads());
    QTRY_VERIFY_WITH_TIMEOUT(c.statusText().startsWith("Iter "), 60000);
    openProject(c);
    c.setNodeLockProbs(0, "AA", {1, 0, 0});
    const Shown opened = Shown::of(c);
    const QVariantList locks = c.nodeLocks(0);
    c.startSolveWithConfig(riverSpot());
    QVERIFY(c.running());
    c.startSolveWithConfig(riverSpot());  // a second start while one waits changes nothing
    QCOMPARE(c.statusText(), QStringLiteral("Stopping the previous solve\u2026"));

    c.cancelSolve();
    QVERIFY(!c.running());
    QCOMPARE(c.statusText(), QStringLiteral("Cancelled"));
    QTest::qWait(500);  // the old solve's last record arrives meanwhile
    QCOMPARE(c.statusText(), QStringLiteral("Cancelled"));
    QVERIFY(!c.running());
    QCOMPARE(Shown::of(c), opened);
    QCOMPARE(c.nodeLocks(0), locks);

    QVERIFY(fixtures::solve(c, riverSpot()));
  }

  // A start that waits for a superseded solve was asked for on the project then on screen: a
  // clear or another project opened before it runs forgets it. Nothing starts by itself once the
  // old solve has stopped, and what is on screen stays.
  void aWaitingStartIsForgottenByAClearOrAnOpen_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("the results cleared") << "clear";
    QTest::newRow("another project opened") << "open";
  }
  void aWaitingStartIsForgottenByAClearOrAnOpen() {
    QFETCH(QString, how);
    AppController c;
    c.startSolveWithConfig(turnSpotOnFourThreads());
    QTRY_VERIFY_WITH_TIMEOUT(c.statusText().startsWith("Iter "), 60000);
    openProject(c);
    c.startSolveWithConfig(riverSpot());
    QCOMPARE(c.statusText(), QStringLiteral("Stopping the previous solve\u2026"));
    QVERIFY(c.running());

    replace(c, how);
    QVERIFY(!c.running());
    const Shown shown = Shown::of(c);
    const QString status = c.statusText();
    RunningLog running(c);
    QSignalSpy results(&c, &AppController::resultsChanged);
    QTRY_VERIFY_WITH_TIMEOUT(!c.sessionWorkerBusy(), 60000);
    QTest::qWait(50);
    QCOMPARE(running.values, QList<bool>{});
    QCOMPARE(results.count(), 0);
    QCOMPARE(c.statusText(), status);
    QCOMPARE(Shown::of(c), shown);
  }

  // A refused start changes nothing on screen: the figures, the tree, the live solve state the
  // node queries answer from and the locks painted on them all stay, and a save writes the locks.
  void refusedStartLeavesTheResults_data() {
    QTest::addColumn<QVariantMap>("cfg");
    QTest::addColumn<bool>("tooBig");  // the estimate says the spot needs more than the machine has
    QTest::addColumn<QString>("status");
    QVariantMap noBoard = riverSpot();
    noBoard.insert("board", "Ks9h");
    QVariantMap cardTwice = riverSpot();
    cardTwice.insert("board", "Ks9h4c7dKs");
    QVariantMap noHand = riverSpot();
    noHand.insert("ip_range", "");
    QVariantMap noSizes = riverSpot();
    noSizes.insert("ip_river_raise_sizes", " ");
    QTest::newRow("no board") << noBoard << false << "Not ready: enter a valid board first";
    QTest::newRow("a card twice") << cardTwice << false << "Not ready: enter a valid board first";
    QTest::newRow("no hand") << noHand << false << "Not ready: select at least one hand in both ranges";
    QTest::newRow("no sizes") << noSizes << false << "Not ready: fill out both OOP and IP sizing";
    QTest::newRow("not enough memory") << riverSpot() << true
                                       << "Not enough RAM to solve (after clearing previous results)";
  }
  void refusedStartLeavesTheResults() {
    QFETCH(QVariantMap, cfg);
    QFETCH(bool, tooBig);
    QFETCH(QString, status);
    QTemporaryDir files;
    AppController c;
    QVERIFY(fixtures::solve(c, riverSpot()));
    const int facingBet = c.nodeActions(0).value(1).toMap().value("childIndex").toInt();
    QVERIFY(facingBet > 1);
    c.setNodeLockProbs(0, "99", {0, 1});
    c.setNodeLock(facingBet, "QQ", 0, 1.0);
    const QVariantMap rootLocks = fixtures::locksByHand(c, 0);
    const QVariantMap facingLocks = fixtures::locksByHand(c, facingBet);
    QCOMPARE(rootLocks.size(), 169);
    QCOMPARE(facingLocks.size(), 169);
    const Shown solved = Shown::of(c);
    const QVariantList combos = c.nodeHandCombos(1);
    QVERIFY(!combos.isEmpty());
    if (tooBig) {
      c.applyMemoryEstimate(c.memoryEstimateGeneration(), c.systemMemoryBytes() * 4, "huge");
    }

    QSignalSpy results(&c, &AppController::resultsChanged);
    c.startSolveWithConfig(cfg);
    QCOMPARE(c.statusText(), status);
    QVERIFY(!c.running());
    QCOMPARE(results.count(), 0);
    QCOMPARE(Shown::of(c), solved);
    QVERIFY_SAME(c.nodeHandCombos(1), combos);
    QCOMPARE(fixtures::locksByHand(c, 0), rootLocks);
    QCOMPARE(fixtures::locksByHand(c, facingBet), facingLocks);
    // A node not asked for before is answered from the live solve, which must still be there.
    QVERIFY(!c.nodeHandCombos(facingBet).isEmpty());

    const QString path = files.filePath("refused.varnholtproj");
    QVERIFY(c.saveProject(QUrl::fromLocalFile(path), {}));
    QCOMPARE(fixtures::readJson(path).value("nodeLocks").toArray().size(), 2 * 169);
    AppController reopened;
    QVERIFY(reopened.loadProject(QUrl::fromLocalFile(path)).value("ok").toBool());
    QCOMPARE(fixtures::locksByHand(reopened, 0).value("99"), rootLocks.value("99"));
    QCOMPARE(fixtures::locksByHand(reopened, facingBet).size(), 169);
  }
};

QTEST_GUILESS_MAIN(StartWhileStoppingTest)
#include "start_while_stopping_test.moc"
