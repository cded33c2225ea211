// Records kept in the user's settings (practice hands, finished solves, the language) while the
// settings file cannot be written or read: the user is told why, nothing shows as recorded that is
// not, and nothing is left pending to be written once the file can be written again. Records need
// nothing but the settings file and its folder.
#include <QtTest>

#include "desktop/app_controller.hpp"
#include "desktop/language_manager.hpp"
#include "desktop/settings_store.hpp"
#include "desktop/solve_activity.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/settings_sandbox.hpp"

class UnwritableSettingsTest : public QObject {
  Q_OBJECT
  QTemporaryDir settings_dir_;
  const QDate day_{2026, 12, 9};

  static QString file() { return QSettings().fileName(); }

  static QByteArray bytes() {
    QFile stored(file());
    return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
  }

  // Root's file modes stop nothing: a file on the settings folder's path keeps the settings file
  // from being made ("refused"), a folder on the settings file's path keeps it from being read
  // ("unreadable").
  static QString folder() { return QFileInfo(file()).absolutePath(); }
  static bool block(const QString& way) {
    if (way == "unreadable") return QFile::rename(file(), file() + ".aside") && QDir().mkdir(file());
    QFile in_the_way(folder());
    return QDir().rename(folder(), folder() + ".aside") && in_the_way.open(QIODevice::WriteOnly);
  }
  static bool unblock(const QString& way) {
    if (way == "unreadable") return QDir().rmdir(file()) && QFile::rename(file() + ".aside", file());
    return QFile::remove(folder()) && QDir().rename(folder() + ".aside", folder());
  }

  enum Record { PracticeHand, PracticeHandWithEvs, PracticeCleared, Solve, Language };

  // What the user sees of each record: the figures the pages read, the language stored.
  static QString shown(AppController& controller) {
    const QVariantMap stats = controller.playVsSolutionStats();
    return QStringLiteral("hands %1/%2, history %3, solves %4, language %5")
        .arg(stats.value("totalHands").toInt())
        .arg(stats.value("todayHands").toInt())
        .arg(controller.playVsSolutionEvHistory().size())
        .arg(controller.solvesToday())
        .arg(QSettings().value("ui/language").toString());
  }

  static QString told(bool not_stored, bool busy, bool unreadable = false) {
    return !not_stored ? QString()
           : busy      ? QStringLiteral("busy")
           : unreadable ? QStringLiteral("unreadable")
                        : QStringLiteral("refused");
  }

  // Makes the record; what the user was told: "" when it was stored, "refused" when the folder or
  // file refused it, "busy" when another window kept the settings file busy, "unreadable" when the
  // file a record counts on from could not be read.
  static QString make(Record record, AppController& controller, LanguageManager& languages) {
    switch (record) {
      case PracticeHand:
        controller.recordPlayVsSolutionHand(true, 0.5);
        return told(controller.practiceNotRecorded(), controller.practiceNotRecordedBusy(),
                    controller.practiceNotRecordedUnreadable());
      case PracticeHandWithEvs:
        controller.recordPlayVsSolutionHandDetailed(false, 0.0, 1.5, 1.5);
        return told(controller.practiceNotRecorded(), controller.practiceNotRecordedBusy(),
                    controller.practiceNotRecordedUnreadable());
      case PracticeCleared:
        controller.clearPlayVsSolutionStats();
        // Told as a clear not made, never as a record lost.
        if (controller.practiceNotRecorded()) return QStringLiteral("told as lost");
        return told(controller.practiceNotCleared(), controller.practiceNotClearedBusy());
      case Solve:
        if (!fixtures::solve(controller, fixtures::riverSpot())) return QStringLiteral("not solved");
        return told(controller.solveNotRecorded(), controller.solveNotRecordedBusy(), controller.solveNotRecordedUnreadable());
      case Language:
        languages.applyLanguage("es", true);
        if (languages.currentLanguage() != "es") return QStringLiteral("not applied");
        return told(languages.languageNotStored(), languages.languageNotStoredBusy());
    }
    return QStringLiteral("unknown");
  }

 private slots:
  void initTestCase() { fixtures::isolateSettings("UnwritableSettingsTest", settings_dir_.path()); }

