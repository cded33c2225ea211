// The controller end to end: start checks, a real small solve with its status sequence and
// signal order, cancel, errors, estimates and shutdown in the middle of a solve.
#include <QtTest>

#include "desktop/app_controller.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/settings_sandbox.hpp"

namespace {

using fixtures::longFlopSpot;
using fixtures::endlessFlopSpot;
using fixtures::riverSpot;

// Records the order of the controller's change signals.
struct SignalLog : QObject {
  QStringList order;
  explicit SignalLog(AppController& c) {
    connect(&c, &AppController::progressChanged, this, [this] { order << "progress"; });
    connect(&c, &AppController::statusTextChanged, this, [this] { order << "status"; });
    connect(&c, &AppController::solveStatsChanged, this, [this] { order << "stats"; });
    connect(&c, &AppController::systemMemoryChanged, this, [this] { order << "memory"; });
    connect(&c, &AppController::resultsChanged, this, [this] { order << "results"; });
    connect(&c, &AppController::runningChanged, this, [this] { order << "running"; });
  }
};

}  // namespace

class AppControllerTest : public QObject {
  Q_OBJECT

  // Solves the river spot, then starts `cfg`: the start is refused with `status`, and the results
  // on screen stay as they were.
  static void refusedKeepingResults(const QVariantMap& cfg, const QString& status) {
    AppController c;
    QVERIFY(fixtures::solve(c, riverSpot()));
    const int nodes = c.treeNodeCount();
    QVERIFY(nodes > 0);
    const QString summary = c.resultsSummary();
    QSignalSpy results(&c, &AppController::resultsChanged);
    c.startSolveWithConfig(cfg);
    QCOMPARE(c.statusText(), status);
    QVERIFY(!c.running());
    QCOMPARE(results.count(), 0);
    QCOMPARE(c.treeNodeCount(), nodes);
    QCOMPARE(c.resultsSummary(), summary);
    QCOMPARE(c.solvedConfig(), riverSpot());
  }
  QTemporaryDir settings_dir_;

 private slots:
  void initTestCase() { fixtures::isolateSettings("AppControllerTest", settings_dir_.path()); }

  void freshControllerIsReady() {
    AppController c;
    QCOMPARE(c.statusText(), QStringLiteral("Ready"));
    QVERIFY(!c.running());
    QCOMPARE(c.progress(), 0.0);
    QCOMPARE(c.treeNodeCount(), 0);
    QVERIFY(c.rootActions().isEmpty());
    QVERIFY(!c.developerMode() && !c.useTbb());
    QVERIFY(c.systemThreadCount() >= 1);
    QCOMPARE(c.solveRequiredMemoryText(), QStringLiteral("\u2014"));
    QVERIFY(c.systemMemoryBytes() > 0);
    QCOMPARE(c.appDir(), QCoreApplication::applicationDirPath());
  }

  void statusSetterIsChangeOnly() {
    AppController c;
    QSignalSpy spy(&c, &AppController::statusTextChanged);
    c.setStatusText("Ready");
    QCOMPARE(spy.count(), 0);
    c.setStatusText("Other");
    QCOMPARE(spy.count(), 1);
  }

  void startRefusals_data() {
    QTest::addColumn<QVariantMap>("cfg");
    QTest::addColumn<QString>("status");
    QVariantMap six_cards = riverSpot();
    six_cards.insert("board", "AhKsQdJc2d3h");
    QVariantMap bad_pair = riverSpot();
    bad_pair.insert("board", "AhKsQdXx");
    bad_pair.insert("oop_range", "0%");
    QVariantMap short_deck = riverSpot();
    short_deck.insert("variant", "shortdeck");
    short_deck.insert("board", "Ks9h6c7d8s");
    short_deck.insert("ip_range", "22-55");
    QVariantMap zero_weights = riverSpot();
    zero_weights.insert("oop_range", "88:0, AKs:0");
    QVariantMap blank_sizing = riverSpot();
    blank_sizing.insert("ip_turn_bet_sizes", "   ");
    QVariantMap missing_sizing = riverSpot();
    missing_sizing.remove("ip_river_raise_sizes");
    QTest::newRow("empty map") << QVariantMap() << "Not ready: enter a valid board first";
    QTest::newRow("six cards") << six_cards << "Not ready: enter a valid board first";
    QTest::newRow("board passes, empty percentage range fails") << bad_pair
                                                          << "Not ready: select at least one hand in both ranges";
    QTest::newRow("short deck has no deuces") << short_deck << "Not ready: select at least one hand in both ranges";
    QTest::newRow("every weight zero") << zero_weights << "Not ready: select at least one hand in both ranges";
    QTest::newRow("blank sizing") << blank_sizing << "Not ready: fill out both OOP and IP sizing";
    QTest::newRow("missing sizing key") << missing_sizing << "Not ready: fill out both OOP and IP sizing";
  }
  void startRefusals() {
    QFETCH(QVariantMap, cfg);
    QFETCH(QString, status);
    AppController c;
    c.setNodeLockProbs(0, "AA", {1.0});
    c.startSolveWithConfig(cfg);
    QCOMPARE(c.statusText(), status);
    QVERIFY(!c.running());
    QCOMPARE(c.lastUiCfg(), cfg);
    QVERIFY(c.nodeLockTable().isEmpty());
  }

