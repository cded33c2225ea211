// The set-up page's number fields, the solve gate, the controller's start and the project reader
// judge numbers by one table, settingranges.js; the controller compiles the file in and reads its
// array itself. What it reads must be what the interface's script evaluates: every field, the
// same bounds, whole numbers alike.
#include <QtTest>
#include <memory>
#include <string_view>

#include "desktop/app_controller.hpp"
#include "desktop/solve_request_map.hpp"
#include "desktop/solve_settings.hpp"
#include "session/solve_inputs.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/interface_script.hpp"

class SettingRangesTest : public QObject {
  Q_OBJECT
  QQmlEngine engine_;
  std::unique_ptr<QObject> script_, gate_, judge_, field_;

  // The gate's reading of a range text on a board ("" when it passes, else its problem), and of a
  // request's sums (the refused entry's field, or "").
  QString gateRange(const QString& range, const QString& board, const QString& variant) {
    QVariant out;
    QMetaObject::invokeMethod(judge_.get(), "range", Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, range),
                              Q_ARG(QVariant, board), Q_ARG(QVariant, variant));
    return out.toString();
  }
  // The entry the range field names where it says to separate hands with commas, or "".
  QString fieldSeparatorEntry(const QString& range) {
    QVariant out;
    QMetaObject::invokeMethod(field_.get(), "separatorEntry", Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, range));
    return out.toString();
  }
  QString gateSum(const QVariantMap& map) {
    QVariant out;
    QMetaObject::invokeMethod(judge_.get(), "sum", Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, map));
    return out.toString();
  }

  QVariant call(const char* method, const QVariant& arg = {}) {
    QObject* script = std::string_view(method) == "refused" ? gate_.get() : script_.get();
    QVariant out;
    if (arg.isValid()) QMetaObject::invokeMethod(script, method, Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, arg));
    else QMetaObject::invokeMethod(script, method, Q_RETURN_ARG(QVariant, out));
    return out;
  }

 private slots:
  void initTestCase() {
    QString error;
    script_ = fixtures::interfaceScript(engine_, "projectvalues.js", "ProjectValues",
                                        "function keys() { return ProjectValues.numberKeys }\n"
                                        "function range(key) { return ProjectValues.rangeOf(key) }",
                                        &error);
    QVERIFY2(script_, qPrintable(error));
    gate_ = fixtures::interfaceScript(engine_, "solvemap.js", "SolveMap",
                                      "function refused(map) { return SolveMap.refusedNumber(map) }", &error);
    QVERIFY2(gate_, qPrintable(error));
    judge_ = fixtures::interfaceScript(engine_, "solvemap.js", "SolveMap",
                                       "function range(text, board, variant) { return SolveMap.rangeProblem(text, board, SolveMap.rankAlphabet(variant)) }\n"
                                       "function sum(map) { const e = SolveMap.refusedSum(map); return e === null ? \"\" : e.stateKey }",
                                       &error);
    QVERIFY2(judge_, qPrintable(error));
    field_ = fixtures::interfaceScript(engine_, "rangetext.js", "RangeText",
                                       "function separatorEntry(text) { const r = RangeText.parseRangeCombos(text);"
                                       " return r.error === \"separator\" ? r.entry : \"\" }",
                                       &error);
    QVERIFY2(field_, qPrintable(error));
  }

  // A range holds a hand when the engine's reading gives some pocket of the deck a weight above 0
  // ("50%" by its own rule) that holds no card of the board, and the engine reads the text as
  // written: the gate passes it and the start takes it past its range checks (to the memory check,
  // which a huge estimate makes refuse), or both refuse it, for the same reason, before anything
  // on screen is cleared.
  void handsJudgedAlike_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("seat");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("problem");
    const QString anyDeck = QStringLiteral("Ks9h8c7dTs");  // a board of either deck
    QTest::newRow("exact cards") << "holdem" << anyDeck << "oop" << "AhKh,QhQs,Th8h,6h5h" << "";
    QTest::newRow("one exact hand") << "holdem" << anyDeck << "oop" << "AsKh" << "";
    QTest::newRow("exact cards at weight 0") << "holdem" << anyDeck << "oop" << "AhKh:0" << "noHand";
    QTest::newRow("exact cards, one weighed") << "holdem" << anyDeck << "oop" << "AhKh:0,6h5h:0.25" << "";
    QTest::newRow("exact cards below the short deck") << "shortdeck" << anyDeck << "oop" << "6h5h,7c2c" << "noHand";
    QTest::newRow("exact cards of the short deck") << "shortdeck" << anyDeck << "oop" << "AhJh" << "";
    QTest::newRow("pairs from deuces up in the short deck, 66 up read") << "shortdeck" << anyDeck << "oop" << "22+" << "";
    QTest::newRow("pairs below the short deck") << "shortdeck" << anyDeck << "oop" << "22-55" << "noHand";
    QTest::newRow("50%") << "holdem" << anyDeck << "oop" << "50%" << "";
    QTest::newRow("0%") << "holdem" << anyDeck << "oop" << "0%" << "noHand";
    QTest::newRow("hands at weight 0") << "holdem" << anyDeck << "oop" << "88:0, AKs:0" << "noHand";
    // A text the engine refuses, or reads only by joining two parts a blank separates, is refused;
    // the start names the joined entry as the range field does ("blankJoins").
    QTest::newRow("refused text with a pair of ranks") << "holdem" << anyDeck << "oop" << "AA KK" << "rangeRefused";
    QTest::newRow("refused text without one") << "holdem" << anyDeck << "oop" << "AhK" << "rangeRefused";
    QTest::newRow("a blank inside a weight") << "holdem" << anyDeck << "oop" << "KK:0.5 92, QQ" << "blankJoins";
    QTest::newRow("a blank between weight digits") << "holdem" << anyDeck << "ip" << "KK:0.2 5" << "blankJoins";
    QTest::newRow("a blank inside a hand") << "holdem" << anyDeck << "oop" << "A Ks" << "blankJoins";
    QTest::newRow("blanks inside a pair and a hand") << "holdem" << anyDeck << "oop" << "A A : 0.5, A5s - A2s, K Qs"
                                                     << "blankJoins";
    QTest::newRow("a blank joining a later entry") << "holdem" << anyDeck << "ip" << "QQ, KK:0.5 92" << "blankJoins";
    // A no-break, thin or ideographic space at either end is no blank to the field or the engine:
    // part of an entry, which neither reads.
    QTest::newRow("a no-break space after the last hand") << "holdem" << anyDeck << "oop" << "AA, KK\u00a0" << "rangeRefused";
    QTest::newRow("a no-break space before the first hand") << "holdem" << anyDeck << "ip" << "\u00a0QQ, JJ" << "rangeRefused";
    QTest::newRow("a thin space after the last hand") << "holdem" << anyDeck << "ip" << "QQ, JJ\u2009" << "rangeRefused";
    QTest::newRow("a thin space before the first hand") << "holdem" << anyDeck << "oop" << "\u2009AA, KK" << "rangeRefused";
    QTest::newRow("an ideographic space after the last hand") << "holdem" << anyDeck << "oop" << "AA, KK\u3000"
                                                              << "rangeRefused";
    QTest::newRow("an ideographic space before the first hand") << "holdem" << anyDeck << "ip" << "\u3000QQ, JJ"
                                                                << "rangeRefused";
    QTest::newRow("a weight below a float") << "holdem" << anyDeck << "oop" << "KK:1e-400" << "rangeRefused";
    QTest::newRow("a weight below a float, more hands") << "holdem" << anyDeck << "ip" << "KK:1e-400,QQ" << "rangeRefused";
    QTest::newRow("a decimal comma") << "holdem" << anyDeck << "oop" << "AA:0.5,KK:0,5" << "rangeRefused";
    QTest::newRow("blanks around the colon and a hyphen") << "holdem" << anyDeck << "oop" << " AA : 0.5, A5s - A2s" << "";
    // What the engine filters out before it deals.
    QTest::newRow("exact cards on the river") << "holdem" << "Ks9h4c7d2s" << "oop" << "Ks9s" << "boardBlocked";
    QTest::newRow("aces on three aces") << "holdem" << "AsAhAd7c2s" << "ip" << "AA" << "boardBlocked";
    QTest::newRow("aces on three aces, short deck") << "shortdeck" << "AsAhAd" << "oop" << "AA" << "boardBlocked";
    QTest::newRow("one hand the board leaves") << "holdem" << "Ks9h4c7d2s" << "oop" << "Ks9s, Kh9s:0.5" << "";
    QTest::newRow("percent on any board") << "holdem" << "AsAhAd7c2s" << "oop" << "1%" << "";
  }
  void handsJudgedAlike() {
    QFETCH(QString, variant);
    QFETCH(QString, board);
    QFETCH(QString, seat);
    QFETCH(QString, range);
    QFETCH(QString, problem);
    QCOMPARE(gateRange(range, board, variant), problem == "blankJoins" ? QStringLiteral("rangeRefused") : problem);
    QVariantMap cfg = fixtures::riverSpot();
    cfg.insert("variant", variant);
    cfg.insert("board", board);
    cfg.insert(seat + "_range", range);
    AppController c;
    c.applyMemoryEstimate(c.memoryEstimateGeneration(), c.systemAvailableMemoryBytes() * 4, "huge");
    c.startSolveWithConfig(cfg);
    const QString player = seat.toUpper();
    const QMap<QString, QString> status{
        {"", "Not enough RAM to solve (after clearing previous results)"},
        {"noHand", "Not ready: select at least one hand in both ranges"},
        {"rangeRefused", "Not ready: the solver cannot read the " + player + " range"},
        {"blankJoins", "Not ready: " + player + " range: \u201c" + fieldSeparatorEntry(range) +
                           "\u201d: separate hands with commas"},
        {"boardBlocked", "Not ready: the board blocks every hand of the " + player + " range"}};
    QCOMPARE(c.statusText(), status.value(problem));
  }

  // Numbers each within their range still add up past the engine's chip range: the gate and the
  // start refuse the same sum, and whatever they let through the engine takes (its own reading is
  // the oracle).
  void sumsJudgedAlike_data() {
    QTest::addColumn<QVariantMap>("edits");
    QTest::addColumn<QString>("refused");  // the field the refusal marks; empty: all pass
    QTest::newRow("a tournament") << QVariantMap{} << "";
    QTest::newRow("the largest stacks") << QVariantMap{{"oop_stack", 21474836}, {"ip_stack", 21474836}, {"starting_pot", 100000}}
                                        << "oopStack";
    QTest::newRow("one stack the largest") << QVariantMap{{"oop_stack", 21474836}, {"ip_stack", 1}, {"starting_pot", 1}}
                                           << "oopStack";
    QTest::newRow("stacks and pot at the chip range")
        << QVariantMap{{"oop_stack", 21474000}, {"ip_stack", 836}, {"starting_pot", 0.47}} << "";
    QTest::newRow("a hundredth past it") << QVariantMap{{"oop_stack", 21474000}, {"ip_stack", 836}, {"starting_pot", 0.48}}
                                         << "oopStack";
    QTest::newRow("a pot that rounds to the chip range")
        << QVariantMap{{"oop_stack", 21474000}, {"ip_stack", 836}, {"starting_pot", 0.474}} << "";
    QTest::newRow("other stacks at the chip range") << QVariantMap{{"icm_other_stacks", "21474000, 836"}} << "";
    QTest::newRow("other stacks summed past it") << QVariantMap{{"icm_other_stacks", "21474836, 1"}} << "icmOtherStacksText";
    QTest::newRow("a cash spot adds up no stacks")
        << QVariantMap{{"utility_model", "cash"}, {"oop_stack", 21474836}, {"ip_stack", 21474836}} << "";
  }
  void sumsJudgedAlike() {
    QFETCH(QVariantMap, edits);
    QFETCH(QString, refused);
    QVariantMap map{{"variant", "holdem"}, {"utility_model", "icm"}, {"starting_pot", 100}, {"effective_stack", 500},
                    {"oop_stack", 500}, {"ip_stack", 500}, {"icm_payouts", "100,50"}, {"icm_other_stacks", "300"}};
    for (auto it = edits.cbegin(); it != edits.cend(); ++it) map.insert(it.key(), it.value());
    const varnholt::SettingSum* sum = varnholt::refusedSum(map);
    QCOMPARE(sum ? QString::fromLatin1(sum->stateKey) : QString(), refused);
    QCOMPARE(gateSum(map), refused);
    pellion_app::SolveInputs inputs;
    QString engine;
    try {
      pellion_app::read_money(varnholt::buildEngineConfig(map, false, {}), inputs, pellion_app::InputMode::Solve);
    } catch (const std::exception& e) {
      engine = QString::fromUtf8(e.what());
    }
    QCOMPARE(engine, refused.isEmpty() ? QString() : QStringLiteral("ICM stacks exceed the chip range"));
  }

  // The solve gate reads the request the interface sends as the controller's start reads it: the
  // same number refused, or none.
  void gateAndStartRefuseAlike_data() {
    QTest::addColumn<QVariantMap>("edits");
    QTest::addColumn<QString>("refused");  // the map key; empty: both take the request
    QTest::newRow("as sent") << QVariantMap{} << "";
    QTest::newRow("a limit of 0") << QVariantMap{{"max_iterations", 0}} << "max_iterations";
    QTest::newRow("the largest limit") << QVariantMap{{"max_iterations", 1000000}} << "";
    QTest::newRow("a pot of three decimals") << QVariantMap{{"starting_pot", 33.335}} << "";
    QTest::newRow("a pot past the largest") << QVariantMap{{"starting_pot", 100000.01}} << "starting_pot";
    QTest::newRow("the smallest stack") << QVariantMap{{"effective_stack", 0.01}} << "";
    QTest::newRow("no threads") << QVariantMap{{"thread_count", 0}} << "thread_count";
    QTest::newRow("the whole pot as the target") << QVariantMap{{"starting_pot", 18}, {"target_exploitability", 18}} << "";
    QTest::newRow("a target past the pot") << QVariantMap{{"starting_pot", 18}, {"target_exploitability", 18.01}}
                                           << "target_exploitability";
    QTest::newRow("a rake cap with a fraction") << QVariantMap{{"rake_cap", 2.5}} << "rake_cap";
    QTest::newRow("a jam rule past 1000 %") << QVariantMap{{"ip_add_all_in_jam_threshold_pct", 1000.5}}
                                            << "ip_add_all_in_jam_threshold_pct";
    QTest::newRow("a tournament's stacks") << QVariantMap{{"utility_model", "icm"}, {"oop_stack", 500}, {"ip_stack", 400},
                                                          {"effective_stack", 400}} << "";
    QTest::newRow("a tournament stack of 0") << QVariantMap{{"utility_model", "icm"}, {"oop_stack", 0}, {"ip_stack", 400},
                                                            {"effective_stack", 0}} << "oop_stack";
  }
  void gateAndStartRefuseAlike() {
    QFETCH(QVariantMap, edits);
    QFETCH(QString, refused);
    QVariantMap map{{"variant", "holdem"}, {"utility_model", "cash"}, {"max_iterations", 400}, {"starting_pot", 18},
                    {"effective_stack", 91}, {"oop_stack", 0}, {"ip_stack", 0}, {"thread_count", 4},
                    {"target_exploitability", 0.09}, {"rake_percent", 5}, {"rake_cap", 3},
                    {"oop_add_all_in_jam_threshold_pct", 0}, {"ip_add_all_in_jam_threshold_pct", 12.5}};
    for (auto it = edits.cbegin(); it != edits.cend(); ++it) map.insert(it.key(), it.value());
    const std::optional<varnholt::RefusedSetting> start = varnholt::refusedSetting(map, varnholt::SettingsReader::Start);
    QCOMPARE(start ? QString::fromLatin1(start->key) : QString(), refused);
    const QVariantMap gate = call("refused", map).toMap();
    QCOMPARE(gate.value("mapKey").toString(), refused);
  }

  void oneTable() {
    QStringList cpp;
    for (const varnholt::SettingRange& range : varnholt::settingRanges()) {
      cpp << QString::fromLatin1(range.stateKey);
      const QVariantMap js = call("range", QString::fromLatin1(range.stateKey)).toMap();
      QVERIFY2(!js.isEmpty(), range.stateKey);
      QCOMPARE(js.value("low").toDouble(), range.low);
      QCOMPARE(js.value("high").toDouble(), range.high);
      QCOMPARE(js.value("integer").toBool(), range.whole);
    }
    QStringList js = call("keys").toStringList();
    std::sort(cpp.begin(), cpp.end());
    std::sort(js.begin(), js.end());
    QCOMPARE(cpp, js);
  }
};

QTEST_GUILESS_MAIN(SettingRangesTest)
#include "setting_ranges_test.moc"
