// An opened project says which nodes it holds, and one re-solve brings back every node with the
// figures the file was saved with (the solver is deterministic).
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "desktop/app_controller.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/settings_sandbox.hpp"

namespace {

int childOf(const AppController& c, int node, int action) {
  return c.nodeActions(node).value(action).toMap().value("childIndex").toInt();
}

// What the results page asks at a node it shows.
void study(const AppController& c, int node) {
  (void)c.nodeHandStrategy(node);
  (void)c.nodeActionStats(node);
  (void)c.nodeHandCombos(node);
  (void)c.nodeHandBuckets(node);
}

}  // namespace

class OpenedProjectTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void initTestCase() { fixtures::isolateSettings("OpenedProjectTest", dir_.path()); }

  void reSolveBringsBackTheSavedFigures() {
    AppController solved;
    QVERIFY(fixtures::solve(solved, fixtures::riverSpot()));
    const int afterCheck = childOf(solved, 0, 0);
    const int facingBet = childOf(solved, 0, 1);
    QCOMPARE(solved.nodeMeta(facingBet).value("nodeType").toString(), QStringLiteral("decision"));
    study(solved, 0);
    study(solved, afterCheck);
    // A live solve answers every node, and is no opened project.
    QVERIFY(solved.nodeIsStored(facingBet));
    QCOMPARE(solved.openedProjectName(), QString());
    QCOMPARE(solved.storedNodeCount(), 0);
    const QString file = dir_.filePath("studied.varnholtproj");
    QVERIFY(solved.saveProject(QUrl::fromLocalFile(file), QVariantMap{{"boardText", "Ks9h4c7d2s"}}));

    AppController opened;
    QVERIFY(opened.loadProject(QUrl::fromLocalFile(file)).value("ok").toBool());
    QCOMPARE(opened.openedProjectName(), QStringLiteral("studied.varnholtproj"));
    QCOMPARE(opened.storedNodeCount(), 2);
    QVERIFY(opened.nodeIsStored(0));
    QVERIFY(opened.nodeIsStored(afterCheck));
    QVERIFY(!opened.nodeIsStored(facingBet));
    QVERIFY(!opened.nodeIsStored(-1));
    QVERIFY(!opened.nodeIsStored(opened.treeNodeCount()));
    QVERIFY(opened.nodeHandStrategy(facingBet).isEmpty());

    // The set-up page edited since and a start refused: the re-solve still solves the opened spot.
    QVariantMap edited = fixtures::riverSpot();
    edited.insert("board", "Ks9h");
    opened.startSolveWithConfig(edited);
    QCOMPARE(opened.statusText(), QStringLiteral("Not ready: enter a valid board first"));
    QVERIFY(fixtures::reSolve(opened));
    QCOMPARE(opened.solvedConfig().value("board").toString(), QStringLiteral("Ks9h4c7d2s"));
    QCOMPARE(opened.openedProjectName(), QString());
    QCOMPARE(opened.storedNodeCount(), 0);
    QVERIFY(opened.nodeIsStored(facingBet));

    // The root figures and the studied node's figures as saved; the node never studied as the
    // first solve has it.
    QCOMPARE(opened.resultIterations(), solved.resultIterations());
    QCOMPARE(opened.resultStartingPot(), solved.resultStartingPot());
    QCOMPARE(opened.resultEvOop(), solved.resultEvOop());
    QCOMPARE(opened.resultEvIp(), solved.resultEvIp());
    QCOMPARE(opened.resultExploitability(), solved.resultExploitability());
    QVERIFY_SAME(opened.rootActions(), solved.rootActions());
    for (int node : {0, afterCheck, facingBet}) {
      QVERIFY_SAME(opened.nodeHandStrategy(node), solved.nodeHandStrategy(node));
      QVERIFY_SAME(opened.nodeActionStats(node), solved.nodeActionStats(node));
      QVERIFY_SAME(opened.nodeHandCombos(node), solved.nodeHandCombos(node));
      QVERIFY_SAME(opened.nodeHandBuckets(node), solved.nodeHandBuckets(node));
    }
  }

  // Practice deals every hand at the root: a saved project holds both seats' hands there as the
  // live solve gives them; at another node only what was asked before the save.
  void aSavedProjectHoldsTheRootsHands() {
    AppController solved;
    QVERIFY(fixtures::solve(solved, fixtures::riverSpot()));
    const QString file = dir_.filePath("hands.varnholtproj");
    QVERIFY(solved.saveProject(QUrl::fromLocalFile(file), QVariantMap{{"boardText", "Ks9h4c7d2s"}}));

    AppController opened;
    QVERIFY(opened.loadProject(QUrl::fromLocalFile(file)).value("ok").toBool());
    for (const char* seat : {"OOP", "IP"}) {
      const QVariantList live = solved.nodeSeatHandCombos(0, seat);
      QVERIFY(!live.isEmpty());
      QVERIFY_SAME(opened.nodeSeatHandCombos(0, seat), live);
      QVERIFY(opened.nodeSeatHandCombos(childOf(opened, 0, 0), seat).isEmpty());
    }
  }
};

QTEST_GUILESS_MAIN(OpenedProjectTest)
#include "opened_project_test.moc"