  void memoryRefusal() {
    AppController c;
    c.applyMemoryEstimate(c.memoryEstimateGeneration(), c.systemAvailableMemoryBytes() * 4, "huge");
    c.startSolveWithConfig(riverSpot());
    QCOMPARE(c.statusText(), QStringLiteral("Not enough RAM to solve (after clearing previous results)"));
    QVERIFY(!c.running());
  }

  // "50%" names every pocket at half weight: the start goes past the hand check (and stops here
  // at the memory check, before any solve).
  void percentRangesPassTheHandCheck() {
    AppController c;
    c.applyMemoryEstimate(c.memoryEstimateGeneration(), c.systemAvailableMemoryBytes() * 4, "huge");
    QVariantMap cfg = riverSpot();
    cfg.insert("oop_range", "50%");
    cfg.insert("ip_range", " 100% ");
    c.startSolveWithConfig(cfg);
    QCOMPARE(c.statusText(), QStringLiteral("Not enough RAM to solve (after clearing previous results)"));
  }

  void realSolvePublishesResultsInOrder() {
    AppController c;
    QStringList statuses;
    connect(&c, &AppController::statusTextChanged, &c, [&] { statuses << c.statusText(); });
    QSignalSpy stats(&c, &AppController::solveStatsChanged);
    const int solves_before = c.solvesToday();
    c.startSolveWithConfig(riverSpot());
    QVERIFY(c.running());
    SignalLog log(c);
    QTRY_VERIFY_WITH_TIMEOUT(!c.running(), 60000);

    QCOMPARE(c.statusText(), QStringLiteral("Done"));
    QCOMPARE(c.progress(), 1.0);
    QCOMPARE(statuses.first(), QStringLiteral("Starting..."));
    QCOMPARE(statuses.mid(1, 3), (QStringList{"Init: building game object...", "Init: building game tree structures...",
                                              "Init: starting solver..."}));
    QVERIFY(statuses.at(4).startsWith("Iter 1 | exploitability\u2248"));
    QCOMPARE(statuses.mid(statuses.size() - 3),
             (QStringList{"Finalizing: computing results...", "Finalizing: building result snapshot...", "Done"}));
    // The last record's signals, in order.
    const QStringList tail = log.order.mid(log.order.lastIndexOf("stats") - 2);
    QCOMPARE(tail, (QStringList{"progress", "status", "stats", "memory", "results", "running"}));
    QCOMPARE(stats.count(), 1);
    QCOMPARE(c.solvesToday(), solves_before + 1);

    QVERIFY(c.resultsSummary().startsWith("Board Ks9h4c7d2s | iters "));
    QVERIFY(QRegularExpression(R"(^Board Ks9h4c7d2s \| iters \d+ \| expl≈\d+\.\d{4} \| EV\(oop\)=-?\d+\.\d{3} EV\(ip\)=-?\d+\.\d{3}$)")
                .match(c.resultsSummary())
                .hasMatch());
    QCOMPARE(c.resultStartingPot(), 100.0);
    QVERIFY(c.treeNodeCount() > 1);
    QCOMPARE(c.rootActions().size(), 2);  // check, bet 100%
    double total = 0;
    for (const QVariant& a : c.rootActions()) total += a.toMap().value("frequency").toDouble();
    QVERIFY(qAbs(total - 1.0) < 1e-4);
    // Without rake the game is zero-sum.
    QVERIFY(qAbs(c.resultEvOop() + c.resultEvIp()) < 0.05);
  }

