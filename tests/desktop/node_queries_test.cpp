// Node queries over a real small river solve (OOP: KK or 65s, IP: QQ on Ks9h4c7d2s), their
// caches, the fallbacks after a project load, the background distributions and the
// reach-weighted strategy on hand-written combos.
//
// Facts used as oracles: with the king of spades on the board OOP holds 3 KK combos and 4 65s
// combos, IP 6 QQ combos; on the river KK wins every showdown against QQ and 65s none; the
// seats' EVs share the pot when there is no rake; no EV can exceed pot plus stack.
#include <QtTest>
#include <limits>

#include "desktop/app_controller.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/settings_sandbox.hpp"

namespace {

// Translates every hand-bucket name into upper case.
class ShoutingTranslator : public QTranslator {
 public:
  // A null QString means "not translated here", so Qt goes on to the next translator and at last
  // to the source text. Contexts other than HandBuckets therefore read as if this translator were
  // absent.
  QString translate(const char* context, const char* source, const char*, int) const override {
    return qstrcmp(context, "HandBuckets") == 0 ? QString::fromUtf8(source).toUpper() : QString();
  }
  // A QTranslator without a loaded file reports itself empty, and
  // QCoreApplication::installTranslator returns false for an empty one. The override lets the
  // QVERIFY around the install call pass.
  bool isEmpty() const override { return false; }
};

// True when two copies share one container (a cache hit hands out the cached value itself).
bool sameData(const QVariantList& a, const QVariantList& b) { return !a.isEmpty() && a.constData() == b.constData(); }
// A map has no constData(), so the address of its first value stands in for the container.
// Implicitly shared copies point at the same node, and constBegin() does not detach them. Two
// empty maps count as different, so an empty answer cannot pass for a cache hit.
bool sameData(const QVariantMap& a, const QVariantMap& b) {
  return !a.isEmpty() && &a.constBegin().value() == &b.constBegin().value();
}

// Builds a combo in the shape of a project file's handCombosByNode rows. The EV figures are
// fillers; tests vary the cards, weight, probabilities and bucket tags.
QVariantMap comboEntry(const QVariantMap& hand, const QString& c1, const QString& c2, double weight,
                       const QVariantList& probs, const QStringList& tags = {}) {
  QVariantMap out{{"c1", c1}, {"c2", c2}, {"weight", weight}, {"ev", 1.0},
                  {"actionEvs", QVariantList{1.0, 2.0}}, {"buckets", tags}, {"actionProbs", probs}};
  // Inserted last, so a key given in `hand` replaces the default of the same name. An empty map
  // leaves the defaults as they are.
  for (auto it = hand.constBegin(); it != hand.constEnd(); ++it) out.insert(it.key(), it.value());
  return out;
}

// An entry that is no number becomes 0.0 instead of being dropped, so the result keeps the length
// and the action order of the list.
QList<double> numbers(const QVariant& list) {
  QList<double> out;
  for (const QVariant& v : list.toList()) out << v.toDouble();
  return out;
}

}  // namespace

