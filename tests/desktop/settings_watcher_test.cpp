// The settings file as one window hears of it while another writes it: every new state of the file
// is told once, however it came (a copy renamed into its place, a write in place, a removal, a
// folder made later), and nothing else is: not the locks and copies that come and go beside it,
// not the window's own writes through the store. The controller reads its statistics again on
// what it is told, and its note on a clear it could not make goes once another window has made it.
#include <QFileSystemWatcher>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

#include "desktop/app_controller.hpp"
#include "desktop/settings_store.hpp"
#include "desktop/settings_watcher.hpp"
#include "tests/desktop/settings_sandbox.hpp"

namespace {

// Puts `copy` in the place of `file`, its time past the replaced file's as the store sets it:
// settings objects read a file again only when its size or time changed, and an equal-sized copy
// written within the file system's clock tick would look unchanged to them.
bool putInPlace(const QString& copy, const QString& file) {
  const QFileInfo replaced(file);
  if (replaced.exists()) {
    QFile staged(copy);
    if (!staged.open(QIODevice::ReadWrite) ||
        !staged.setFileTime(replaced.lastModified().addSecs(1), QFileDevice::FileModificationTime))
      return false;
  }
  return std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(file).constData()) == 0;
}

// Another window's write as the store and Qt make it: a copy beside the file, put in its place.
bool renameIntoPlace(const QString& file, const QByteArray& bytes) {
  const QString copy = file + QStringLiteral(".staged-other");
  QFile staged(copy);
  if (!staged.open(QIODevice::WriteOnly) || staged.write(bytes) != bytes.size()) return false;
  staged.close();
  return putInPlace(copy, file);
}

// An editor's write: the file's own bytes replaced.
bool writeInPlace(const QString& file, const QByteArray& bytes) {
  QFile stored(file);
  return stored.open(QIODevice::WriteOnly | QIODevice::Truncate) && stored.write(bytes) == bytes.size();
}

// Another window's change of one key (an invalid value removes it and its subkeys), written as Qt
// writes a copy and put in the file's place.
bool anotherWindowSets(const QString& file, const QString& key, const QVariant& value) {
  static int copies = 0;
  const QString copy = file + QStringLiteral(".other-%1").arg(++copies);
  if (QFileInfo::exists(file) && !QFile::copy(file, copy)) return false;
  {
    QSettings other(copy, QSettings::IniFormat);
    if (value.isValid())
      other.setValue(key, value);
    else
      other.remove(key);
    other.sync();
    if (other.status() != QSettings::NoError) return false;
  }
  return putInPlace(copy, file);
}

// Returns once the file system's clock, which stamps a folder when a name in it comes or goes,
// has passed the stamps of the folders `watch` watches. A name made and removed within the tick of
// the folder's last change leaves the folder as it was to anyone but inotify: a polling watch (Qt's,
// once the user's inotify instances are used up) could never hear it.
void pastTheFoldersStamps(const QFileSystemWatcher& watch) {
  auto nanoseconds = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
  qint64 newest = 0;
  for (const QString& folder : watch.directories()) {
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) == 0) newest = std::max(newest, nanoseconds(info.st_mtim));
  }
  timespec now{};
  while (::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0 && nanoseconds(now) <= newest) QThread::usleep(200);
}

// Waits until the watch under `watcher` has heard of what was done to the folder or file since,
// and so has the watcher, which hears it first.
bool heard(QObject* watcher, const std::function<void()>& done) {
  auto* watch = watcher->findChild<QFileSystemWatcher*>();
  if (watch == nullptr) return false;
  QSignalSpy folder(watch, &QFileSystemWatcher::directoryChanged);
  QSignalSpy file(watch, &QFileSystemWatcher::fileChanged);
  pastTheFoldersStamps(*watch);
  done();
  return QTest::qWaitFor([&] { return folder.count() + file.count() > 0; }, 10000);
}

}  // namespace

class SettingsWatcherTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  const QDate day_{2026, 12, 9};

  static QString store() { return QSettings().fileName(); }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    fixtures::isolateSettings("SettingsWatcherTest", dir_.path());
  }

  void init() {
    QDir(QFileInfo(store()).absolutePath()).removeRecursively();
    QVERIFY(QDir().mkpath(QFileInfo(store()).absolutePath()));
  }

  // Each step another window takes is told once; the watch follows the file through renames (a
  // new file each time) and into a folder made after the watcher started.
  void eachChangeIsToldOnce_data() {
    QTest::addColumn<QString>("under");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("renamed into place, twice") << QString() << QStringList{"rename", "rename"};
    QTest::newRow("renamed into place, then written in place") << QString() << QStringList{"rename", "rename", "in place"};
    QTest::newRow("removed, then renamed into place") << QString() << QStringList{"rename", "remove", "rename"};
    QTest::newRow("in folders made later") << QStringLiteral("not/yet") << QStringList{"rename", "in place", "rename"};
  }

  void eachChangeIsToldOnce() {
    QFETCH(QString, under);
    QFETCH(QStringList, steps);
    const QString file = under.isEmpty() ? store() : dir_.filePath(under + QStringLiteral("/settings.ini"));
    QVERIFY(under.isEmpty() || !QFileInfo::exists(dir_.filePath(under.section(QLatin1Char('/'), 0, 0))));
    varnholt::SettingsFileWatcher watcher(file);
    QSignalSpy changed(&watcher, &varnholt::SettingsFileWatcher::changed);
    for (int i = 0; i < steps.size(); ++i) {
      const QByteArray bytes = QStringLiteral("[ui]\nstep=%1\n").arg(i).toUtf8();
      const QString& step = steps[i];
      if (step == QLatin1String("rename"))
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()) && renameIntoPlace(file, bytes));
      else if (step == QLatin1String("in place"))
        QVERIFY(writeInPlace(file, bytes));
      else
        QVERIFY(QFile::remove(file));
      QTRY_COMPARE_WITH_TIMEOUT(changed.count(), i + 1, 10000);
    }
    // Nothing more comes of the last step.
    QVERIFY(heard(&watcher, [&] { QVERIFY(renameIntoPlace(file, "[ui]\nlast=1\n")); }));
    QCOMPARE(changed.count(), steps.size() + 1);
  }

  // Locks and copies that come and go beside the file leave it as it was: nothing is told. A write
  // heard while its lock is held is told once it ends, once, however many stamps the file took
  // meanwhile (a write puts its file in place and then may set its time).
  void besideTheFileOnlyWritesCount() {
    QVERIFY(renameIntoPlace(store(), "[ui]\nlanguage=de\n"));
    varnholt::SettingsFileWatcher watcher;
    QSignalSpy changed(&watcher, &varnholt::SettingsFileWatcher::changed);
    QVERIFY(heard(&watcher, [] {
      for (const char* beside : {".lock", ".edit.lock", ".staged-a1B2c3", ".staged-a1B2c3.lock", ".edit.lock.rmlock"}) {
        QFile other(store() + QLatin1String(beside));
        QVERIFY(other.open(QIODevice::WriteOnly) && other.write("12345\n") > 0);
        other.close();
        QVERIFY(other.remove());
      }
    }));
    QCOMPARE(changed.count(), 0);

    QLockFile lock(varnholt::settingsWriteLockName(store()));
    QVERIFY(lock.tryLock(0));
    QVERIFY(heard(&watcher, [] {
      QVERIFY(renameIntoPlace(store(), "[ui]\nlanguage=fr\n"));
      const timespec later[2] = {{2000000000, 0}, {2000000000, 0}};
      QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(store()).constData(), later, 0), 0);
    }));
    QCOMPARE(changed.count(), 0);
    lock.unlock();
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 10000);
    QVERIFY(heard(&watcher, [] { QVERIFY(renameIntoPlace(store(), "[ui]\nlanguage=it\n")); }));
    QCOMPARE(changed.count(), 2);
  }

  // The window's own writes through the store are not told: the controller's record has emitted
  // its change as it was made, and the page has read it then. Another window's write that landed
  // before the window's own is told all the same.
  void ownWritesAreNotToldAgain() {
    AppController controller;
    controller.setTodayProvider([this] { return day_; });
    auto* watcher = controller.findChild<varnholt::SettingsFileWatcher*>();
    QVERIFY(watcher != nullptr);
    QSignalSpy changed(watcher, &varnholt::SettingsFileWatcher::changed);
    QSignalSpy practice(&controller, &AppController::playVsSolutionStatsChanged);
    QSignalSpy solves(&controller, &AppController::solveStatsChanged);

    QVERIFY(heard(watcher, [&] {
      controller.recordPlayVsSolutionHandDetailed(false, 0.0, 1.0, 1.0);
      controller.recordPlayVsSolutionHand(true, 0.5);
      QCOMPARE(varnholt::writeSettings({{QStringLiteral("ui/language"), QStringLiteral("de")}}),
               varnholt::SettingsWrite::Written);
      controller.clearPlayVsSolutionStats();
    }));
    QCOMPARE(practice.count(), 3);
    QCOMPARE(solves.count(), 0);
    QCOMPARE(changed.count(), 0);

    QVERIFY(heard(watcher, [&] {
      QFile stored(store());
      QVERIFY(stored.open(QIODevice::ReadOnly));
      QVERIFY(renameIntoPlace(store(), stored.readAll() + "\n[solveActivity]\n2026-12-09\\solves=1\n"));
      controller.recordPlayVsSolutionHand(false, 0.0);
    }));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 10000);
    QCOMPARE(practice.count(), 5);
    QCOMPARE(solves.count(), 1);
    QCOMPARE(controller.solvesToday(), 1);
    QCOMPARE(controller.playVsSolutionStats().value(QStringLiteral("totalHands")).toInt(), 1);
  }

  // What another window changed is what the pages are told to read again: its hand rebuilds no
  // solve activity, and a setting of its own neither of them. The first change after the start
  // is told in full.
  void pagesReadWhatAnotherWindowChanged() {
    QVERIFY(renameIntoPlace(store(), "[ui]\nlanguage=de\n"));
    AppController controller;
    auto* watcher = controller.findChild<varnholt::SettingsFileWatcher*>();
    QVERIFY(watcher != nullptr);
    QSignalSpy changed(watcher, &varnholt::SettingsFileWatcher::changed);
    QSignalSpy practice(&controller, &AppController::playVsSolutionStatsChanged);
    QSignalSpy solves(&controller, &AppController::solveStatsChanged);
    struct Step {
      const char* key;
      QVariant value;
      int practice;
      int solves;
    };
    const Step steps[] = {{"playVsSolution/total/hands", 1, 1, 1},
                          {"playVsSolution/total/hands", 2, 2, 1},
                          {"solveActivity/2026-12-09/solves", 1, 2, 2},
                          {"ui/language", QStringLiteral("fr"), 2, 2},
                          {"playVsSolution", QVariant(), 3, 2}};
    int written = 0;
    for (const Step& step : steps) {
      QVERIFY(anotherWindowSets(store(), QLatin1String(step.key), step.value));
      ++written;
      QTRY_COMPARE_WITH_TIMEOUT(changed.count(), written, 10000);
      QVERIFY2(practice.count() == step.practice && solves.count() == step.solves,
               qPrintable(QStringLiteral("after %1: practice read %2 times, solves %3")
                              .arg(QLatin1String(step.key))
                              .arg(practice.count())
                              .arg(solves.count())));
    }
  }

  // A change the watch did not hear of (a network file system) is found by a look at the file's
  // stamp; the watch's later word of the same change tells nothing more.
  void aLookFindsWhatTheWatchMissed() {
    varnholt::SettingsFileWatcher watcher;
    QSignalSpy changed(&watcher, &varnholt::SettingsFileWatcher::changed);
    watcher.check();
    QCOMPARE(changed.count(), 0);
    QVERIFY(heard(&watcher, [&] {
      QVERIFY(renameIntoPlace(store(), "[ui]\ndarkMode=false\n"));
      watcher.check();
      QCOMPARE(changed.count(), 1);
    }));
    watcher.check();
    QCOMPARE(changed.count(), 1);
  }

  // What the controller tells of its last practice change once another window has written: a clear
  // it could not make is no longer told once the file holds no practice statistics; a hand it
  // could not store stays told (it is lost), and so does a clear while statistics remain.
  void notesAfterAnotherWindowsWrite_data() {
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("told");
    const QByteArray cleared = "[ui]\nlanguage=de\n";
    const QByteArray recorded = "[playVsSolution]\ntotal\\hands=3\n2026-12-09\\hands=3\n";
    QTest::newRow("clear not made, then made by another window") << true << cleared << false;
    QTest::newRow("clear not made, another window records") << true << recorded << true;
    QTest::newRow("hand not stored, another window clears") << false << cleared << true;
  }

  void notesAfterAnotherWindowsWrite() {
    QFETCH(bool, clear);
    QFETCH(QByteArray, written);
    QFETCH(bool, told);
    QVERIFY(renameIntoPlace(store(), "[playVsSolution]\ntotal\\hands=2\n2026-12-09\\hands=2\n"));
    AppController controller;
    controller.setTodayProvider([this] { return day_; });
    QSignalSpy practice(&controller, &AppController::playVsSolutionStatsChanged);
    // The store refuses the change (a file in the settings folder's path, which stops root too).
    const QString folder = QFileInfo(store()).absolutePath();
    QVERIFY(QDir().rename(folder, folder + QStringLiteral(".aside")));
    QFile in_the_way(folder);
    QVERIFY(in_the_way.open(QIODevice::WriteOnly));
    if (clear)
      controller.clearPlayVsSolutionStats();
    else
      controller.recordPlayVsSolutionHand(false, 0.0);
    QVERIFY(in_the_way.remove());
    QVERIFY(QDir().rename(folder + QStringLiteral(".aside"), folder));
    QVERIFY(clear ? controller.practiceNotCleared() : controller.practiceNotRecorded());
    QCOMPARE(practice.count(), 1);

    QVERIFY(renameIntoPlace(store(), written));
    QTRY_COMPARE_WITH_TIMEOUT(practice.count(), 2, 10000);
    QCOMPARE(controller.practiceNotCleared(), clear && told);
    QCOMPARE(controller.practiceNotRecorded(), !clear);
    QCOMPARE(controller.playVsSolutionStats().value(QStringLiteral("totalHands")).toInt(),
             written.contains("hands=3") ? 3 : 0);
  }
};

QTEST_MAIN(SettingsWatcherTest)
#include "settings_watcher_test.moc"