  // The store blocked ("refused"), its file unreadable ("unreadable": told so by the records that
  // count on from it, as refused by the writes that only set values) or its write lock kept by
  // another window past the wait ("busy").
  void refusedRecordIsToldAndNeverWrittenLater_data() {
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("told");
    for (const char* way : {"refused", "unreadable", "busy"}) {
      const QString told = QString::fromLatin1(way);
      const QString set_only = told == "unreadable" ? QStringLiteral("refused") : told;
      const auto row = [way](const char* tag) -> QTestData& { return QTest::addRow("%s, %s", tag, way); };
      row("practice hand") << int(PracticeHand)
                          << QStringLiteral("hands 3/3, history 1, solves 1, language de") << told << told;
      row("practice hand with its EVs") << int(PracticeHandWithEvs)
                          << QStringLiteral("hands 3/3, history 2, solves 1, language de") << told << told;
      row("practice statistics cleared") << int(PracticeCleared)
                          << QStringLiteral("hands 0/0, history 0, solves 1, language de") << told << set_only;
      row("finished solve") << int(Solve)
                          << QStringLiteral("hands 2/2, history 1, solves 2, language de") << told << told;
      row("language") << int(Language)
                          << QStringLiteral("hands 2/2, history 1, solves 1, language es") << told << set_only;
    }
  }

  void refusedRecordIsToldAndNeverWrittenLater() {
    QFETCH(int, record);
    QFETCH(QString, recorded);
    QFETCH(QString, way);
    QFETCH(QString, told);
    QSettings().clear();
    QSettings().sync();
    AppController controller;
    controller.setTodayProvider([this] { return day_; });
    LanguageManager languages(nullptr);
    languages.applyLanguage("de", true);
    controller.recordPlayVsSolutionHand(false, 0.0);
    controller.recordPlayVsSolutionHandDetailed(true, 1.0, 0.5, 1.5);
    QCOMPARE(varnholt::recordSolveActivity(day_, 100, 250.0, 1000), varnholt::SettingsWrite::Written);
    const QString before = shown(controller);
    QCOMPARE(before, "hands 2/2, history 1, solves 1, language de");
    const QByteArray stored = bytes();

    QLockFile other_window(file() + ".lock");
    QVERIFY(way == "busy" ? other_window.tryLock(0) : block(way));
    // A page may read the figures meanwhile; what is counted on later is still what the file holds.
    shown(controller);
    const QString answered = make(Record(record), controller, languages);
    if (way == "busy")
      other_window.unlock();
    else
      QVERIFY(unblock(way));
    QCOMPARE(answered, told);
    // Another settings object syncing later writes nothing that was refused.
    QSettings().sync();
    QCOMPARE(bytes(), stored);
    QCOMPARE(shown(controller), before);

    // Once the file can be written, the same record is stored and the note goes.
    QCOMPARE(make(Record(record), controller, languages), QString());
    QCOMPARE(shown(controller), recorded);
  }

  // A temporary folder that cannot be written (a file in its path, as a full one refuses too)
  // stops no record: each counts on from the settings file itself and is stored.
  void recordsNeedNoTemporaryFolder() {
    QSettings().clear();
    QSettings().sync();
    QTemporaryFile not_a_folder;
    QVERIFY(not_a_folder.open());
    const bool temporary_folder_set = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray temporary_folder = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(not_a_folder.fileName()));
    AppController controller;
    controller.setTodayProvider([this] { return day_; });
    LanguageManager languages(nullptr);
    QStringList told;
    for (const Record record : {PracticeHand, PracticeHandWithEvs, Solve, Language})
      told << make(record, controller, languages);
    const QString recorded = shown(controller);
    if (temporary_folder_set)
      qputenv("TMPDIR", temporary_folder);
    else
      qunsetenv("TMPDIR");
    QCOMPARE(told, QStringList(4, QString()));
    QCOMPARE(recorded, "hands 2/2, history 1, solves 1, language es");
  }

  // The write either reaches the file whole or not at all, whichever way the store is blocked.
  void writesAllOrNothing() {
    QSettings().clear();
    QCOMPARE(varnholt::writeSettings({{"a/one", 1}, {"a/two", "zwei"}}), varnholt::SettingsWrite::Written);
    QCOMPARE(QSettings().value("a/two").toString(), "zwei");
    const QByteArray stored = bytes();
    const QString folder = QFileInfo(file()).absolutePath();
    QVERIFY(QDir().rename(folder, folder + ".aside"));
    QFile in_the_way(folder);
    QVERIFY(in_the_way.open(QIODevice::WriteOnly));
    in_the_way.close();
    const varnholt::SettingsWrite written = varnholt::writeSettings({{"a/one", 2}, {"a/three", 3}});
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(folder + ".aside", folder));
    QCOMPARE(written, varnholt::SettingsWrite::Refused);
    QSettings().sync();
    QCOMPARE(bytes(), stored);
    // A removal takes the group's keys with it.
    QCOMPARE(varnholt::writeSettings({{"a", QVariant()}}), varnholt::SettingsWrite::Written);
    QVERIFY(QSettings().allKeys().filter("a/").isEmpty());
  }
};

QTEST_GUILESS_MAIN(UnwritableSettingsTest)
#include "unwritable_settings_test.moc"
