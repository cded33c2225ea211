// Practice statistics through the controller, on a pinned calendar in a private settings store.
#include <QtTest>
#include <cmath>
#include <limits>

#include "desktop/app_controller.hpp"
#include "tests/desktop/settings_sandbox.hpp"

namespace {

// NaN fails every ordered comparison, and infinity passes a plain test for above zero, so the two
// exercise different guards on the loss and the EVs.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The raw numbers stored under one prefix, before the controller turns them into percentages or
// averages.
struct Counters {
  int hands;
  int mistakes;
  double loss;
};

// Reads the store directly and not through the controller, so a test sees what was really written.
// The prefix must end in a slash. A missing key reads as 0, the same as a counter written as 0.
Counters read(const QString& prefix) {
  const QSettings store;
  return {store.value(prefix + "hands", 0).toInt(), store.value(prefix + "mistakes", 0).toInt(),
          store.value(prefix + "evLossSum", 0.0).toDouble()};
}

}  // namespace

// Each test drives a new controller and checks it from two sides: what its methods return, and
// what default-constructed QSettings objects find in the store they share with it.
class PracticeStatsTest : public QObject {
  Q_OBJECT
  QTemporaryDir settings_dir_;
  // The tests spell this day out as "2026-12-09" in their store keys, so a change here has to be
  // made in those strings too.
  const QDate day_{2026, 12, 9};

  // The provider captures this and reads day_ at each call, so a controller must not outlive the
  // test object. Each test holds it in a local pointer that ends with the test.
  std::unique_ptr<AppController> controller() {
    auto c = std::make_unique<AppController>();
    c->setTodayProvider([this] { return day_; });
    return c;
  }

 private slots:
  // Qt Test runs this once before the first init(), so the settings are redirected before anything
  // is cleared.
  void initTestCase() { fixtures::isolateSettings("PracticeStatsTest", settings_dir_.path()); }
  // Runs before every test function and every data row, which is why each row can expect a count
  // of exactly one hand.
  void init() { QSettings().clear(); }

  // The first two columns go into the record call, the last two are the counters expected in the
  // store. A hand is a mistake if the caller says so or its loss is finite and above zero; only
  // such a loss is added to the sum.
  void oneHandCountsInTotalAndToday_data() {
    QTest::addColumn<bool>("isMistake");
    QTest::addColumn<double>("evLoss");
    QTest::addColumn<int>("mistakes");
    QTest::addColumn<double>("loss");
    QTest::newRow("positive loss is always a mistake") << false << 0.4 << 1 << 0.4;
    QTest::newRow("negative loss counts 0, caller's mistake kept") << true << -2.0 << 1 << 0.0;
    QTest::newRow("NaN loss: no mistake, no loss") << false << kNaN << 0 << 0.0;
    // Infinity is above zero, yet no mistake is expected: the check for a finite value has to win
    // over the check for a positive one.
    QTest::newRow("infinite loss counts 0") << false << kInf << 0 << 0.0;
    QTest::newRow("minus infinity counts 0") << true << -kInf << 1 << 0.0;
    QTest::newRow("zero loss, caller says mistake") << true << 0.0 << 1 << 0.0;
    QTest::newRow("zero loss, no mistake") << false << 0.0 << 0 << 0.0;
  }
  void oneHandCountsInTotalAndToday() {
    QFETCH(bool, isMistake);
    QFETCH(double, evLoss);
    QFETCH(int, mistakes);
    QFETCH(double, loss);
    auto c = controller();
    // Attached after construction, so the count covers the record call alone: one signal, though
    // two sets of counters change.
    QSignalSpy changed(c.get(), &AppController::playVsSolutionStatsChanged);
    c->recordPlayVsSolutionHand(isMistake, evLoss);
    QCOMPARE(changed.count(), 1);
    // One hand is written twice, under the running total and under the provider's date in ISO
    // form.
    for (const QString prefix : {"playVsSolution/total/", "playVsSolution/2026-12-09/"}) {
      const Counters got = read(prefix);
      QCOMPARE(got.hands, 1);
      QCOMPARE(got.mistakes, mistakes);
      QCOMPARE(got.loss, loss);
    }
    // The short form never writes the history.
    QVERIFY(c->playVsSolutionEvHistory().isEmpty());
  }