  // The results page shows the spot the results were solved for: the configuration kept with the
  // results outlives a later start that is refused before it clears them, travels through a
  // project file and goes with the results.
  void solvedConfigDescribesTheStoredResults() {
    QTemporaryDir files;
    AppController c;
    QVERIFY(c.solvedConfig().isEmpty());
    QVERIFY(fixtures::solve(c, riverSpot()));
    QCOMPARE(c.solvedConfig().value("board").toString(), QStringLiteral("Ks9h4c7d2s"));
    QCOMPARE(c.solvedConfig().value("starting_pot").toInt(), 100);

    QVariantMap edited = riverSpot();
    edited.insert("board", "Ks9h");
    c.startSolveWithConfig(edited);
    QCOMPARE(c.statusText(), QStringLiteral("Not ready: enter a valid board first"));
    QVERIFY(c.resultIterations() > 0);
    QCOMPARE(c.solvedConfig().value("board").toString(), QStringLiteral("Ks9h4c7d2s"));

    // Saved now, the results go with the settings they were solved with, and the file opens.
    const QUrl refused = QUrl::fromLocalFile(files.filePath("after-a-refused-start.varnholtproj"));
    QVERIFY(c.saveProject(refused, {}));
    AppController reopened;
    QCOMPARE(reopened.loadProject(refused).value("error").toString(), QString());
    QCOMPARE(reopened.solvedConfig(), c.solvedConfig());

    const QUrl file = QUrl::fromLocalFile(files.filePath("spot.varnholtproj"));
    QVERIFY(fixtures::solve(c, riverSpot()));
    QVERIFY(c.saveProject(file, {}));
    AppController loaded;
    QVERIFY(loaded.loadProject(file).value("ok").toBool());
    QCOMPARE(loaded.solvedConfig().value("board").toString(), QStringLiteral("Ks9h4c7d2s"));

    c.clearResults();
    QVERIFY(c.solvedConfig().isEmpty());
    QVariantMap started = riverSpot();
    started.insert("max_iterations", 100000);
    c.startSolveWithConfig(started);
    QVERIFY(c.running());
    QVERIFY2(c.solvedConfig().isEmpty(), "a running solve has no results yet");
    c.cancelSolve();
    QTRY_VERIFY_WITH_TIMEOUT(!c.running(), 60000);
  }

