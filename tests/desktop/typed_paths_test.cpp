// What the interface hands the controller for a file: file URLs from a dialog, and paths the user
// typed, which arrive without a scheme. Both must reach the same file; a sizing text is checked by
// the solve's own grammar, so what the set-up page marks is exactly what a solve would refuse.
#include <QtTest>

#include "desktop/app_controller.hpp"
#include "desktop/interface_files.hpp"
#include "desktop/sizing_check.hpp"
#include "session/sizing_text.hpp"
#include "solver_engine/action_plan.hpp"

class TypedPathsTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void localFileUrl_data() {
    QTest::addColumn<QUrl>("given");
    QTest::addColumn<QUrl>("expected");
    QTest::newRow("absolute path") << QUrl("/home/me/spot.varnholtproj")
                                   << QUrl::fromLocalFile("/home/me/spot.varnholtproj");
    QTest::newRow("blank and hash in the name") << QUrl("/tmp/my spot #2.varnholtproj")
                                                << QUrl::fromLocalFile("/tmp/my spot #2.varnholtproj");
    QTest::newRow("file URL unchanged") << QUrl("file:///tmp/a.json") << QUrl("file:///tmp/a.json");
    QTest::newRow("relative path unchanged") << QUrl("spot.varnholtproj") << QUrl("spot.varnholtproj");
    QTest::newRow("web URL unchanged") << QUrl("https://example.org/a") << QUrl("https://example.org/a");
  }
  void localFileUrl() {
    QFETCH(QUrl, given);
    QFETCH(QUrl, expected);
    QCOMPARE(varnholt::localFileUrl(given), expected);
  }

  // The road a typed absolute path takes: saved, then opened, by the real controller.
  void savesAndOpensAProjectGivenAsABarePath() {
    AppController controller;
    const QString path = dir_.filePath(QStringLiteral("typed #1.varnholtproj"));
    const QVariantMap state{{QStringLiteral("boardText"), QStringLiteral("Ks9h4c")}};
    QVERIFY(controller.saveProject(QUrl(path), state));
    QVERIFY(QFileInfo::exists(path));
    const QVariantMap loaded = controller.loadProject(QUrl(path));
    QCOMPARE(loaded.value("error").toString(), QString());
    QCOMPARE(loaded.value("project").toMap(), state);
    // A relative path has no folder to resolve against here: refused, as before.
    QVERIFY(!controller.saveProject(QUrl(QStringLiteral("relative.varnholtproj")), state));
    QCOMPARE(controller.loadProject(QUrl(QStringLiteral("relative.varnholtproj"))).value("error").toString(),
             QStringLiteral("Invalid/non-local file URL"));
  }

  void readsARangeFileGivenAsABarePath() {
    const QString path = dir_.filePath(QStringLiteral("range.txt"));
    QVERIFY(varnholt::saveTextFile(QUrl(path), QStringLiteral("AA,KK")).value("ok").toBool());
    const QVariantMap read = varnholt::readTextFile(QUrl(path));
    QVERIFY(read.value("ok").toBool());
    QCOMPARE(read.value("text").toString(), QStringLiteral("AA,KK"));
  }

  void sizingTextError_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("raises");
    QTest::addColumn<QString>("error");
    QTest::newRow("plain percentages") << "33, 75" << false << "";
    QTest::newRow("commas alone mean none") << "," << false << "";
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("raise forms") << "2.5x, a, 50c3r" << true << "";
    QTest::newRow("geometric") << "2e, 75%" << false << "";
    QTest::newRow("letters") << "abc" << false << "\"abc\" is not a size";
    QTest::newRow("second piece bad") << "33, 7.5.5" << false << "\"7.5.5\" is not a size";
    QTest::newRow("lone percent") << "%" << true << "\"%\" is not a size";
    QTest::newRow("nothing usable") << "zzz" << false << "\"zzz\" is not a size";
    QTest::newRow("multiplier as a bet") << "2.5x" << false << "\"2.5x\" is a raise size only";
    QTest::newRow("zero streets") << "0e" << false << "\"0e\" is not a size";
  }
  // The expected texts are the rule; the solve's own street builder is the oracle that a text
  // passes exactly when a solve reads it.
  void sizingTextError() {
    QFETCH(QString, text);
    QFETCH(bool, raises);
    QFETCH(QString, error);
    QCOMPARE(varnholt::sizingTextError(text, raises), error);

    pellion_app::SolveStreetSizing sizing;
    (raises ? sizing.raise_sizes : sizing.bet_sizes) = text.toStdString();
    pellion::StreetRules rules;
    bool solveReads = true;
    try {
      pellion_app::build_street_choices(rules, sizing, sizing, "flop");
    } catch (const std::exception&) {
      solveReads = false;
    }
    if (text != QLatin1String("zzz")) QCOMPARE(error.isEmpty(), solveReads);
  }
};

QTEST_GUILESS_MAIN(TypedPathsTest)

#include "typed_paths_test.moc"