  void summaryAccuracyAndAverageLoss() {
    auto c = controller();
    // With no hands recorded, accuracy and average loss must come out as 0 and not as the NaN of
    // 0/0. An empty day therefore shows 0 % accuracy, not 100 %.
    QVariantMap empty = c->playVsSolutionStats();
    QCOMPARE(empty.size(), 8);
    for (const QString key : {"totalHands", "totalMistakes", "totalAccuracyPct", "totalAvgEvLoss", "todayHands",
                              "todayMistakes", "todayAccuracyPct", "todayAvgEvLoss"}) {
      QVERIFY2(empty.contains(key), qPrintable(key));
      QCOMPARE(empty.value(key).toDouble(), 0.0);
    }

    c->recordPlayVsSolutionHand(false, 1.0);
    c->recordPlayVsSolutionHand(false, 0.0);
    c->recordPlayVsSolutionHand(false, kNaN);
    // The detailed form feeds the same counters as the short one. Over the four hands the losses
    // count as 1, 0, 0 and 0, so the average is 1/4 = 0.25, and one mistake in four gives 75 %.
    c->recordPlayVsSolutionHandDetailed(false, -1.0, 3.0, 2.0);
    const QVariantMap s = c->playVsSolutionStats();
    QCOMPARE(s.value("totalHands").toInt(), 4);
    QCOMPARE(s.value("totalMistakes").toInt(), 1);
    QCOMPARE(s.value("totalAccuracyPct").toDouble(), 75.0);
    QCOMPARE(s.value("totalAvgEvLoss").toDouble(), 0.25);
    QCOMPARE(s.value("todayHands").toInt(), 4);
    QCOMPARE(s.value("todayAccuracyPct").toDouble(), 75.0);
    QCOMPARE(s.value("todayAvgEvLoss").toDouble(), 0.25);

    // More mistakes than hands (a hand-edited store) never gives a negative accuracy.
    QSettings().setValue("playVsSolution/total/mistakes", 9);
    // Unclamped, 9 mistakes in 4 hands would give (4 - 9) / 4 = -125 %. The changed result also
    // shows that the summary follows the store and not counts kept in the controller.
    QCOMPARE(c->playVsSolutionStats().value("totalAccuracyPct").toDouble(), 0.0);
  }

  void todayRestartsOnANewDayWhileTheTotalContinues() {
    // A local date stands in for the constant day_, as this test has to move it. It is declared
    // before the controller because the provider holds a reference to it.
    QDate today(2026, 12, 9);
    AppController c;
    c.setTodayProvider([&today] { return today; });
    c.recordPlayVsSolutionHand(true, 0.5);
    today = today.addDays(1);
    QVariantMap s = c.playVsSolutionStats();
    // Nothing is stored yet under the new date, so today reads 0 without any reset step, while the
    // total keeps the first hand.
    QCOMPARE(s.value("todayHands").toInt(), 0);
    QCOMPARE(s.value("totalHands").toInt(), 1);
    c.recordPlayVsSolutionHand(false, 0.0);
    s = c.playVsSolutionStats();
    QCOMPARE(s.value("todayHands").toInt(), 1);
    // Today holds one hand and no mistake, hence 100 %; the total holds two hands and one mistake,
    // hence 50 %.
    QCOMPARE(s.value("todayAccuracyPct").toDouble(), 100.0);
    QCOMPARE(s.value("totalHands").toInt(), 2);
    QCOMPARE(s.value("totalAccuracyPct").toDouble(), 50.0);
    QCOMPARE(read("playVsSolution/2026-12-10/").hands, 1);
  }

  void detailedEntryAndStoredText() {
    auto c = controller();
    // Timestamps are stored in whole seconds, so a hand recorded at 10:00:00.9 reads back as
    // 10:00:00, before the moment it was made. The second of slack allows for that. The stamp
    // follows the real clock, not the pinned date.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    c->recordPlayVsSolutionHandDetailed(false, 0.25, -1.5, -1.25);
    // A NaN loss does not keep the hand out of the history as long as both EVs are finite: the
    // entry is written with loss 0 and the caller's mistake flag.
    c->recordPlayVsSolutionHandDetailed(true, kNaN, 2.0, 2.0);
    const QVariantList history = c->playVsSolutionEvHistory();
    QCOMPARE(history.size(), 2);
    const QVariantMap first = history.at(0).toMap();
    // QVariantMap returns its keys sorted, so this list has to be alphabetical.
    QCOMPARE(first.keys(), (QStringList{"actualEv", "evLoss", "isMistake", "optimalEv", "ts"}));
    QCOMPARE(first.value("actualEv").toDouble(), -1.5);
    QCOMPARE(first.value("optimalEv").toDouble(), -1.25);
    QCOMPARE(first.value("evLoss").toDouble(), 0.25);
    QCOMPARE(first.value("isMistake").toBool(), true);  // the loss made it a mistake
    const QString ts = first.value("ts").toString();
    QVERIFY2(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$)").match(ts).hasMatch(), qPrintable(ts));
    const QDateTime stamp = QDateTime::fromString(ts, Qt::ISODate);
    QVERIFY(stamp >= before && stamp <= QDateTime::currentDateTime().addSecs(1));
    const QVariantMap second = history.at(1).toMap();
    QCOMPARE(second.value("evLoss").toDouble(), 0.0);
    QCOMPARE(second.value("isMistake").toBool(), true);

    // Compact JSON, keys in alphabetical order, oldest first.
    const QString stored = QSettings().value("playVsSolution/historyEv").toString();
    QVERIFY(!stored.contains(' ') && !stored.contains('\n'));
    // The comparison stops where the timestamp begins, since its value differs on every run.
    QVERIFY(stored.startsWith("[{\"actualEv\":-1.5,\"evLoss\":0.25,\"isMistake\":true,\"optimalEv\":-1.25,\"ts\":\""));
  }

