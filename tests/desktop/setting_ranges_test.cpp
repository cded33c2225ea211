// The set-up page's number fields, the solve gate, the controller's start and the project reader
// judge numbers by one table, settingranges.js; the controller compiles the file in and reads its
// array itself. What it reads must be what the interface's script evaluates: every field, the
// same bounds, whole numbers alike.
#include <QtTest>
#include <memory>
#include <string_view>

#include "desktop/solve_settings.hpp"
#include "tests/desktop/interface_script.hpp"

class SettingRangesTest : public QObject {
  Q_OBJECT
  QQmlEngine engine_;
  std::unique_ptr<QObject> script_, gate_;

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