  // A board the engine cannot deal is the board check's refusal, before the results on screen
  // are cleared: a card twice, a card the variant's deck lacks (dropped, it would leave another
  // spot to solve), a river that repeats the turn.
  void unplayableBoardsAreRefusedBeforeClearing_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("board");
    QTest::newRow("KsKsKs7d2s") << "holdem" << "KsKsKs7d2s";
    QTest::newRow("a repeated flop card in lower case") << "holdem" << "ks9hKS";
    QTest::newRow("a river that repeats the turn") << "holdem" << "Ks9h4c7d7d";
    QTest::newRow("short deck with a 4 and a 2") << "shortdeck" << "Ks9h4c7d2s";
    QTest::newRow("short deck with a 5 turn") << "shortdeck" << "Ks9h8c5d";
    QTest::newRow("the engine's short-deck name with a 2") << "6+" << "Ks9h8c2d";
  }
  void unplayableBoardsAreRefusedBeforeClearing() {
    QFETCH(QString, variant);
    QFETCH(QString, board);
    QVariantMap cfg = riverSpot();
    cfg.insert("variant", variant);
    cfg.insert("board", board);
    cfg.insert("oop_range", "KK,AKs");
    refusedKeepingResults(cfg, QStringLiteral("Not ready: enter a valid board first"));
  }

  // A range the engine would refuse, or filter to nothing on the board, is refused naming the
  // player before the results on screen are cleared.
  void unplayableRangesAreRefusedBeforeClearing_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("seat");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("status");
    const QString river = QStringLiteral("Ks9h4c7d2s");
    QTest::newRow("exact cards on the board") << river << "oop" << "Ks9s"
                                              << "Not ready: the board blocks every hand of the OOP range";
    QTest::newRow("aces on three aces") << "AsAhAd7c2s" << "ip" << "AA"
                                        << "Not ready: the board blocks every hand of the IP range";
    QTest::newRow("a weight below a float") << river << "oop" << "KK:1e-400"
                                            << "Not ready: the solver cannot read the OOP range";
    QTest::newRow("a weight below a float, more hands") << river << "ip" << "QQ:1e-400,JJ"
                                                        << "Not ready: the solver cannot read the IP range";
    // The engine would read it joined (an earlier version solved it so): the field's reason.
    QTest::newRow("a blank joining a weight") << river << "ip" << "QQ:0.5 92"
                                              << "Not ready: IP range: \u201cQQ:0.5 92\u201d: separate hands with commas";
    QTest::newRow("a decimal comma") << river << "oop" << "AA:0.5,KK:0,5"
                                     << "Not ready: the solver cannot read the OOP range";
  }
  void unplayableRangesAreRefusedBeforeClearing() {
    QFETCH(QString, board);
    QFETCH(QString, seat);
    QFETCH(QString, range);
    QFETCH(QString, status);
    QVariantMap cfg = riverSpot();
    cfg.insert("board", board);
    cfg.insert(seat + "_range", range);
    refusedKeepingResults(cfg, status);
  }

  // A cancel is answered in every phase: while the game is built (a big flop spot, cancelled at
  // once) and while iterating.
  void cancelEndsAsCancelled_data() {
    QTest::addColumn<QVariantMap>("spot");
    QTest::addColumn<QString>("phase");  // the status to wait for before cancelling
    QTest::newRow("while the game is built") << longFlopSpot() << "Init: building game object...";
    QTest::newRow("while iterating") << endlessFlopSpot() << "Iter ";
  }
  void cancelEndsAsCancelled() {
    QFETCH(QVariantMap, spot);
    QFETCH(QString, phase);
    AppController c;
    c.startSolveWithConfig(spot);
    QVERIFY(c.running());
    QTRY_VERIFY_WITH_TIMEOUT(c.statusText().startsWith(phase), 60000);
    c.cancelSolve();
    QTRY_VERIFY_WITH_TIMEOUT(!c.running(), 60000);
    QCOMPARE(c.statusText(), QStringLiteral("Cancelled"));
    QCOMPARE(c.resultsSummary(), QStringLiteral("Solve failed: Cancelled"));
    QCOMPARE(c.resultIterations(), 0);
    QCOMPARE(c.progress(), 0.0);
  }

  void engineErrorReachesTheStatus() {
    AppController c;
    QVariantMap cfg = riverSpot();
    cfg.insert("oop_river_bet_sizes", "%");  // the size grammar rejects a bare percent sign
    c.startSolveWithConfig(cfg);
    QTRY_VERIFY_WITH_TIMEOUT(!c.running(), 60000);
    QVERIFY2(c.statusText().startsWith("Error: "), qPrintable(c.statusText()));
    QVERIFY(c.resultsSummary().startsWith("Solve failed: "));
  }

  // Money no field holds is refused before the engine sees it, naming the field as a project
  // file holding it would be named.
  void nonsenseMoneyIsRefusedAtTheStart() {
    AppController c;
    QVariantMap cfg = riverSpot();
    cfg.insert("starting_pot", -5);
    c.startSolveWithConfig(cfg);
    QVERIFY(!c.running());
    QCOMPARE(c.statusText(), QStringLiteral("Not ready: \"Starting Pot\" (starting_pot) cannot be -5."));
  }

  void clearDuringASolveSupersedesIt() {
    AppController c;
    c.startSolveWithConfig(endlessFlopSpot());
    QTRY_VERIFY_WITH_TIMEOUT(c.statusText().startsWith("Iter "), 60000);
    c.clearResults();
    QCOMPARE(c.statusText(), QStringLiteral("Ready"));
    QVERIFY(!c.running());
    QVERIFY(c.lastUiCfg().isEmpty());
    // The cancelled solve's last record must not publish anything.
    QTest::qWait(500);
    QCOMPARE(c.statusText(), QStringLiteral("Ready"));
    QVERIFY(c.resultsSummary().isEmpty());
    QVERIFY(!c.running());
  }

  void staleRecordsAreIgnoredAndRootListsTrimmed() {
    AppController c;
    pellion_app::SolveSnapshot snap;
    snap.ok = true;
    snap.board = "Ks9h4c7d2s";
    snap.root_action_names = {"Check", "Bet 100%", "All-in"};
    snap.root_action_types = {"check", "bet", "allin"};
    snap.root_action_frequencies = {0.5f, 0.5f};
    const auto result = std::make_shared<const pellion_app::SolveSnapshot>(snap);
    c.applySolveProgress(12345, 1.0, "Done", result);  // not the current solve
    QCOMPARE(c.statusText(), QStringLiteral("Ready"));
    QVERIFY(c.rootActions().isEmpty());
    c.applySolveProgress(0, 1.0, "Done", result);  // serial 0: nothing started yet, current
    QCOMPARE(c.rootActions().size(), 2);
    QCOMPARE(c.treeNodeCount(), 0);
  }

  // The summary gives the exploitability in chips with four decimals; one that rounds to zero
  // from below (a re-solve can end there) reads without a sign.
  void summaryExploitability_data() {
    QTest::addColumn<float>("hundredths");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a hair below zero") << -0.001f << "0.0000";
    QTest::newRow("negative zero") << -0.0f << "0.0000";
    QTest::newRow("below zero") << -1.0f << "-0.0100";
    QTest::newRow("above zero") << 12.5f << "0.1250";
  }
  void summaryExploitability() {
    QFETCH(float, hundredths);
    QFETCH(QString, shown);
    AppController c;
    pellion_app::SolveSnapshot snap;
    snap.ok = true;
    snap.board = "Ks9h4c7d2s";
    snap.iterations = 3;
    snap.exploitability = hundredths;
    c.applySolveProgress(0, 1.0, "Done", std::make_shared<const pellion_app::SolveSnapshot>(snap));
    QCOMPARE(c.resultsSummary(), QStringLiteral("Board Ks9h4c7d2s | iters 3 | expl\u2248%1 | EV(oop)=0.000 EV(ip)=0.000").arg(shown));
  }

  void onlyTheNewestEstimateIsApplied() {
    AppController c;
    QSignalSpy spy(&c, &AppController::solveRequiredMemoryChanged);
    c.requestSolveMemoryEstimate(riverSpot());
    const std::uint64_t first = c.memoryEstimateGeneration();
    c.requestSolveMemoryEstimate(QVariantMap{});  // no board: answered with 0 and "—"
    const std::uint64_t second = c.memoryEstimateGeneration();
    QCOMPARE(second, first + 1);
    c.applyMemoryEstimate(first, 1ull << 30, "1.0 GB");  // stale: dropped
    QCOMPARE(c.solveRequiredMemoryBytes(), 0ull);
    c.applyMemoryEstimate(second, 2ull << 30, "2.0 GB");
    QCOMPARE(c.solveRequiredMemoryText(), QStringLiteral("2.0 GB"));
    const int emitted = spy.count();
    c.applyMemoryEstimate(second, 2ull << 30, "2.0 GB");  // unchanged: silent
    QCOMPARE(spy.count(), emitted);

    AppController d;
    d.requestSolveMemoryEstimate(riverSpot());
    QTRY_VERIFY_WITH_TIMEOUT(d.solveRequiredMemoryBytes() > 0, 60000);
    // Below a gigabyte the text is in whole megabytes.
    QVERIFY2(d.solveRequiredMemoryText().endsWith(" GB") || d.solveRequiredMemoryText().endsWith(" MB"),
             qPrintable(d.solveRequiredMemoryText()));
    d.requestSolveMemoryEstimate(QVariantMap{});
    QTRY_COMPARE_WITH_TIMEOUT(d.solveRequiredMemoryText(), QStringLiteral("\u2014"), 60000);
  }

  // The set-up the figure was for is gone: the figure goes at once, and the answer to a request
  // made for that set-up, late or in flight, does not bring it back.
  void aClearedFigureTakesNoEarlierAnswer() {
    AppController c;
    c.requestSolveMemoryEstimate(riverSpot());
    QTRY_VERIFY_WITH_TIMEOUT(c.solveRequiredMemoryBytes() > 0, 60000);
    QSignalSpy spy(&c, &AppController::solveRequiredMemoryChanged);
    c.clearSolveMemoryEstimate();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(c.solveRequiredMemoryBytes(), 0ull);
    QCOMPARE(c.solveRequiredMemoryText(), QString());
    QCOMPARE(c.solveRequiredMemoryProblem(), QVariantMap());

    c.requestSolveMemoryEstimate(riverSpot());
    const std::uint64_t asked = c.memoryEstimateGeneration();
    c.clearSolveMemoryEstimate();
    c.applyMemoryEstimate(asked, 1ull << 30, "1.0 GB");
    QCOMPARE(c.solveRequiredMemoryBytes(), 0ull);
    QTest::qWait(1000);  // the worker's own answer to it
    QCOMPARE(c.solveRequiredMemoryBytes(), 0ull);
    QCOMPARE(c.solveRequiredMemoryText(), QString());
  }

  void destroyingDuringASolveIsSafe() {
    for (int i = 0; i < 3; ++i) {
      auto c = std::make_unique<AppController>();
      c->startSolveWithConfig(longFlopSpot());
      c->requestSolveMemoryEstimate(longFlopSpot());
      QTest::qWait(50 * i);
      c.reset();  // cancels, waits for the worker; late records are dropped
      QTest::qWait(20);
    }
  }
};

QTEST_GUILESS_MAIN(AppControllerTest)
#include "app_controller_test.moc"
