// The set-up page's number fields, the solve gate, the controller's start and the project reader
// judge numbers by one table, settingranges.js; the controller compiles the file in and reads its
// array itself. What it reads must be what the interface's script evaluates: every field, the
// same bounds, whole numbers alike.
#include <QtTest>
#include <memory>

#include "desktop/solve_settings.hpp"
#include "tests/desktop/interface_script.hpp"

class SettingRangesTest : public QObject {
  Q_OBJECT
  QQmlEngine engine_;
  std::unique_ptr<QObject> script_;

  QVariant call(const char* method, const QVariant& arg = {}) {
    QVariant out;
    if (arg.isValid()) QMetaObject::invokeMethod(script_.get(), method, Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, arg));
    else QMetaObject::invokeMethod(script_.get(), method, Q_RETURN_ARG(QVariant, out));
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