  // JSON has no form for NaN or infinity, so one such EV is enough to keep the entry out of the
  // history.
  void nonFiniteEvsCountButWriteNoHistory_data() {
    QTest::addColumn<double>("actualEv");
    QTest::addColumn<double>("optimalEv");
    QTest::newRow("actual infinite") << kInf << 3.0;
    QTest::newRow("optimal NaN") << 1.0 << kNaN;
    QTest::newRow("both minus infinity") << -kInf << -kInf;
  }
  void nonFiniteEvsCountButWriteNoHistory() {
    QFETCH(double, actualEv);
    QFETCH(double, optimalEv);
    auto c = controller();
    // A finite hand goes first, so the test can tell that the existing entry survives and that no
    // second one joins it.
    c->recordPlayVsSolutionHandDetailed(false, 0.5, 1.0, 1.5);
    QSignalSpy changed(c.get(), &AppController::playVsSolutionStatsChanged);
    c->recordPlayVsSolutionHandDetailed(false, 0.1, actualEv, optimalEv);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(read("playVsSolution/total/").hands, 2);
    QCOMPARE(read("playVsSolution/total/").mistakes, 2);
    // Both losses, 0.5 and 0.1, reach the sum, and both hands count as mistakes because their
    // losses are positive.
    QCOMPARE(read("playVsSolution/total/").loss, 0.6);
    QCOMPARE(c->playVsSolutionEvHistory().size(), 1);
  }

  // 999 recorded hands stand in the store (written directly: a real record rewrites the whole
  // history, so 999 of them would take many seconds); two more records make 1001.
  void historyKeepsTheNewestThousand() {
    auto c = controller();
    QJsonArray seeded;
    // Each entry carries its index as actualEv, so the first entry's value tells how many were
    // dropped from the front.
    for (int i = 0; i < 999; ++i) {
      seeded.append(QJsonObject{{"actualEv", i}, {"evLoss", 0}, {"isMistake", false}, {"optimalEv", i},
                                {"ts", "2026-12-09T10:00:00"}});
    }
    QSettings().setValue("playVsSolution/historyEv", QString::fromUtf8(QJsonDocument(seeded).toJson(QJsonDocument::Compact)));
    c->recordPlayVsSolutionHandDetailed(false, 0.0, 999.0, 999.0);
    QCOMPARE(c->playVsSolutionEvHistory().size(), 1000);
    // 999 + 1 is exactly the limit, so entry 0 is still there; the next record makes 1001 and
    // pushes it out.
    QCOMPARE(c->playVsSolutionEvHistory().first().toMap().value("actualEv").toDouble(), 0.0);
    c->recordPlayVsSolutionHandDetailed(true, 0.0, 1000.0, 1000.0);
    const QVariantList history = c->playVsSolutionEvHistory();
    QCOMPARE(history.size(), 1000);
    QCOMPARE(history.first().toMap().value("actualEv").toDouble(), 1.0);  // the second one recorded
    QCOMPARE(history.last().toMap().value("actualEv").toDouble(), 1000.0);
    QCOMPARE(history.last().toMap().value("isMistake").toBool(), true);
    // A hand-edited longer history is cut to the newest 1000 at the next record.
    for (int i = 0; i < 200; ++i) seeded.append(seeded.at(i));
    // The store now holds 999 + 200 = 1199 entries. The record below makes 1200, so 200 must go at
    // once; dropping just one per record would leave the history too long.
    QSettings().setValue("playVsSolution/historyEv", QString::fromUtf8(QJsonDocument(seeded).toJson(QJsonDocument::Compact)));
    c->recordPlayVsSolutionHandDetailed(false, 0.0, -7.0, -7.0);
    QCOMPARE(c->playVsSolutionEvHistory().size(), 1000);
    QCOMPARE(c->playVsSolutionEvHistory().last().toMap().value("actualEv").toDouble(), -7.0);
  }

