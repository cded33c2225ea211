// The memory estimate always answers, with the engine's reason when it cannot be made; the reason
// reaches the interface as a text it translates when it shows it, plus the pieces of the user's
// input the message quotes. The engine's own failures are the oracle: a message reworded in the
// engine without its pattern here would show in English again.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "desktop/app_controller.hpp"
#include "desktop/engine_reason.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/settings_sandbox.hpp"

class EngineReasonTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void initTestCase() { fixtures::isolateSettings("EngineReasonTest", dir_.path()); }

  void readsTheEngineMessage_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("a quoted piece of input")
        << "Failed to parse integer from 'a b'" << "Failed to parse integer from '%1'" << QStringList{"a b"};
    QTest::newRow("the bytes in hex are left out")
        << "Failed to parse floating-point number from '1e' (hex=3165)"
        << "Failed to parse floating-point number from '%1'" << QStringList{"1e"};
    QTest::newRow("a number of the engine's") << "Betting tree too deep: more than 64 levels"
                                              << "Betting tree too deep: more than %1 levels" << QStringList{"64"};
    QTest::newRow("a fixed message that looks like a pattern's")
        << "Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'"
        << "Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'" << QStringList{};
    QTest::newRow("the C library's name for an unreadable weight")
        << "stof" << "A weight in a range is not a number" << QStringList{};
    QTest::newRow("a message nobody knows stays as it is") << "Out of cheese" << "Out of cheese" << QStringList{};
  }
  void readsTheEngineMessage() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QFETCH(QStringList, args);
    const QVariantMap reason = varnholt::engineReason(message.toStdString());
    QCOMPARE(reason.value("text").toString(), text);
    QCOMPARE(reason.value("args").toStringList(), args);
  }

  // Every estimate answers: with the figure, or with the reason the engine gives, in each language
  // the interface has.
  void estimateAnswersWithATranslatedReason_data() {
    QTest::addColumn<QVariantMap>("cfg");
    QTest::addColumn<QString>("english");
    const auto with = [](const char* key, const QVariant& value) {
      QVariantMap m = fixtures::riverSpot();
      m.insert(key, value);
      return m;
    };
    QTest::newRow("a spot that can be measured") << fixtures::riverSpot() << QString();
    QTest::newRow("an empty range") << with("oop_range", "") << "Player range empty after filtering board cards";
    QTest::newRow("no hand left beside the board")
        << with("ip_range", "KsKh") << "Player range empty after filtering board cards";
    QTest::newRow("a size that is no number") << with("oop_river_bet_sizes", "abc") << "Failed to parse integer from 'a'";
    QTest::newRow("a bare call token") << with("ip_river_raise_sizes", "c") << "Sizing: invalid token 'c'";
    QTest::newRow("a pot beyond the chip range") << with("starting_pot", 1e308) << "Pot and stacks exceed the chip range";
    QTest::newRow("a hand class that is none") << with("oop_range", "KK,AKx") << "Invalid suitedness suffix";
    QTest::newRow("a weight above one") << with("oop_range", "KK:1.5,65s") << "Weight must be within [0, 1]";
  }
  void estimateAnswersWithATranslatedReason() {
    QFETCH(QVariantMap, cfg);
    QFETCH(QString, english);
    AppController c;
    QSignalSpy answered(&c, &AppController::solveRequiredMemoryChanged);
    c.requestSolveMemoryEstimate(cfg);
    QVERIFY(answered.wait(20000));
    const QVariantMap reason = c.solveRequiredMemoryProblem();
    QCOMPARE(varnholt::reasonInEnglish(reason), english);
    QCOMPARE(c.solveRequiredMemoryBytes() > 0, english.isEmpty());
    if (english.isEmpty()) return;

    const QString text = reason.value("text").toString();
    const QStringList args = reason.value("args").toStringList();
    for (const char* language : {"de", "es", "fr", "it", "pl", "pt_BR", "ru"}) {
      QTranslator translator;
      QVERIFY(translator.load(QStringLiteral("pellion_%1").arg(QLatin1String(language)), ":/Varnholt/i18n"));
      QVERIFY(QCoreApplication::installTranslator(&translator));
      const QString shown = QCoreApplication::translate(varnholt::kReasonContext, text.toUtf8().constData());
      QCoreApplication::removeTranslator(&translator);
      QVERIFY2(shown != text, qPrintable(QStringLiteral("%1: \"%2\" is not translated").arg(language, text)));
      // Each piece of the input has its place in the translation.
      for (int i = 1; i <= args.size(); ++i) {
        QVERIFY2(shown.contains(QStringLiteral("%%1").arg(i)), qPrintable(QStringLiteral("%1: %2").arg(language, shown)));
      }
    }
  }

  // The controller's own reason comes the same way, and no longer in the language of the moment
  // the estimate was made.
  void noTreeIsTranslatedWhereShown() {
    const QVariantMap reason = varnholt::ownReason("The spot has no tree to solve");
    QCOMPARE(varnholt::reasonInEnglish(reason), QStringLiteral("The spot has no tree to solve"));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("pellion_de"), ":/Varnholt/i18n"));
    QVERIFY(QCoreApplication::installTranslator(&german));
    QVERIFY(QCoreApplication::translate(varnholt::kReasonContext, "The spot has no tree to solve") !=
            QLatin1String("The spot has no tree to solve"));
    QCoreApplication::removeTranslator(&german);
  }
};

QTEST_GUILESS_MAIN(EngineReasonTest)
#include "engine_reason_test.moc"
