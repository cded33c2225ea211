// Node locks: the lock table on a hand-written tree (no engine), then seeding from and
// re-solving a real small river spot.
#include <QtTest>
#include <functional>
#include <limits>

#include "desktop/app_controller.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/settings_sandbox.hpp"

using fixtures::locksByHand;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QList<double> probsOf(const QVariantMap& lock) {
  QList<double> out;
  for (const QVariant& v : lock.value("actionProbs").toList()) out << v.toDouble();
  return out;
}

bool near(const QList<double>& got, const QList<double>& want) {
  if (got.size() != want.size()) return false;
  for (qsizetype i = 0; i < got.size(); ++i) {
    if (std::abs(got[i] - want[i]) > 1e-6) return false;
  }
  return true;
}

QString show(const QList<double>& values) {
  QStringList parts;
  for (double v : values) parts << QString::number(v);
  return "[" + parts.join(", ") + "]";
}

}  // namespace

class NodeLocksTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  // A controller holding the five-node fixture tree (node 0: three actions, node 1: one), opened
  // with a strategy at each decision node that lists no hand: a first lock there seeds nothing.
  // Without them (`strategies` false) no lock can hold a node's other hands.
  std::unique_ptr<AppController> withTree(bool strategies = true) {
    auto c = std::make_unique<AppController>();
    QVariantMap project = fixtures::treeProject();
    if (strategies) {
      const auto stored = [](int node, const QStringList& names, const QStringList& types) {
        return QVariantMap{{"nodeIndex", node},
                           {"data", QVariantMap{{"actionNames", names}, {"actionTypeList", types},
                                                {"actionProbs", QVariantMap{}}, {"weights", QVariantMap{}}}}};
      };
      project.insert("nodeCaches", QVariantMap{{"handStrategyByNode", QVariantList{
          stored(0, {"Check", "Bet 100%", "All-in"}, {"check", "bet", "allin"}), stored(1, {"Check"}, {"check"}),
          stored(3, {"Fold", "Call"}, {"fold", "call"})}}});
    }
    const QVariantMap loaded = fixtures::load(*c, dir_.filePath("tree.json"), project);
    if (!loaded.value("ok").toBool()) qFatal("fixture did not load: %s", qPrintable(loaded.value("error").toString()));
    return c;
  }

 private slots:
  void initTestCase() { fixtures::isolateSettings("NodeLocksTest", dir_.path()); }

  void lockFromAList_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QVariantList>("given");
    QTest::addColumn<QList<double>>("stored");
    const double third = double(1.0f / 3.0f);
    QTest::newRow("normalised") << 0 << QVariantList{2, 0, 2} << QList<double>{0.5, 0, 0.5};
    QTest::newRow("nothing positive: uniform") << 0 << QVariantList{0, -1, kNaN} << QList<double>{third, third, third};
    QTest::newRow("empty list: uniform") << 0 << QVariantList{} << QList<double>{third, third, third};
    QTest::newRow("infinite counts 0") << 0 << QVariantList{std::numeric_limits<double>::infinity(), 1, 1}
                                       << QList<double>{0, 0.5, 0.5};
    QTest::newRow("extra items ignored") << 0 << QVariantList{1, 1, 2, 9, 9} << QList<double>{0.25, 0.25, 0.5};
    QTest::newRow("missing items count 0") << 0 << QVariantList{3} << QList<double>{1, 0, 0};
    QTest::newRow("numbers as text") << 0 << QVariantList{"1", "x", "3"} << QList<double>{0.25, 0, 0.75};
    QTest::newRow("one-action node") << 1 << QVariantList{0.2, 0.8} << QList<double>{1};
    QTest::newRow("two-action node") << 3 << QVariantList{1, 3} << QList<double>{0.25, 0.75};
    // Their sum is past the double's range: the shares still come out.
    QTest::newRow("two at 1e308") << 3 << QVariantList{1e308, 1e308} << QList<double>{0.5, 0.5};
    const double most = std::numeric_limits<double>::max();
    QTest::newRow("the largest doubles") << 0 << QVariantList{most, most / 2, most / 2} << QList<double>{0.5, 0.25, 0.25};
    QTest::newRow("the smallest and a huge one") << 3 << QVariantList{5e-324, 1e308} << QList<double>{0, 1};
  }
  void lockFromAList() {
    QFETCH(int, node);
    QFETCH(QVariantList, given);
    QFETCH(QList<double>, stored);
    auto c = withTree();
    c->setNodeLockProbs(node, "AKs", given);
    const QVariantList locks = c->nodeLocks(node);
    QCOMPARE(locks.size(), 1);  // the stored strategy lists no other hand
    const QVariantMap lock = locks.first().toMap();
    QCOMPARE(lock.value("hand").toString(), QStringLiteral("AKs"));
    QCOMPARE(lock.value("actionIndex").toInt(), -1);
    QCOMPARE(lock.value("actionProb").toDouble(), 1.0);
    QVERIFY2(near(probsOf(lock), stored), qPrintable(show(probsOf(lock))));
  }

  void lockOneAction_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("prob");
    QTest::addColumn<QList<double>>("stored");
    QTest::addColumn<double>("storedProb");
    const double rest = double((1.0f - 0.7f) / 2.0f);
    QTest::newRow("index 1 at 0.7") << 0 << 1 << 0.7 << QList<double>{rest, 0.7, rest} << 0.7;
    QTest::newRow("above 1 clamped") << 0 << 1 << 1.5 << QList<double>{0, 1, 0} << 1.0;
    QTest::newRow("below 0 clamped") << 0 << 2 << -0.5 << QList<double>{0.5, 0.5, 0} << 0.0;
    QTest::newRow("NaN counts 0") << 0 << 0 << kNaN << QList<double>{0, 0.5, 0.5} << 0.0;
    QTest::newRow("negative index: action 0") << 0 << -2 << 0.4 << QList<double>{0.4, 0.3, 0.3} << 0.4;
    QTest::newRow("last action") << 3 << 1 << 0.9 << QList<double>{0.1, 0.9} << 0.9;
    QTest::newRow("one-action node: always 1") << 1 << 0 << 0.1 << QList<double>{1} << 0.1;
    QTest::newRow("one-action node, any index") << 1 << 5 << 0.1 << QList<double>{} << 0.0;
  }
  void lockOneAction() {
    QFETCH(int, node);
    QFETCH(int, index);
    QFETCH(double, prob);
    QFETCH(QList<double>, stored);
    QFETCH(double, storedProb);
    auto c = withTree();
    c->setNodeLock(node, "QQ", index, prob);
    const QVariantList locks = c->nodeLocks(node);
    if (stored.isEmpty()) {  // refused: an index past the node's actions
      QVERIFY(locks.isEmpty());
      return;
    }
    QCOMPARE(locks.size(), 1);
    const QVariantMap lock = locks.first().toMap();
    QCOMPARE(lock.keys(), (QStringList{"actionIndex", "actionProb", "actionProbs", "hand"}));
    QCOMPARE(lock.value("actionIndex").toInt(), index);  // kept as given
    QCOMPARE(lock.value("actionProb").toDouble(), storedProb);
    QVERIFY2(near(probsOf(lock), stored), qPrintable(show(probsOf(lock))));
  }

  void refusedLocks_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("hand");
    QTest::addColumn<int>("index");
    QTest::newRow("negative node") << -1 << "AA" << 0;
    QTest::newRow("empty label") << 0 << "" << 0;
    QTest::newRow("index past the actions") << 0 << "AA" << 3;
    QTest::newRow("terminal node") << 2 << "AA" << 0;
    QTest::newRow("node past the tree") << 5 << "AA" << 0;
    QTest::newRow("not a class: suited pair") << 0 << "AAs" << 0;
    QTest::newRow("not a class: low rank first") << 0 << "KAs" << 0;
    QTest::newRow("not a class: lower case") << 0 << "aks" << 0;
    QTest::newRow("not a class: blanks") << 0 << " AKs" << 0;
    QTest::newRow("not a class: no kind") << 0 << "AK" << 0;
    // Nothing could hold the node's other hands: no half-applied lock.
    QTest::newRow("no strategy of the node") << -2 << "AA" << 0;
  }
  void refusedLocks() {
    QFETCH(int, node);
    QFETCH(QString, hand);
    QFETCH(int, index);
    const bool strategies = node != -2;
    auto c = withTree(strategies);
    if (!strategies) node = 0;
    QCOMPARE(c->nodeLockable(node), strategies && node == 0);
    c->setNodeLock(node, hand, index, 0.5);
    if (index < 3) c->setNodeLockProbs(node, hand, QVariantList{1, 1, 1});
    QVERIFY(c->nodeLockTable().isEmpty());
    QVERIFY(c->nodeLocks(node).isEmpty());
  }

  void editsReplaceOneHandAndClearIsPerNode() {
    auto c = withTree();
    c->setNodeLockProbs(0, "AA", {1, 0, 0});
    c->setNodeLockProbs(0, "KK", {0, 1, 0});
    c->setNodeLock(3, "AA", 1, 1.0);
    c->setNodeLock(0, "AA", 2, 1.0);  // replaces AA at node 0 only
    QVariantMap at0 = locksByHand(*c, 0);
    QCOMPARE(at0.size(), 2);
    QVERIFY(near(probsOf(at0.value("AA").toMap()), {0, 0, 1}));
    QVERIFY(near(probsOf(at0.value("KK").toMap()), {0, 1, 0}));
    QCOMPARE(at0.value("AA").toMap().value("actionIndex").toInt(), 2);

    c->clearNodeLocks(-1);
    QVERIFY(c->nodeLocks(-1).isEmpty());
    QCOMPARE(c->nodeLocks(0).size(), 2);
    c->clearNodeLocks(0);
    QVERIFY(c->nodeLocks(0).isEmpty());
    QCOMPARE(c->nodeLocks(3).size(), 1);
  }

  // The engine receives exactly the table when the request asks for it.
  void tableReachesTheEngineConfiguration() {
    auto c = withTree();
    c->setNodeLock(0, "AKo", 1, 0.7);
    c->setNodeLockProbs(3, "72o", {1, 3});
    const pellion_app::SolveConfig without = c->buildEngineConfigFromUi(fixtures::riverSpot(), false);
    QVERIFY(without.node_locks.empty());
    const pellion_app::SolveConfig with = c->buildEngineConfigFromUi(fixtures::riverSpot(), true);
    QCOMPARE(with.node_locks.size(), std::size_t(2));
    for (const auto& lock : with.node_locks) {
      if (lock.node == 0) {
        QCOMPARE(lock.hand, std::string("AKo"));
        QCOMPARE(lock.action_probs, (std::vector<float>{(1.0f - 0.7f) / 2.0f, 0.7f, (1.0f - 0.7f) / 2.0f}));
      } else {
        QCOMPARE(lock.node, std::uint64_t(3));
        QCOMPARE(lock.hand, std::string("72o"));
        QCOMPARE(lock.action_probs, (std::vector<float>{0.25f, 0.75f}));
      }
      // Every lock travels as a whole list.
      QCOMPARE(lock.action_index, std::int64_t(0));
      QCOMPARE(lock.action_prob, 1.0f);
    }
  }

  void reSolveWithoutAConfiguration() {
    AppController c;
    QSignalSpy status(&c, &AppController::statusTextChanged);
    QSignalSpy running(&c, &AppController::runningChanged);
    c.reSolveWithNodeLocks();
    QCOMPARE(c.statusText(), QStringLiteral("No previous solve config (solve once first)"));
    QCOMPARE(status.count(), 1);
    c.reSolveWithNodeLocks();
    QCOMPARE(status.count(), 1);  // same text: no signal
    QCOMPARE(running.count(), 0);
    QVERIFY(c.lastUiCfg().isEmpty());

    // A project without a stored configuration is no better.
    auto d = withTree();
    d->reSolveWithNodeLocks();
    QCOMPARE(d->statusText(), QStringLiteral("No previous solve config (solve once first)"));
  }

  // The first lock at a live node fixes all 169 classes at their solved strategy; re-solves
  // keep and apply the table; a fresh start drops it.
  void seedingReSolveAndFreshStart() {
    AppController c;
    QVERIFY(fixtures::solve(c, fixtures::riverSpot()));
    // What the matrix shows: the hands' mix weighed by their reach, the plain cells elsewhere.
    QVariantMap solved = c.nodeHandStrategy(0).value("actionProbs").toMap();
    const QVariantMap reached = c.nodeHandStrategyReach169(0, {}).value("actionProbs").toMap();
    QVERIFY(!reached.isEmpty());
    for (auto it = reached.constBegin(); it != reached.constEnd(); ++it) solved.insert(it.key(), it.value());
    QCOMPARE(solved.size(), 169);
    const int actions = c.nodeActions(0).size();
    QCOMPARE(actions, 2);  // check, bet 100%

    // KK never checks from now on.
    c.setNodeLockProbs(0, "KK", {0, 1});
    QVariantMap locks = locksByHand(c, 0);
    QCOMPARE(locks.size(), 169);
    QCOMPARE(QSet<QString>(locks.keyBegin(), locks.keyEnd()), QSet<QString>(solved.keyBegin(), solved.keyEnd()));
    QVERIFY(near(probsOf(locks.value("KK").toMap()), {0, 1}));
    for (auto it = locks.constBegin(); it != locks.constEnd(); ++it) {
      const QVariantMap lock = it.value().toMap();
      QCOMPARE(lock.value("actionIndex").toInt(), -1);
      QCOMPARE(lock.value("actionProb").toDouble(), 1.0);
      const QList<double> p = probsOf(lock);
      QCOMPARE(p.size(), actions);
      QVERIFY(std::abs(p[0] + p[1] - 1.0) < 1e-6);
      if (it.key() == "KK") continue;
      QList<double> want;
      double sum = 0;
      for (const QVariant& v : solved.value(it.key()).toList()) {
        want << std::max(v.toDouble(), 0.0);
        sum += want.back();
      }
      for (double& w : want) w = sum > 0 ? w / sum : 1.0 / actions;
      QVERIFY2(near(p, want), qPrintable(it.key() + " " + show(p) + " vs " + show(want)));
    }
    // A second edit replaces one hand, no re-seeding.
    c.setNodeLock(0, "65s", 0, 1.0);
    locks = locksByHand(c, 0);
    QCOMPARE(locks.size(), 169);
    QVERIFY(near(probsOf(locks.value("65s").toMap()), {1, 0}));
    QVERIFY(near(probsOf(locks.value("KK").toMap()), {0, 1}));

    // Re-solve: the locks stay, the configuration remembers them, the engine obeys them.
    QVERIFY(fixtures::reSolve(c));
    QCOMPARE(c.lastUiCfg().value("apply_node_locks").toBool(), true);
    QCOMPARE(c.nodeLocks(0).size(), 169);
    const QVariantMap after = c.nodeHandStrategy(0).value("actionProbs").toMap();
    QVERIFY2(near({after.value("KK").toList().at(0).toDouble(), after.value("KK").toList().at(1).toDouble()}, {0, 1}),
             qPrintable(show({after.value("KK").toList().at(0).toDouble(), after.value("KK").toList().at(1).toDouble()})));
    QVERIFY(near({after.value("65s").toList().at(0).toDouble(), after.value("65s").toList().at(1).toDouble()}, {1, 0}));
    // And again: the stored configuration still carries the flag.
    QVERIFY(fixtures::reSolve(c));
    QCOMPARE(c.nodeLocks(0).size(), 169);

    // A start from the interface (no flag) discards every lock.
    QVERIFY(fixtures::solve(c, fixtures::riverSpot()));
    QVERIFY(c.nodeLockTable().isEmpty());
    // The next first lock seeds again from the new live strategy.
    c.setNodeLock(0, "KK", 0, 1.0);
    QCOMPARE(c.nodeLocks(0).size(), 169);
    c.clearResults();
    QVERIFY(c.nodeLockTable().isEmpty());
  }

  // The first lock at a node holds every other class as the matrix shows it there: weighed by the
  // hands' reach where it weighs them, plainly elsewhere. Where every class is one hand or all its
  // hands play alike the two readings agree; with mixed classes the plain rows differ by up to
  // half an action once a bet has been made, and seeding from them would change cells the user
  // never touched.
  void firstLockSeedsWhatTheMatrixShows_data() {
    QTest::addColumn<QVariantMap>("spot");
    QTest::addColumn<QStringList>("lines");  // each node locked, as the actions that lead to it
    QTest::addColumn<bool>("classesDiffer");  // the plain rows differ from the shown ones there
    QTest::newRow("every class uniform, OOP and IP") << fixtures::riverSpot() << QStringList{"", "Check"} << false;
    QVariantMap mixed = fixtures::riverSpot();
    mixed.insert("board", "Ks9s4c7d2s");
    mixed.insert("oop_range", "KK,99,AsQs,AhQh,AdQd,AcQc,AsJh,AhJh,QJs,T8s,65s,A5s");
    mixed.insert("ip_range", "QQ,TT,AKs,AKo,KQs,JTs,87s");
    QTest::newRow("mixed classes, OOP facing the bet and IP facing the raise")
        << mixed << QStringList{"Check / Bet 100%", "Check / Bet 100% / Raise 140%"} << true;
  }
  void firstLockSeedsWhatTheMatrixShows() {
    QFETCH(QVariantMap, spot);
    QFETCH(QStringList, lines);
    QFETCH(bool, classesDiffer);
    AppController c;
    QVERIFY(fixtures::solve(c, spot));
    for (const QString& line : lines) {
      int node = 0;
      for (const QString& step : line.split(" / ", Qt::SkipEmptyParts)) {
        QStringList names;
        int next = -1;
        for (const QVariant& a : c.nodeActions(node)) {
          names << a.toMap().value("name").toString();
          if (names.last() == step) next = a.toMap().value("childIndex").toInt();
        }
        QVERIFY2(next > 0, qPrintable(step + " is not one of " + names.join(", ")));
        node = next;
      }
      QVERIFY(c.nodeLockable(node));
      const int actions = c.nodeActions(node).size();
      const QVariantMap plain = c.nodeHandStrategy(node).value("actionProbs").toMap();
      QVariantMap shown = plain;
      const QVariantMap reached = c.nodeHandStrategyReach169(node, {}).value("actionProbs").toMap();
      for (auto it = reached.constBegin(); it != reached.constEnd(); ++it) shown.insert(it.key(), it.value());
      QCOMPARE(shown.size(), 169);
      double widest = 0;
      for (auto it = reached.constBegin(); it != reached.constEnd(); ++it) {
        const QVariantList a = it->toList(), b = plain.value(it.key()).toList();
        for (qsizetype k = 0; k < a.size() && k < b.size(); ++k) widest = std::max(widest, std::abs(a[k].toDouble() - b[k].toDouble()));
      }
      QVERIFY2((widest > 0.1) == classesDiffer, qPrintable(QStringLiteral("%1: widest gap %2").arg(line).arg(widest)));

      // A hand outside both ranges, so every class of the ranges is seeded.
      QList<double> painted(actions, 0.0);
      painted[0] = 1.0;
      c.setNodeLockProbs(node, "32o", QVariantList(painted.begin(), painted.end()));
      const QVariantMap locks = locksByHand(c, node);
      QCOMPARE(locks.size(), 169);
      QVERIFY(near(probsOf(locks.value("32o").toMap()), painted));
      for (auto it = shown.constBegin(); it != shown.constEnd(); ++it) {
        if (it.key() == "32o") continue;
        QList<double> want;
        double sum = 0;
        for (const QVariant& v : it->toList()) {
          want << std::max(v.toDouble(), 0.0);
          sum += want.back();
        }
        for (double& w : want) w = sum > 0 ? w / sum : 1.0 / actions;
        const QList<double> got = probsOf(locks.value(it.key()).toMap());
        QVERIFY2(near(got, want), qPrintable(QStringLiteral("%1, %2: %3 vs %4").arg(line, it.key(), show(got), show(want))));
      }
    }
  }

  // The revision moves once with each edit that changes what a save writes, and not with an
  // edit that changes nothing: the same lock again, one refused, a node cleared that has none.
  void editsMoveTheRevision() {
    auto c = withTree();
    QSignalSpy moved(c.get(), &AppController::nodeLocksRevisionChanged);
    struct Edit {
      const char* what;
      std::function<void(AppController&)> run;
      bool changes;
    };
    const QList<Edit> edits{
        {"a first lock", [](AppController& a) { a.setNodeLockProbs(0, "AA", {1, 0, 0}); }, true},
        {"the same lock again", [](AppController& a) { a.setNodeLockProbs(0, "AA", {1, 0, 0}); }, false},
        {"the same lock, scaled", [](AppController& a) { a.setNodeLockProbs(0, "AA", {2, 0, 0}); }, false},
        {"the same lock as one action", [](AppController& a) { a.setNodeLock(0, "AA", 0, 1.0); }, false},
        {"another mix", [](AppController& a) { a.setNodeLock(0, "AA", 0, 0.5); }, true},
        {"another hand", [](AppController& a) { a.setNodeLockProbs(0, "KK", {0, 1, 0}); }, true},
        {"a label that is no hand", [](AppController& a) { a.setNodeLockProbs(0, "ZZ", {0, 1, 0}); }, false},
        {"a node past the tree", [](AppController& a) { a.setNodeLockProbs(7, "AA", {1}); }, false},
        {"an action past the node's", [](AppController& a) { a.setNodeLock(0, "QQ", 3, 1.0); }, false},
        {"the node cleared", [](AppController& a) { a.clearNodeLocks(0); }, true},
        {"cleared again", [](AppController& a) { a.clearNodeLocks(0); }, false},
        {"no node", [](AppController& a) { a.clearNodeLocks(-1); }, false},
    };
    for (const Edit& edit : edits) {
      const int before = c->nodeLocksRevision();
      const qsizetype signals_before = moved.count();
      edit.run(*c);
      QVERIFY2((c->nodeLocksRevision() != before) == edit.changes, edit.what);
      QCOMPARE(moved.count() - signals_before, edit.changes ? 1 : 0);
    }

    // On a live solve the first lock also fixes the other 168 classes: a change even when the
    // painted hand keeps its solved strategy.
    AppController live;
    QVERIFY(fixtures::solve(live, fixtures::riverSpot()));
    const int before = live.nodeLocksRevision();
    live.setNodeLockProbs(0, "KK", live.nodeHandStrategy(0).value("actionProbs").toMap().value("KK").toList());
    QCOMPARE(live.nodeLocks(0).size(), 169);
    QVERIFY(live.nodeLocksRevision() != before);
  }

  // The same first paint on the same results, live and opened from their file: the same table,
  // entry by entry, and the same re-solve.
  void openedResultsSeedAsTheLiveOnes() {
    AppController live;
    QVERIFY(fixtures::solve(live, fixtures::riverSpot()));
    (void)live.nodeHandStrategy(0);
    (void)live.nodeHandCombos(0);
    const QString path = dir_.filePath("seeded.varnholtproj");
    QVERIFY(live.saveProject(QUrl::fromLocalFile(path), QVariantMap{{"boardText", "Ks9h4c7d2s"}}));
    AppController opened;
    QVERIFY(opened.loadProject(QUrl::fromLocalFile(path)).value("ok").toBool());
    QVERIFY(opened.nodeLockable(0));
    // IP's node after the check was never looked at, so the file does not hold it: no lock there.
    const int afterCheck = opened.nodeActions(0).first().toMap().value("childIndex").toInt();
    QCOMPARE(opened.nodeMeta(afterCheck).value("nodeType").toString(), QStringLiteral("decision"));
    QVERIFY(live.nodeLockable(afterCheck));
    QVERIFY(!opened.nodeLockable(afterCheck));
    opened.setNodeLockProbs(afterCheck, "QQ", {1, 0});
    QVERIFY(opened.nodeLocks(afterCheck).isEmpty());

    for (AppController* c : {&live, &opened}) c->setNodeLockProbs(0, "KK", {0.8, 0.2});
    const QVariantMap a = locksByHand(live, 0);
    const QVariantMap b = locksByHand(opened, 0);
    QCOMPARE(a.size(), 169);
    QCOMPARE(QSet<QString>(b.keyBegin(), b.keyEnd()), QSet<QString>(a.keyBegin(), a.keyEnd()));
    for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
      const QList<double> x = probsOf(it.value().toMap()), y = probsOf(b.value(it.key()).toMap());
      QVERIFY2(near(x, y), qPrintable(it.key() + " " + show(x) + " vs " + show(y)));
    }
    QCOMPARE(opened.nodeLocksDigest(), live.nodeLocksDigest());

    QVERIFY(fixtures::reSolve(live));
    QVERIFY(fixtures::reSolve(opened));
    const QVariantMap x = live.nodeHandStrategy(0).value("actionProbs").toMap();
    const QVariantMap y = opened.nodeHandStrategy(0).value("actionProbs").toMap();
    for (auto it = x.constBegin(); it != x.constEnd(); ++it) {
      const QVariantList p = it->toList(), q = y.value(it.key()).toList();
      QCOMPARE(q.size(), p.size());
      for (qsizetype k = 0; k < p.size(); ++k) {
        QVERIFY2(std::abs(p[k].toDouble() - q[k].toDouble()) < 1e-3, qPrintable(it.key()));
      }
    }
  }

  // The digest stands for what a save writes: equal tables give equal digests however they were
  // reached, none is empty.
  void digestFollowsTheTable() {
    auto c = withTree();
    QCOMPARE(c->nodeLocksDigest(), QString());
    c->setNodeLockProbs(0, "AA", {1, 0, 0});
    const QString one = c->nodeLocksDigest();
    QVERIFY(!one.isEmpty());
    c->setNodeLock(0, "AA", 1, 1.0);
    QVERIFY(c->nodeLocksDigest() != one);
    c->setNodeLock(0, "AA", 0, 1.0);
    QCOMPARE(c->nodeLocksDigest(), one);
    c->setNodeLockProbs(3, "72o", {1, 3});
    QVERIFY(c->nodeLocksDigest() != one);
    c->clearNodeLocks(3);
    QCOMPARE(c->nodeLocksDigest(), one);
    c->clearNodeLocks(0);
    QCOMPARE(c->nodeLocksDigest(), QString());

    // Saved and opened again: the same digest, and the file's one lock at a node stays alone.
    c->setNodeLockProbs(0, "AA", {1, 0, 0});
    const QString path = dir_.filePath("digest.varnholtproj");
    QVERIFY(c->saveProject(QUrl::fromLocalFile(path), QVariantMap{{"boardText", "Ks9h4c7d2s"}}));
    AppController opened;
    QSignalSpy moved(&opened, &AppController::nodeLocksRevisionChanged);
    QVERIFY(opened.loadProject(QUrl::fromLocalFile(path)).value("ok").toBool());
    QVERIFY(moved.count() > 0);
    QCOMPARE(opened.nodeLocksDigest(), one);
    QCOMPARE(opened.nodeLocks(0).size(), 1);
  }

  void reSolveDuringASolveChangesNothing() {
    AppController c;
    c.startSolveWithConfig(fixtures::endlessFlopSpot());
    QVERIFY(c.running());
    QSignalSpy status(&c, &AppController::statusTextChanged);
    const QVariantMap cfg = c.lastUiCfg();
    (void)QTest::qWaitFor([&c] { return c.statusText().startsWith("Iter "); }, 60000);
    const QString before = c.statusText();
    status.clear();
    c.reSolveWithNodeLocks();
    QVERIFY(!c.lastUiCfg().contains("apply_node_locks"));
    QCOMPARE(c.lastUiCfg(), cfg);
    QCOMPARE(status.count(), 0);
    QCOMPARE(c.statusText(), before);
    c.cancelSolve();
    (void)QTest::qWaitFor([&c] { return !c.running(); }, 60000);
  }
};

QTEST_GUILESS_MAIN(NodeLocksTest)
#include "node_locks_test.moc"