  // The second column is how many entries can still be read from the damaged text.
  void brokenStoredHistory_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("readable");
    QTest::newRow("object, not an array") << "{}" << 0;
    QTest::newRow("unparsable") << "[{\"actualEv\":" << 0;
    QTest::newRow("blank") << "   " << 0;
    QTest::newRow("non-objects skipped") << R"([1,"x",{"actualEv":1,"optimalEv":2,"evLoss":1,"isMistake":true,"ts":"t"},null])"
                                         << 1;
  }
  void brokenStoredHistory() {
    QFETCH(QString, stored);
    QFETCH(int, readable);
    auto c = controller();
    // Written behind the back of a controller that already exists, so the history has to be read
    // from the store when asked for.
    QSettings().setValue("playVsSolution/historyEv", stored);
    QCOMPARE(c->playVsSolutionEvHistory().size(), readable);
    // The next detailed record rewrites the history from what was readable.
    c->recordPlayVsSolutionHandDetailed(false, 0.0, 4.0, 4.0);
    const QVariantList history = c->playVsSolutionEvHistory();
    QCOMPARE(history.size(), readable + 1);
    QCOMPARE(history.last().toMap().value("actualEv").toDouble(), 4.0);
    const QJsonDocument doc = QJsonDocument::fromJson(QSettings().value("playVsSolution/historyEv").toString().toUtf8());
    QVERIFY(doc.isArray());
    for (const QJsonValue& v : doc.array()) QVERIFY(v.isObject());
  }

  // A record builds on the history the store holds when it is made, whoever wrote it last, and
  // writes exactly the text a whole rewrite of that history would.
  void aRecordBuildsOnTheStoredHistory_data() {
    // "keep" and "clear" are commands to the test body; any other text is stored as the history
    // between the second and third record.
    QTest::addColumn<QString>("between");
    QTest::addColumn<QList<double>>("actualEvs");
    QTest::newRow("left as written") << "keep" << QList<double>{1, 2, 3};
    QTest::newRow("cleared") << "clear" << QList<double>{3};
    QTest::newRow("replaced elsewhere")
        << R"([{"actualEv":42,"evLoss":0,"isMistake":false,"optimalEv":42,"ts":"2026-12-08T09:00:00"}])"
        << QList<double>{42, 3};
    // Spacing and key order differ from the compact form, so adding the new entry to this text as
    // it stands would fail the final check.
    QTest::newRow("same history, written loosely")
        << R"( [ {"ts":"2026-12-09T10:00:00", "actualEv":1, "optimalEv":1, "evLoss":0, "isMistake":false},
               {"ts":"2026-12-09T10:00:01", "actualEv":2, "optimalEv":2, "evLoss":0, "isMistake":false} ] )"
        << QList<double>{1, 2, 3};
  }
  void aRecordBuildsOnTheStoredHistory() {
    QFETCH(QString, between);
    QFETCH(QList<double>, actualEvs);
    auto c = controller();
    c->recordPlayVsSolutionHandDetailed(false, 0.0, 1.0, 1.0);
    c->recordPlayVsSolutionHandDetailed(false, 0.0, 2.0, 2.0);
    if (between == "clear")
      c->clearPlayVsSolutionStats();
    else if (between != "keep")
      QSettings().setValue("playVsSolution/historyEv", between);
    c->recordPlayVsSolutionHandDetailed(false, 0.0, 3.0, 3.0);
    QList<double> got;
    for (const QVariant& entry : c->playVsSolutionEvHistory()) got.append(entry.toMap().value("actualEv").toDouble());
    QCOMPARE(got, actualEvs);
    const QString stored = QSettings().value("playVsSolution/historyEv").toString();
    // Parsing the text and writing it out compactly must change nothing, so stray spaces or
    // unsorted keys left from the earlier text show up here.
    QCOMPARE(stored, QString::fromUtf8(QJsonDocument::fromJson(stored.toUtf8()).toJson(QJsonDocument::Compact)));
  }

  void clearRemovesEverything() {
    auto c = controller();
    c->recordPlayVsSolutionHandDetailed(true, 2.0, 1.0, 3.0);
    c->recordPlayVsSolutionHand(false, 0.0);
    QSettings().setValue("solveActivity/2026-12-09/solves", 3);  // not practice: stays
    QSignalSpy changed(c.get(), &AppController::playVsSolutionStatsChanged);
    c->clearPlayVsSolutionStats();
    QCOMPARE(changed.count(), 1);
    const QVariantMap s = c->playVsSolutionStats();
    for (auto it = s.constBegin(); it != s.constEnd(); ++it) QCOMPARE(it.value().toDouble(), 0.0);
    QVERIFY(c->playVsSolutionEvHistory().isEmpty());
    QSettings store;
    QVERIFY(store.childGroups().contains("solveActivity"));
    // A group is listed as long as one key remains under it, so this covers the totals, the day's
    // counters and the history together.
    QVERIFY(!store.childGroups().contains("playVsSolution"));
  }
};

// Runs the tests under a QCoreApplication, so the controller has to work here without a GUI
// application.
QTEST_GUILESS_MAIN(PracticeStatsTest)
#include "practice_stats_test.moc"