// QtTest runs the private slots in the order they are declared, with initTestCase first. Slots
// that only query or save share live_, so answers cached by one slot are still there for later
// ones. Slots that clear results, load a file or publish another tree build their own controller
// and leave live_ as it was.
class NodeQueriesTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // Declared after dir_, so it is destroyed first and the temporary directory outlives the
  // controller.
  std::unique_ptr<AppController> live_;  // solved once for the whole program
  // Index of the first terminal node in the tree, or -1 until initTestCase has found one.
  int terminal_ = -1;

  // First combo entry of the root list holding both cards.
  static QVariantMap rootCombo(const QVariantList& combos, const QString& a, const QString& b) {
    for (const QVariant& v : combos) {
      const QVariantMap m = v.toMap();
      // Comparing sets makes the order of the two cards irrelevant, but the texts must match
      // exactly: "Kc" is found, "kc" is not.
      const QSet<QString> cards{m.value("c1").toString(), m.value("c2").toString()};
      if (cards == QSet<QString>{a, b}) return m;
    }
    // An empty map means the pocket is not in the list; callers check for that before reading
    // figures from it.
    return {};
  }

 private slots:
  void initTestCase() {
    // Comes before the first AppController is built, so nothing a controller does with settings
    // can run ahead of this call.
    fixtures::isolateSettings("NodeQueriesTest", dir_.path());
    live_ = std::make_unique<AppController>();
    // A failed check in initTestCase makes QtTest skip the remaining test functions, so the slots
    // below can take a finished solve for granted.
    QVERIFY(fixtures::solve(*live_, fixtures::riverSpot()));
    for (int i = 0; i < live_->treeNodeCount(); ++i) {
      if (live_->nodeMeta(i).value("nodeType").toString() == "terminal") {
        terminal_ = i;
        break;
      }
    }
    // Rejects both -1 (no terminal found) and 0, since the root has to be a decision node for the
    // tests below.
    QVERIFY(terminal_ > 0);
  }

  void handStrategyAtTheRoot() {
    const QVariantMap s = live_->nodeHandStrategy(0);
    // QVariantMap keeps its keys sorted, so the expected list is alphabetical. Comparing the whole
    // list also catches a key added by accident.
    QCOMPARE(s.keys(), (QStringList{"actionNames", "actionProbs", "actionTypeList", "dominantActionTypes", "weights"}));
    QStringList names, types;
    for (const QVariant& a : live_->nodeActions(0)) {
      names << a.toMap().value("name").toString();
      types << a.toMap().value("actionType").toString();
    }
    QCOMPARE(s.value("actionNames").toStringList(), names);
    QCOMPARE(s.value("actionTypeList").toStringList(), types);
    // 169 is the full grid of starting hands: 13 pairs, 78 suited and 78 offsuit classes. Classes
    // outside the range are present too, with weight 0.
    QCOMPARE(s.value("weights").toMap().size(), 169);
    QCOMPARE(s.value("dominantActionTypes").toMap().size(), 169);
    const QVariantMap probs = s.value("actionProbs").toMap();
    QCOMPARE(probs.size(), 169);
    for (const QString& label : QStringList{"KK", "65s"}) {
      const QList<double> p = numbers(probs.value(label));
      QCOMPARE(p.size(), 2);
      // Two actions, so the two probabilities must make up the whole strategy; the margin allows
      // for rounding in the solver's figures.
      QVERIFY(std::abs(p[0] + p[1] - 1.0) < 1e-4);
      QVERIFY(s.value("weights").toMap().value(label).toDouble() > 0);
    }
    // AA is not in OOP's range. Together with the size check above this shows that an absent hand
    // has an entry of zero weight, not a missing one.
    QCOMPARE(s.value("weights").toMap().value("AA").toDouble(), 0.0);
    // Cached: the second call hands out the same container.
    QVERIFY(sameData(live_->nodeHandStrategy(0), s));
  }

  // The stored tree and the engine disagree on the node's actions: no type can be trusted.
  void actionTypesWhenTheStoredTreeDisagrees() {
    // Uses its own controller because the test replaces the stored tree, which would spoil live_
    // for the other slots.
    AppController c;
    QVERIFY(fixtures::solve(c, fixtures::riverSpot()));
    int deeper = -1;  // a decision node past the two stored below
    // Starts at 2 because the replacement tree holds only nodes 0 and 1. The index found here is
    // then known to the engine but lies past the stored tree.
    for (int i = 2; i < c.treeNodeCount() && deeper < 0; ++i) {
      if (c.nodeMeta(i).value("nodeType") == "decision") deeper = i;
    }
    QVERIFY(deeper >= 2);
    pellion_app::SolveSnapshot snap;
    snap.ok = true;
    snap.board = "Ks9h4c7d2s";
    pellion_app::SnapshotNodeMeta node;
    node.node_type = pellion_app::SnapshotNodeType::Decision;
    node.player = pellion_app::SnapshotSeat::OOP;
    // Three actions against the two the real game has at the root, so types cannot be matched to
    // names by position. The label indices come from this snapshot's own table, and the
    // frequencies 0.5, 0.25 and 0.25 add up to 1.
    const pellion_app::SnapshotNodeAction actions[] = {{snap.label_index("Check", "check"), 0.5f, 1},
                                                       {snap.label_index("Bet 50%", "bet"), 0.25f, 2},
                                                       {snap.label_index("All-in", "allin"), 0.25f, 3}};
    // Appending the same node twice gives a tree of exactly two nodes, the count that the loop
    // below waits for.
    snap.append_node(node, actions);
    snap.append_node(node, actions);
    // Publish it as the current solve's result (the engine keeps the real two-action game).
    for (std::uint64_t serial = 0; serial < 8 && c.treeNodeCount() != 2; ++serial) {
      // The test does not know the serial of the current solve, so it tries 0 to 7 in turn. The
      // loop ends as soon as the node count of 2 shows that the snapshot was taken.
      c.applySolveProgress(serial, 1.0, "Done", std::make_shared<const pellion_app::SolveSnapshot>(snap));
    }
    QCOMPARE(c.treeNodeCount(), 2);
    const QVariantMap s = c.nodeHandStrategy(0);
    // The names still number two, so they come from the engine and not from the three stored
    // actions. Every type is "none" instead of a guess such as "check" for the first.
    QCOMPARE(s.value("actionNames").toList().size(), 2);
    QCOMPARE(s.value("actionTypeList").toStringList(), (QStringList{"none", "none"}));
    // Past the stored tree as well.
    const QVariantMap past = c.nodeHandStrategy(deeper);
    // The expected list is as long as the names at that node, whatever their number. The check
    // after it makes sure that this is not a comparison of two empty lists.
    QCOMPARE(past.value("actionTypeList").toStringList(),
             QStringList(past.value("actionNames").toList().size(), QStringLiteral("none")));
    QVERIFY(!past.value("actionNames").toList().isEmpty());
  }

  void combosAtTheRoot() {
    const QVariantList combos = live_->nodeHandCombos(0);
    QCOMPARE(combos.size(), 7);  // 3 KK (Ks on board) + 4 65s
    int kings = 0;
    for (const QVariant& v : combos) {
      const QVariantMap m = v.toMap();
      QCOMPARE(m.keys(), (QStringList{"actionEvs", "actionProbs", "buckets", "c1", "c2", "ev", "weight"}));
      QVERIFY(QRegularExpression("^[2-9TJQKA][cdhs]$").match(m.value("c1").toString()).hasMatch());
      // startsWith gives a bool, which adds 1 for each combo whose first card is a king. No 65s
      // combo has one, so the sum is the number of KK combos.
      kings += m.value("c1").toString().startsWith('K');
      const QList<double> p = numbers(m.value("actionProbs"));
      const QList<double> evs = numbers(m.value("actionEvs"));
      QCOMPARE(p.size(), 2);
      QCOMPARE(evs.size(), 2);
      QVERIFY(std::abs(p[0] + p[1] - 1.0) < 1e-4);
      // In chips: nobody wins more than pot plus stack or loses more than the stack.
      for (double ev : evs) QVERIFY2(ev <= 1100.0 && ev >= -1000.0, qPrintable(QString::number(ev)));
      // The combo's EV is its strategy's mix of its action EVs.
      const double mixed = p[0] * evs[0] + p[1] * evs[1];
      // The margin has an absolute and a relative part, because the EV and the action EVs are
      // rounded separately. For a mixed EV of 200 it is 0.05 + 0.2 = 0.25 chips; near 0 the 0.05
      // keeps it from vanishing.
      QVERIFY2(std::abs(m.value("ev").toDouble() - mixed) < 0.05 + 1e-3 * std::abs(mixed),
               qPrintable(QStringLiteral("%1 vs %2").arg(m.value("ev").toDouble()).arg(mixed)));
    }
    QCOMPARE(kings, 3);
    QVERIFY(sameData(live_->nodeHandCombos(0), combos));
  }

  void bucketsAndTheirDisplayNames() {
    const QVariantList buckets = live_->nodeHandBuckets(0);
    QVERIFY(!buckets.isEmpty());
    QVariantMap set;
    for (const QVariant& v : buckets) {
      const QVariantMap m = v.toMap();
      QCOMPARE(m.value("displayName").toString(), m.value("name").toString());  // no translation installed
      if (m.value("name") == "set") set = m;
    }
    // With the Ks on the board the pairs from Kc, Kd and Kh make a set, and there are three of
    // them. A missing "set" bucket would leave the map empty and read as 0.
    QCOMPARE(set.value("combos").toDouble(), 3.0);  // KK

    ShoutingTranslator shouting;
    QVERIFY(QCoreApplication::installTranslator(&shouting));
    // The buckets of this node have already been asked for under no translation. A display name
    // stored along with them would still be in lower case here, so this shows that it follows the
    // translator now installed.
    for (const QVariant& v : live_->nodeHandBuckets(0)) {
      const QVariantMap m = v.toMap();
      QCOMPARE(m.value("displayName").toString(), m.value("name").toString().toUpper());
      // Guards the comparison above: a name already in upper case would match with or without a
      // translator. It also shows that `name`, the untranslated key, is left alone.
      QVERIFY(m.value("name").toString() != m.value("name").toString().toUpper());
    }
    // Takes the translator out before asking again, so the plain names must return without a new
    // solve. If a check above leaves the slot early, the QTranslator destructor uninstalls it.
    QCoreApplication::removeTranslator(&shouting);
    QCOMPARE(live_->nodeHandBuckets(0).first().toMap().value("displayName"),
             live_->nodeHandBuckets(0).first().toMap().value("name"));
  }

  void actionStatsAtTheRoot() {
    const QVariantList stats = live_->nodeActionStats(0);
    QCOMPARE(stats.size(), 2);
    double frequency = 0, combos = 0, weighted_ev = 0;
    for (const QVariant& v : stats) {
      const QVariantMap m = v.toMap();
      QCOMPARE(m.keys(), (QStringList{"actionType", "combos", "equity", "ev", "frequency", "name"}));
      frequency += m.value("frequency").toDouble();
      combos += m.value("combos").toDouble();
      // Sums EV times combos so that dividing by the total below gives a weighted mean. A NaN EV
      // would spoil the sum, so the spot needs some hand taking each of the two actions.
      weighted_ev += m.value("combos").toDouble() * m.value("ev").toDouble();
      const double equity = m.value("equity").toDouble();
      // An action without an equity shows NaN, which has to be let through explicitly because
      // every range comparison with NaN is false.
      QVERIFY(std::isnan(equity) || (equity >= 0 && equity <= 1));
      QVERIFY(std::abs(m.value("ev").toDouble()) <= 1100.0);
    }
    QVERIFY(std::abs(frequency - 1.0) < 1e-4);
    // Each combo is spread over the actions by its probabilities, so the parts add up to the 3 KK
    // and 4 65s combos again.
    QVERIFY(std::abs(combos - 7.0) < 1e-6);
    // The actions' EVs, weighted by their combos, make the seat's EV at the node.
    const double node_ev = live_->nodeEv(0, "OOP");
    QVERIFY2(std::abs(weighted_ev / combos - node_ev) < 0.05,
             qPrintable(QStringLiteral("%1 vs %2").arg(weighted_ev / combos).arg(node_ev)));
    QVERIFY(sameData(live_->nodeActionStats(0), stats));
  }

  void unanswerableNodesAreNotCached() {
    // One index before the tree, one where nobody acts, and one past the end. The four cached
    // queries and the reach-weighted one must answer each with an empty container.
    for (int node : {-1, terminal_, live_->treeNodeCount() + 3}) {
      QVERIFY(live_->nodeHandStrategy(node).isEmpty());
      QVERIFY(live_->nodeHandCombos(node).isEmpty());
      QVERIFY(live_->nodeHandBuckets(node).isEmpty());
      QVERIFY(live_->nodeActionStats(node).isEmpty());
      QVERIFY(live_->nodeHandStrategyReach169(node, "").isEmpty());
    }
    QVERIFY(live_->nodeMeta(-1).isEmpty());
    QVERIFY(live_->nodeActions(-1).isEmpty());
    QVERIFY(live_->nodeMeta(live_->treeNodeCount()).isEmpty());
    // The last valid index still answers, which together with the line above pins the upper bound
    // exactly at treeNodeCount().
    QVERIFY(!live_->nodeMeta(live_->treeNodeCount() - 1).isEmpty());
    // What a save writes is exactly what the caches hold: no entry for those nodes.
    const QString file = dir_.filePath("cache-probe.json");
    QVERIFY(live_->saveProject(QUrl::fromLocalFile(file), {}));
    const QJsonObject caches = fixtures::readJson(file).value("nodeCaches").toObject();
    QCOMPARE(caches.size(), 5);
    for (const QString& key : caches.keys()) {
      for (const QJsonValue& entry : caches.value(key).toArray()) {
        // The default of -99 makes an entry without a nodeIndex fail the range check below instead
        // of passing as node 0.
        const int node = entry.toObject().value("nodeIndex").toInt(-99);
        QVERIFY2(node >= 0 && node != terminal_ && node < live_->treeNodeCount(), qPrintable(key));
      }
    }
  }

  void nodeEvSeats_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("expect");  // "oop", "ip" or "nan"
    // The rows show the rule for seat names: blanks and newlines around them and letter case do
    // not matter, but a blank inside, an empty text or any other word gives NaN instead of a
    // default seat.
    QTest::newRow("OOP") << 0 << "OOP" << "oop";
    QTest::newRow("lower case, blanks") << 0 << " ip " << "ip";
    QTest::newRow("oop with newline") << 0 << "oop\n" << "oop";
    QTest::newRow("other text") << 0 << "BTN" << "nan";
    QTest::newRow("empty") << 0 << "" << "nan";
    QTest::newRow("inner blank") << 0 << "I P" << "nan";
    QTest::newRow("negative node") << -1 << "OOP" << "nan";
    QTest::newRow("past the tree") << 100000 << "OOP" << "nan";
  }
  void nodeEvSeats() {
    QFETCH(int, node);
    QFETCH(QString, player);
    QFETCH(QString, expect);
    const double ev = live_->nodeEv(node, player);
    if (expect == "nan") {
      QVERIFY(std::isnan(ev));
      return;
    }
    const double oop = live_->nodeEv(0, "OOP");
    const double ip = live_->nodeEv(0, "IP");
    // The two EVs must differ, or the comparison below could not tell which seat was answered.
    QVERIFY(std::isfinite(oop) && std::isfinite(ip) && oop != ip);
    QCOMPARE(ev, expect == "oop" ? oop : ip);
  }

  // In chips: the seats' EVs at the root share the pot (no rake, nothing else to win), and
  // each differs from the published net root EV by the seat's half of the pot.
  void rootEvsShareThePot() {
    const double oop = live_->nodeEv(0, "OOP");
    const double ip = live_->nodeEv(0, "IP");
    // Example: if OOP's EV is 70 of a 100-chip pot, IP's must be 30. The margin of 0.05 chips
    // absorbs rounding.
    QVERIFY2(std::abs(oop + ip - live_->resultStartingPot()) < 0.05, qPrintable(QStringLiteral("%1 + %2").arg(oop).arg(ip)));
    // The starting pot is 100 chips, so OOP's half is 50: an EV of 70 at the root goes with a
    // published net EV of 20.
    QVERIFY(std::abs(oop - live_->resultEvOop() - 50.0) < 0.05);
    QVERIFY(std::isfinite(live_->nodeEv(terminal_, "IP")));  // answers at any kind of node
  }

  void pocketActionEvs_data() {
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("c1");
    QTest::addColumn<QString>("c2");
    QTest::addColumn<bool>("answered");
    // The first two rows ask for the same pocket in different spellings and must give the same
    // figures. The others are refused for unreadable cards, a repeated card, a pocket outside the
    // range or a card already on the board.
    QTest::newRow("KdKc") << "OOP" << "Kd" << "Kc" << true;
    QTest::newRow("letter case of the cards") << "oop" << "kD" << "KC" << true;
    QTest::newRow("not a card") << "OOP" << "Xx" << "Kc" << false;
    QTest::newRow("bad suit") << "OOP" << "Kd" << "Kz" << false;
    QTest::newRow("too short") << "OOP" << "K" << "Kc" << false;
    QTest::newRow("same card twice") << "OOP" << "Kd" << "Kd" << false;
    QTest::newRow("not in the range") << "OOP" << "Ah" << "Ad" << false;
    QTest::newRow("card on the board") << "OOP" << "Ks" << "Kd" << false;
  }
  void pocketActionEvs() {
    QFETCH(QString, player);
    QFETCH(QString, c1);
    QFETCH(QString, c2);
    QFETCH(bool, answered);
    QVariantList evs;
    // Bad card texts must give an empty list. Catching here turns an exception into a plain
    // failure of this row, so the remaining rows and slots still run.
    try {
      evs = live_->nodePocketActionEvs(0, player, c1, c2);
    } catch (...) {
      QFAIL("an exception left nodePocketActionEvs");
    }
    if (!answered) {
      QVERIFY(evs.isEmpty());
      return;
    }
    // Looked up by the spelling used in the combo list, not by the row's own text, which may be
    // "kD" and "KC".
    const QVariantMap combo = rootCombo(live_->nodeHandCombos(0), "Kc", "Kd");
    QVERIFY(!combo.isEmpty());
    QCOMPARE(evs.size(), 2);
    const QList<double> cached = numbers(combo.value("actionEvs"));
    // Compared position by position, so the direct query must also list the actions in the order
    // of the cached combo.
    for (int i = 0; i < 2; ++i) QVERIFY(std::abs(evs[i].toDouble() - cached[i]) < 1e-9);
    QVERIFY(live_->nodePocketActionEvs(-1, player, c1, c2).isEmpty());
  }

  void seatCombos() {
    const QVariantList oop = live_->nodeSeatHandCombos(0, "OOP");
    const QVariantList ip = live_->nodeSeatHandCombos(0, " ip ");
    QCOMPARE(oop.size(), 7);
    QCOMPARE(ip.size(), 6);
    // Only cards and weight: this list describes a seat's range, also for the seat that is not to
    // act at the node and so has no strategy there.
    QCOMPARE(oop.first().toMap().keys(), (QStringList{"c1", "c2", "weight"}));
    for (const QVariant& v : ip) QVERIFY(v.toMap().value("c1").toString().startsWith('Q'));
    // Unlike nodeEv, which answers NaN for an unknown seat, this query takes any text that is not
    // IP as OOP.
    QCOMPARE(live_->nodeSeatHandCombos(0, "anything").size(), 7);  // not IP: OOP
    QVERIFY(live_->nodeSeatHandCombos(-1, "IP").isEmpty());
  }

  // A loaded project answers from what it holds, without an engine.
  void answersAfterAProjectLoad() {
    const QString file = dir_.filePath("live.json");
    // Called for its effect, not its result: the answer is then held by live_, goes into the file,
    // and can be compared below after loading.
    live_->nodeSeatHandCombos(0, "IP");
    QVERIFY(live_->saveProject(QUrl::fromLocalFile(file), {}));
    AppController c;
    QVERIFY(c.loadProject(QUrl::fromLocalFile(file)).value("ok").toBool());
    // The controller just loaded has no solve to compute from, so these answers must come from the
    // file. Earlier slots asked live_ for the strategy, combos, stats and buckets of node 0, so
    // they were held at the time of the save.
    QVERIFY_SAME(c.nodeHandStrategy(0), live_->nodeHandStrategy(0));
    QVERIFY_SAME(c.nodeHandCombos(0), live_->nodeHandCombos(0));
    QVERIFY_SAME(c.nodeActionStats(0), live_->nodeActionStats(0));
    QVERIFY_SAME(c.nodeHandBuckets(0), live_->nodeHandBuckets(0));
    QVERIFY_SAME(c.nodeSeatHandCombos(0, "ip"), live_->nodeSeatHandCombos(0, "IP"));
    QVERIFY(c.nodeHandCombos(1).isEmpty());  // never cached, no engine
    // No node EV is kept in the loaded project's answers, so without an engine the seat's EV is
    // NaN and not 0, which would look like a real figure.
    QVERIFY(std::isnan(c.nodeEv(0, "OOP")));

    // The pocket falls back on the cached combos: any letter case, either order, blanks.
    const QVariantList want = rootCombo(live_->nodeHandCombos(0), "Kc", "Kd").value("actionEvs").toList();
    QVERIFY(!want.isEmpty());
    // Between them the pairs vary letter case, card order and blanks on either side; all three
    // must find the one cached KdKc combo.
    for (const auto& [a, b] : {std::pair{"KD", "kc"}, std::pair{" kc", "Kd "}, std::pair{"Kc", "Kd"}}) {
      QVERIFY_SAME(c.nodePocketActionEvs(0, "OOP", a, b), want);
    }
    QVERIFY(c.nodePocketActionEvs(0, "OOP", "Ah", "Ad").isEmpty());
    QVERIFY(c.nodePocketActionEvs(1, "OOP", "Kc", "Kd").isEmpty());

    // Distributions need the engine.
    QSignalSpy ready(&c, &AppController::handDistributions169Ready);
    // Even without an engine the first call says "pending"; the refusal arrives with the signal,
    // and only the next call returns it.
    QVERIFY(c.nodeHandDistributions169(0).value("pending").toBool());
    QVERIFY(ready.wait(60000));
    const QVariantMap d = c.nodeHandDistributions169(0);
    QCOMPARE(d.value("ok").toBool(), false);
    QCOMPARE(d.value("error").toString(), QStringLiteral("Distributions unavailable (no live solve state)."));
  }

  // A tournament's figures are in the payouts' unit with no chips added (winner takes all, 1000
  // chips each behind the 100-chip pot: the seats' EVs share nothing the pot adds, so they sum to
  // 0), and are saved as shown. A file saved before tournament figures left chips out holds its
  // EVs with half the node's pot added: the starting pot's half, and at OOP's answer to a raise
  // the 100 both have matched. Opened, it reads as today's file does.
  void tournamentFiguresSavedAndReopened() {
    // Switches the common river spot to tournament payouts. With 100 as the single payout the
    // winner takes everything.
    QVariantMap spot = fixtures::riverSpot();
    spot.insert("utility_model", "icm");
    spot.insert("oop_stack", 1000);
    spot.insert("ip_stack", 1000);
    spot.insert("icm_payouts", "100");
    AppController live;
    QVERIFY(fixtures::solve(live, spot));
    QVERIFY(std::abs(live.nodeEv(0, "OOP") + live.nodeEv(0, "IP")) < 1e-3);
    QVERIFY(std::abs(live.resultEvOop() + live.resultEvIp()) < 1e-3);
    // Finds the first action whose type begins with the given text and returns its child. It gives
    // -1 when there is none, and as nodeActions(-1) is empty, a nested call passes the -1 on to
    // the check below.
    const auto childOf = [&live](int node, const char* type) {
      for (const QVariant& a : live.nodeActions(node))
        if (a.toMap().value("actionType").toString().startsWith(type)) return a.toMap().value("childIndex").toInt();
      return -1;
    };
    // OOP bets at the root and IP raises, so this is a node where OOP acts with chips already
    // invested. It needs another half pot than the root does.
    const int facingRaise = childOf(childOf(0, "bet"), "raise");
    QVERIFY(facingRaise > 0);
    QCOMPARE(live.nodeMeta(facingRaise).value("investedOop").toDouble(), 100.0);
    // At the root half of the 100-chip pot is 50. Facing the raise, each seat has matched 100, so
    // the pot is 100 + 100 + 100 = 300 and its half 150; the part of the raise not yet called does
    // not count.
    const QMap<int, double> halfPot{{0, 50.0}, {facingRaise, 150.0}};
    for (const int node : halfPot.keys()) {
      // Besides checking for an answer, these queries fill the caches that the save writes.
      // Without them the file would hold nothing for these nodes.
      QVERIFY(!live.nodeActionStats(node).isEmpty());
      QVERIFY(!live.nodeHandCombos(node).isEmpty());
    }
    const QString file = dir_.filePath("tournament.json");
    QVERIFY(live.saveProject(QUrl::fromLocalFile(file), {}));
    QJsonObject saved = fixtures::readJson(file);
    QJsonObject results = saved.value("results").toObject();
    // This key marks the unit of the saved EVs. Removing it below is what makes the same file read
    // as an older one.
    QCOMPARE(results.value("resultEvUnit").toString(), QStringLiteral("payout"));

    AppController reopened;
    QVERIFY(reopened.loadProject(QUrl::fromLocalFile(file)).value("ok").toBool());
    for (const int node : halfPot.keys()) {
      QVERIFY_SAME(reopened.nodeActionStats(node), live.nodeActionStats(node));
      QVERIFY_SAME(reopened.nodeHandCombos(node), live.nodeHandCombos(node));
    }

    // The same results as an older file wrote them.
    results.remove("resultEvUnit");
    // QJsonObject and QJsonArray are values, so each changed copy has to be put back into its
    // parent. The loops below do the same from the rows outwards.
    saved.insert("results", results);
    QJsonObject caches = saved.value("nodeCaches").toObject();
    const auto addHalfPot = [&halfPot](const QJsonValue& value, int node) {
      // Only numbers are shifted. JSON has no NaN, so an EV that does not exist is stored as
      // something else and must stay that way. Example: an EV of 12 at the node facing the raise
      // becomes 162, one at the root 62.
      return value.isDouble() ? QJsonValue(value.toDouble() + halfPot.value(node)) : value;
    };
    // Of the caches, these two are rewritten because their rows carry EVs.
    for (const char* key : {"actionStatsByNode", "handCombosByNode"}) {
      QJsonArray entries = caches.value(key).toArray();
      for (QJsonValueRef entry : entries) {
        QJsonObject e = entry.toObject();
        const int node = e.value("nodeIndex").toInt();
        QJsonArray rows = e.value("data").toArray();
        for (QJsonValueRef row : rows) {
          QJsonObject r = row.toObject();
          r.insert("ev", addHalfPot(r.value("ev"), node));
          QJsonArray evs = r.value("actionEvs").toArray();
          for (QJsonValueRef ev : evs) ev = addHalfPot(ev, node);
          // Action stats have no actionEvs. Without this condition each of their rows would gain
          // an empty array that no saved file has.
          if (r.contains("actionEvs")) r.insert("actionEvs", evs);
          // `row` is a reference into `rows`, so the assignment stores the changed copy in the
          // array.
          row = r;
        }
        e.insert("data", rows);
        entry = e;
      }
      caches.insert(key, entries);
    }
    saved.insert("nodeCaches", caches);
    const QString older = dir_.filePath("tournament-older.json");
    fixtures::writeFile(older, QJsonDocument(saved).toJson());
    AppController opened;
    QVERIFY(opened.loadProject(QUrl::fromLocalFile(older)).value("ok").toBool());
    // Flattens the rows into one list: a row's own EV, then its action EVs if it has any. The same
    // function then serves stats and combos.
    const auto evs = [](const QVariantList& rows) {
      QList<double> out;
      for (const QVariant& row : rows) {
        out << row.toMap().value("ev").toDouble();
        for (const QVariant& ev : row.toMap().value("actionEvs").toList()) out << ev.toDouble();
      }
      return out;
    };
    for (const int node : halfPot.keys()) {
      for (const auto& [got, want] : {std::pair{evs(opened.nodeActionStats(node)), evs(live.nodeActionStats(node))},
                                      std::pair{evs(opened.nodeHandCombos(node)), evs(live.nodeHandCombos(node))}}) {
        // Checked before the loop, which indexes both lists by the length of one.
        QCOMPARE(got.size(), want.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
          // NaN is handled apart because a difference with NaN is never below the margin. A figure
          // missing in the live result must be missing in the opened one too, not turned into a
          // number.
          QVERIFY2(std::isnan(want[i]) ? std::isnan(got[i]) : std::abs(got[i] - want[i]) < 1e-9,
                   qPrintable(QStringLiteral("node %1, figure %2: %3 vs %4").arg(node).arg(i).arg(got[i]).arg(
                       want[i])));
        }
      }
    }
  }

  // An action no hand takes has no EV and no equity, also in a file written when it showed half
  // the pot and some equity: at most 1e-6 combos is no hand, a thousandth of one is.
  void noHandFiguresFromAnOlderFile() {
    QVariantMap project = fixtures::treeProject();
    // Zero combos and 1e-9 combos both lie within the 1e-6 limit, so the first and third rows must
    // lose their figures. The bet, with 7 combos, keeps its own. The tiny third row shows that the
    // test is a limit and not a comparison with zero.
    const QVariantList stats{QVariantMap{{"name", "Check"}, {"actionType", "check"}, {"frequency", 0.0},
                                         {"combos", 0.0}, {"equity", 0.0}, {"ev", 50.0}},
                             QVariantMap{{"name", "Bet 100%"}, {"actionType", "bet"}, {"frequency", 0.999},
                                         {"combos", 7.0}, {"equity", 0.4}, {"ev", 12.5}},
                             QVariantMap{{"name", "All-in"}, {"actionType", "allin"}, {"frequency", 1e-10},
                                         {"combos", 1e-9}, {"equity", 1.0}, {"ev", 50.0}}};
    // IP's answer to the bet: a fold taken by a thousandth of a combo.
    const QVariantList thousandth{QVariantMap{{"name", "Fold"}, {"actionType", "fold"}, {"frequency", 1e-4},
                                              {"combos", 1e-3}, {"equity", 1.0}, {"ev", 50.0}},
                                  QVariantMap{{"name", "Call"}, {"actionType", "call"}, {"frequency", 0.9999},
                                              {"combos", 7.0}, {"equity", 0.4}, {"ev", 12.5}}};
    // Node 3 holds the other side of the limit: 1e-3 combos is above 1e-6, so the fold there
    // counts as taken.
    const QVariantList entries{QVariantMap{{"nodeIndex", 0}, {"data", stats}},
                               QVariantMap{{"nodeIndex", 3}, {"data", thousandth}}};
    project.insert("nodeCaches", QVariantMap{{"actionStatsByNode", entries}});
    AppController c;
    QVERIFY(fixtures::load(c, dir_.filePath("no-hand.json"), project).value("ok").toBool());
    const QVariantList root = c.nodeActionStats(0);
    QCOMPARE(root.size(), 3);
    for (const int a : {0, 2}) {
      QVERIFY(std::isnan(root[a].toMap().value("ev").toDouble()));
      QVERIFY(std::isnan(root[a].toMap().value("equity").toDouble()));
    }
    // The row between the two emptied ones is untouched, so the rule is applied to each action and
    // not to the whole node.
    QCOMPARE(root[1].toMap().value("ev").toDouble(), 12.5);
    QCOMPARE(root[1].toMap().value("equity").toDouble(), 0.4);
    // The EV of 50 and the equity of 1 are the same figures that were dropped from the root's
    // All-in, so the combos alone decide, not how the figures look.
    QCOMPARE(c.nodeActionStats(3)[0].toMap().value("ev").toDouble(), 50.0);
    QCOMPARE(c.nodeActionStats(3)[0].toMap().value("equity").toDouble(), 1.0);
  }

  void distributionsPendingThenReady() {
    AppController c;
    QVERIFY(fixtures::solve(c, fixtures::riverSpot()));
    // The spy is set up before the first call, so no signal of the job can be missed.
    QSignalSpy ready(&c, &AppController::handDistributions169Ready);
    // Nothing returns to the event loop between the two calls, so the second one meets the job
    // still unanswered and must report "pending" again.
    for (int call = 0; call < 2; ++call) {
      const QVariantMap pending = c.nodeHandDistributions169(0);
      QCOMPARE(pending.value("ok").toBool(), false);
      QCOMPARE(pending.value("pending").toBool(), true);
      QCOMPARE(pending.value("nodeIndex").toInt(), 0);
      QCOMPARE(pending.value("error").toString(), QStringLiteral("Computing\u2026"));
      QVERIFY(pending.value("oopHands").toList().isEmpty());
    }
    QVERIFY(ready.wait(60000));
    // takeFirst also empties the spy, so the count checked further down covers only signals that
    // come after this one.
    QCOMPARE(ready.takeFirst().at(0).toInt(), 0);
    const QVariantMap d = c.nodeHandDistributions169(0);
    QCOMPARE(d.value("ok").toBool(), true);
    QCOMPARE(d.value("pending").toBool(), false);
    QCOMPARE(d.value("error").toString(), QString());
    const QStringList oop = d.value("oopHands").toStringList();
    QCOMPARE(oop.size(), 7);
    QCOMPARE(d.value("ipHands").toList().size(), 6);
    QCOMPARE(d.value("evOop").toList().size(), 7);
    QCOMPARE(d.value("equityOop").toList().size(), 7);
    QCOMPARE(d.value("evIp").toList().size(), 6);
    QCOMPARE(d.value("equityIp").toList().size(), 6);
    for (qsizetype i = 0; i < oop.size(); ++i) {
      const double equity = d.value("equityOop").toList().at(i).toDouble();
      const double ev = d.value("evOop").toList().at(i).toDouble();
      QVERIFY(std::abs(ev) <= 1100.0);
      // River showdowns against QQ: the set always wins, six high never does.
      QCOMPARE(equity, oop.at(i).contains('K') ? 1.0 : 0.0);
    }
    // Runs the event loop a little longer, giving a second job, if one had been started, time to
    // report.
    QTest::qWait(50);
    QCOMPARE(ready.count(), 0);  // two calls, one job

    // A negative index is refused on the spot, with no job and no signal, unlike an index past the
    // end.
    const QVariantMap invalid = c.nodeHandDistributions169(-5);
    QCOMPARE(invalid.value("ok").toBool(), false);
    QCOMPARE(invalid.value("pending").toBool(), false);
    QCOMPARE(invalid.value("nodeIndex").toInt(), -5);
    QCOMPARE(invalid.value("error").toString(), QStringLiteral("Invalid node index."));

    // A node past the tree is asked like any other; the engine has no answer.
    const int past = c.treeNodeCount() + 2;
    QVERIFY(c.nodeHandDistributions169(past).value("pending").toBool());
    QVERIFY(ready.wait(60000));
    const QVariantMap none = c.nodeHandDistributions169(past);
    QCOMPARE(none.value("ok").toBool(), false);
    QCOMPARE(none.value("error").toString(), QStringLiteral("Distributions unavailable (no live solve state)."));
    // A refused answer leaves the hand lists out altogether, whereas the pending one can be read
    // as having empty lists.
    QVERIFY(!none.contains("oopHands"));
  }

  void staleDistributionJobCachesNothing() {
    AppController c;
    QVERIFY(fixtures::solve(c, fixtures::riverSpot()));
    QSignalSpy ready(&c, &AppController::handDistributions169Ready);
    QVERIFY(c.nodeHandDistributions169(0).value("pending").toBool());
    // Clears the results while the job for them is still under way, so its answer belongs to a
    // solve that the controller no longer shows.
    c.clearResults();
    // Waits for the worker threads first. The finished handler needs the event loop, which this
    // call does not run, so the qWait after it is needed before counting signals.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    QTest::qWait(100);  // let the finished handler run
    // The outdated job must stay silent: a signal would make a listener ask for figures of a
    // result that is gone.
    QCOMPARE(ready.count(), 0);
    // Nothing was cached for the cleared result: a new job starts and finds no solve.
    QVERIFY(c.nodeHandDistributions169(0).value("pending").toBool());
    QVERIFY(ready.wait(60000));
    QCOMPARE(c.nodeHandDistributions169(0).value("error").toString(),
             QStringLiteral("Distributions unavailable (no live solve state)."));
  }

  void destroyedWhileAJobRuns() {
    for (int i = 0; i < 3; ++i) {
      auto c = std::make_unique<AppController>();
      QVERIFY(fixtures::solve(*c, fixtures::riverSpot()));
      c->nodeHandDistributions169(0);
      c->nodeHandDistributions169(1);
      // Waits 0, 5 and 10 ms in the three rounds, so that the destructor meets the jobs at
      // different stages.
      QTest::qWait(i * 5);
      c.reset();  // waits for the jobs; their answers go nowhere
    }
    // Runs the event loop once more after the last controller is gone, so that anything still
    // queued for it would be delivered here. The test passes by getting through this.
    QTest::qWait(20);
  }

  void reachWeightedStrategyLive() {
    const QVariantMap plain = live_->nodeHandStrategy(0);
    const QVariantMap reach = live_->nodeHandStrategyReach169(0, "");
    QCOMPARE(reach.value("actionNames"), plain.value("actionNames"));
    QCOMPARE(reach.value("actionTypeList"), plain.value("actionTypeList"));
    // Only hands with a combo in the range appear, not the full grid of 169. "65s" comes first
    // because the digit sorts before the letter.
    QCOMPARE(reach.value("weights").toMap().keys(), (QStringList{"65s", "KK"}));
    for (const QString& label : QStringList{"65s", "KK"}) {
      const QList<double> p = numbers(reach.value("actionProbs").toMap().value(label));
      QCOMPARE(p.size(), 2);
      QVERIFY(std::abs(p[0] + p[1] - 1.0) < 1e-9);
      QVERIFY(reach.value("weights").toMap().value(label).toDouble() > 0);
    }
    // The filter is trimmed and its case ignored, so this asks for the "set" bucket. Of OOP's
    // hands only KK is in it.
    const QVariantMap sets = live_->nodeHandStrategyReach169(0, "  SET ");
    QCOMPARE(sets.value("weights").toMap().keys(), QStringList{"KK"});
    // The filter is normalized before the cache lookup, so two spellings of one bucket share an
    // entry.
    QVERIFY(sameData(live_->nodeHandStrategyReach169(0, "set"), sets));  // one cache entry
    // The board has no three cards of one suit, so no hand can hold a flush. The result keeps the
    // action names, with empty weights and probabilities.
    const QVariantMap none = live_->nodeHandStrategyReach169(0, "flush");
    QVERIFY(none.value("weights").toMap().isEmpty());
    QVERIFY(none.value("actionProbs").toMap().isEmpty());
    QCOMPARE(none.value("actionNames"), plain.value("actionNames"));
    QVERIFY(live_->nodeHandStrategyReach169(-1, "").isEmpty());
  }

  // Hand-written combos (no engine): weights averaged, probabilities weighted, combos of no
  // weight skipped, labels from the card texts. Combos no solve gives keep the file from opening.
  void reachWeightedStrategyTable_data() {
    QTest::addColumn<QVariantList>("combos");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QVariantMap>("weights");
    QTest::addColumn<QVariantMap>("probs");
    QTest::addColumn<QString>("refused");
    const QVariantList half{0.5, 0.5};
    // The common start of the refusal messages. A row with an empty `refused` must load; for the
    // others the weights and probs columns are not looked at.
    const QString stored = "The project's stored nodes are damaged: ";
    // The weight is (0.5 + 1) / 2 = 0.75. The probabilities are weighted by the same figures: (0.5
    // × 1 + 1 × 0) / 1.5 = 1/3 for the first action and (0.5 × 0 + 1 × 1) / 1.5 = 2/3 for the
    // second.
    QTest::newRow("weights 0.5 and 1 average 0.75")
        << QVariantList{comboEntry({}, "Ah", "Kh", 0.5, {1, 0}), comboEntry({}, "Ad", "Kd", 1.0, {0, 1})} << ""
        << QVariantMap{{"AKs", 0.75}} << QVariantMap{{"AKs", QVariantList{1.0 / 3, 2.0 / 3}}} << "";
    QTest::newRow("a weight of 1.5 is refused")
        << QVariantList{comboEntry({}, "Ah", "Kh", 0.5, {1, 0}), comboEntry({}, "Ad", "Kd", 1.5, {0, 1})} << ""
        << QVariantMap{} << QVariantMap{} << stored + "node 3 cannot have \"weight\" 1.5.";
    QTest::newRow("a probability of -1 is refused")
        << QVariantList{comboEntry({}, "Ah", "Kh", 1.0, {-1, 1})} << "" << QVariantMap{} << QVariantMap{}
        << stored + "node 3 cannot have \"actionProbs\" -1.";
    QTest::newRow("a probability that is text is refused")
        << QVariantList{comboEntry({}, "Ad", "Kd", 1.0, {"x", 3})} << "" << QVariantMap{} << QVariantMap{}
        << stored + "at node 3, \"actionProbs\" is missing or has the wrong type.";
    // Labels put the higher rank first and ignore letter case: "th" with "9H" is T9s, "2s" with
    // "Ac" is A2o, and a pair such as 7c7d carries no suffix.
    QTest::newRow("labels from card texts")
        << QVariantList{comboEntry({}, "th", "9H", 1.0, half), comboEntry({}, "Td", "9h", 1.0, half),
                        comboEntry({}, "7c", "7d", 1.0, half), comboEntry({}, "2s", "Ac", 1.0, half)}
        << "" << QVariantMap{{"T9s", 1.0}, {"T9o", 1.0}, {"77", 1.0}, {"A2o", 1.0}}
        << QVariantMap{{"T9s", half}, {"T9o", half}, {"77", half}, {"A2o", half}} << "";
    // A combo without probabilities still counts its weight once the node's action count is known.
    QVariantMap withoutProbs = comboEntry({}, "Ah", "Ks", 1.0, {});
    // comboEntry sets this key even for an empty list, so it has to be removed to get a combo that
    // lacks it.
    withoutProbs.remove("actionProbs");
    // AhKd and AhKs are both AKo. If the weight of 0 were counted, the average would be 0.5;
    // skipped, it is 1. The remaining combo brings no probabilities, so they stay at 0 for both
    // actions.
    QTest::newRow("combos of no weight skipped")
        << QVariantList{comboEntry({}, "Ah", "Kd", 0.0, half), withoutProbs,
                        comboEntry({}, "Qh", "Qd", 0.2, {1, 0})}
        << "" << QVariantMap{{"QQ", 0.2}, {"AKo", 1.0}}
        << QVariantMap{{"QQ", QVariantList{1.0, 0.0}}, {"AKo", QVariantList{0.0, 0.0}}} << "";
    QTest::newRow("a card that is no card is refused")
        << QVariantList{comboEntry({}, "Xh", "9h", 1.0, half)} << "" << QVariantMap{} << QVariantMap{}
        << stored + "node 3 cannot have \"c1\" \"Xh\".";
    QTest::newRow("a weight of -1 is refused")
        << QVariantList{comboEntry({}, "Ah", "Kc", -1.0, half)} << "" << QVariantMap{} << QVariantMap{}
        << stored + "node 3 cannot have \"weight\" -1.";
    // Bucket tags are trimmed and compared without case just like the filter, so "Top Pair "
    // matches " TOP pair". The match is against any one tag of the combo; QQ, tagged "overpair",
    // drops out.
    QTest::newRow("filter: trimmed, any case")
        << QVariantList{comboEntry({}, "Ah", "Kh", 1.0, {1, 0}, {"Top Pair ", "flush draw"}),
                        comboEntry({}, "Qh", "Qd", 1.0, {0, 1}, {"overpair"})}
        << " TOP pair" << QVariantMap{{"AKs", 1.0}} << QVariantMap{{"AKs", QVariantList{1.0, 0.0}}} << "";
    QTest::newRow("filter nobody carries") << QVariantList{comboEntry({}, "Ah", "Kh", 1.0, {1, 0}, {"air"})} << "set"
                                           << QVariantMap{} << QVariantMap{} << "";
    // With a probability sum of 0 there is nothing to scale to 1, so the zeros must remain instead
    // of turning into NaN or an even split. The weight is counted all the same.
    QTest::newRow("nothing positive stays zero")
        << QVariantList{comboEntry({}, "Ah", "Kh", 1.0, {0, 0})} << "" << QVariantMap{{"AKs", 1.0}}
        << QVariantMap{{"AKs", QVariantList{0.0, 0.0}}} << "";
  }
  void reachWeightedStrategyTable() {
    QFETCH(QVariantList, combos);
    QFETCH(QString, filter);
    QFETCH(QVariantMap, weights);
    QFETCH(QVariantMap, probs);
    QFETCH(QString, refused);
    QVariantMap project = fixtures::treeProject();
    // Node 3 is IP's answer to the bet: fold or call.
    const QVariantMap strategy{{"weights", QVariantMap{{"AA", 1.0}}},
                               {"dominantActionTypes", QVariantMap{{"AA", "fold"}}},
                               {"actionNames", QVariantList{"Fold", "Call"}},
                               {"actionTypeList", QVariantList{"fold", "call"}},
                               {"actionProbs", QVariantMap{{"AA", QVariantList{1.0, 0.0}}}}};
    // The strategy stored for node 3 supplies the action names and types, while the hand-written
    // combos supply the weights and probabilities under test.
    project.insert("nodeCaches",
                   QVariantMap{{"handCombosByNode", QVariantList{QVariantMap{{"nodeIndex", 3}, {"data", combos}}}},
                               {"handStrategyByNode", QVariantList{QVariantMap{{"nodeIndex", 3}, {"data", strategy}}}}});
    AppController c;
    const QVariantMap loaded = fixtures::load(c, dir_.filePath("reach.json"), project);
    // Compares the message in both directions: an accepted project must report no error, a damaged
    // one exactly the expected text.
    QCOMPARE(loaded.value("error").toString(), refused);
    if (!refused.isEmpty()) return;
    const QVariantMap r = c.nodeHandStrategyReach169(3, filter);
    QCOMPARE(r.value("actionNames").toStringList(), (QStringList{"Fold", "Call"}));
    // No table row holds an AA combo, so this entry can only come from the stored strategy, which
    // is carried over unchanged.
    QCOMPARE(r.value("dominantActionTypes").toMap().value("AA").toString(), QStringLiteral("fold"));
    QVERIFY_SAME(r.value("weights"), QVariant(weights));
    const QVariantMap got = r.value("actionProbs").toMap();
    // The keys are compared before the values; the loop below runs over the expected labels and
    // would not notice an extra one.
    QCOMPARE(got.keys(), probs.keys());
    for (auto it = probs.constBegin(); it != probs.constEnd(); ++it) {
      const QList<double> want = numbers(it.value()), have = numbers(got.value(it.key()));
      QCOMPARE(have.size(), want.size());
      for (qsizetype j = 0; j < want.size(); ++j) QVERIFY(std::abs(have[j] - want[j]) < 1e-9);
    }
  }

  void reachWeightedStrategyFallbacks() {
    QVariantMap project = fixtures::treeProject();
    // Only combos are stored, no strategy, so no action names are to be had from the project's
    // node caches.
    const QVariantList combos{comboEntry({}, "Ah", "Kh", 1.0, {0.25, 0.75})};
    project.insert("nodeCaches",
                   QVariantMap{{"handCombosByNode", QVariantList{QVariantMap{{"nodeIndex", 3}, {"data", combos}}}}});
    AppController c;
    QVERIFY(fixtures::load(c, dir_.filePath("fallback.json"), project).value("ok").toBool());
    // No strategy anywhere: the action count comes from the combos.
    const QVariantMap r = c.nodeHandStrategyReach169(3, "");
    // With no names or types to report, those keys are absent rather than empty.
    QCOMPARE(r.keys(), (QStringList{"actionProbs", "weights"}));
    // A single combo of weight 1 averages to itself, so its probabilities come back unchanged.
    QVERIFY_SAME(r.value("actionProbs").toMap().value("AKs"), QVariant(QVariantList{0.25, 0.75}));
    // Neither combos nor strategy: the plain (empty) strategy map.
    QVERIFY(c.nodeHandStrategyReach169(0, "").isEmpty());
    // A filter makes no difference when there are no combos to filter; the answer is still the
    // empty map.
    QVERIFY(c.nodeHandStrategyReach169(0, "air").isEmpty());
  }
};

// Creates a QCoreApplication, which is enough for the translators, the queued signals and the
// event loop used above, and needs no display.
QTEST_GUILESS_MAIN(NodeQueriesTest)
#include "node_queries_test.moc"
