// The settings file as one window hears of it while another writes it: every new state of the file
// is told once, however it came (a copy renamed into its place, a write in place, a removal, a
// folder made later), and nothing else is: not the locks and copies that come and go beside it,
// not the window's own writes through the store. The controller reads its statistics again on
// what it is told, and its note on a clear it could not make goes once another window has made it.
#include <QFileSystemWatcher>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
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
// and the watcher has looked.
bool heard(QObject* watcher, const std::function<void()>& done) {
  auto* watch = watcher->findChild<QFileSystemWatcher*>();
  if (watch == nullptr) return false;
  QSignalSpy folder(watch, &QFileSystemWatcher::directoryChanged);
  QSignalSpy file(watch, &QFileSystemWatcher::fileChanged);
  pastTheFoldersStamps(*watch);
  done();
  const bool told = QTest::qWaitFor([&] { return folder.count() + file.count() > 0; }, 10000);
  // The watcher looks once Qt's signal has returned.
  QCoreApplication::sendPostedEvents();
  return told;
}

// Qt's polling engine, as a window whose user has used up its inotify instances watches: while
// set, this program's inotify instances cannot be made, and a QFileSystemWatcher made then polls.
// (Qt's own switch to the poller, the object name "_qt_autotest_force_engine_poller", is compiled
// only into Qt's developer builds, not into the distributions'.)
std::atomic<bool> inotify_used_up{false};
// Changes of a watch's paths made while Qt's polling engine is inside its loop over them, that is
// from inside the signals it sends from there.
std::atomic<int> polling = 0;
std::atomic<int> paths_changed_while_polling = 0;

template <typename F>
F next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int inotify_init() noexcept {
  if (inotify_used_up) {
    errno = EMFILE;
    return -1;
  }
  static const auto real = next<int (*)()>("inotify_init");
  return real();
}

extern "C" int inotify_init1(int flags) noexcept {
  if (inotify_used_up) {
    errno = EMFILE;
    return -1;
  }
  static const auto real = next<int (*)(int)>("inotify_init1");
  return real(flags);
}

// The watch's calls reach Qt through these, which count what is asked while Qt polls.
bool QFileSystemWatcher::addPath(const QString& path) {
  if (polling > 0) ++paths_changed_while_polling;
  static const auto real = next<bool (*)(QFileSystemWatcher*, const QString&)>("_ZN18QFileSystemWatcher7addPathERK7QString");
  return real(this, path);
}

bool QFileSystemWatcher::removePath(const QString& path) {
  if (polling > 0) ++paths_changed_while_polling;
  static const auto real =
      next<bool (*)(QFileSystemWatcher*, const QString&)>("_ZN18QFileSystemWatcher10removePathERK7QString");
  return real(this, path);
}

namespace {

// The polling engine under a watcher's watch, whose polls the test makes itself: its own timer's
// polls are held back, so none runs outside `poll()`.
class PolledWatch : public QObject {
 public:
  explicit PolledWatch(QObject* watcher) {
    auto* watch = watcher->findChild<QFileSystemWatcher*>();
    if (watch == nullptr) return;
    for (QObject* child : watch->children()) {
      if (qstrcmp(child->metaObject()->className(), "QPollingFileSystemWatcherEngine") == 0) engine_ = child;
    }
    if (engine_ == nullptr) return;
    for (QTimer* timer : engine_->findChildren<QTimer*>()) timer->installEventFilter(this);
  }

  bool polls() const { return engine_ != nullptr; }

  // One pass of the engine over the watched paths, as its timer makes it.
  void poll() {
    ++polling;
    QMetaObject::invokeMethod(engine_, "timeout", Qt::DirectConnection);
    --polling;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }

 private:
  QObject* engine_ = nullptr;
};

// The folder `from` copied to `to`, as `cp -r` copies it: new folder, new files, the same bytes.
bool copyFolder(const QString& from, const QString& to) {
  if (!QDir().mkpath(to)) return false;
  for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Hidden))
    if (!QFile::copy(entry.filePath(), QDir(to).filePath(entry.fileName()))) return false;
  return true;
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
    const QString folder = QFileInfo(store()).absolutePath();
    // What a row that failed midway left: its folder moved away, or a file in the folder's path.
    QDir(folder + QStringLiteral(".moved-away")).removeRecursively();
    if (QFileInfo(folder).isFile()) QFile::remove(folder);
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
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

  // The settings folder moved away and a copy made in its place (a backup restored with `mv` and
  // `cp -r`): a folder's watch hears nothing of the folder's own move, nor the new folder of
  // anything. The watch follows it to the new folder whichever comes first after the move: the
  // copy and a write of another window, the look at the front, or the watch's word of the move.
  void folderMovedAwayAndMadeAnew_data() {
    QTest::addColumn<QString>("first");
    QTest::newRow("another window writes first") << QStringLiteral("write");
    QTest::newRow("the look at the front first") << QStringLiteral("look");
    QTest::newRow("the move heard first") << QStringLiteral("heard");
  }

  void folderMovedAwayAndMadeAnew() {
    QFETCH(QString, first);
    const QString folder = QFileInfo(store()).absolutePath();
    const QString aside = folder + QStringLiteral(".moved-away");
    QDir(aside).removeRecursively();
    QVERIFY(renameIntoPlace(store(), "[ui]\nstep=0\n"));
    varnholt::SettingsFileWatcher watcher;
    QSignalSpy changed(&watcher, &varnholt::SettingsFileWatcher::changed);

    QVERIFY(QDir().rename(folder, aside));
    if (first == QLatin1String("heard")) {
      // The file is gone from where it was: a state of its own.
      QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 10000);
      QVERIFY(copyFolder(aside, folder));
      QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 10000);
    } else {
      QVERIFY(copyFolder(aside, folder));
      if (first == QLatin1String("write")) {
        QVERIFY(renameIntoPlace(store(), "[ui]\nstep=1\n"));
      } else {
        watcher.check();
        QCOMPARE(changed.count(), 1);
      }
      QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 10000);
    }
    // Two later writes of another window into the new folder: one renamed into place, one in place.
    const int before = changed.count();
    QVERIFY(renameIntoPlace(store(), "[ui]\nstep=2\n"));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), before + 1, 10000);
    QVERIFY(writeInPlace(store(), "[ui]\nstep=3, written in place\n"));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), before + 2, 10000);
    QVERIFY(QDir(aside).removeRecursively());
  }

  // The first write of another window into settings folders made after the window started is told
  // once the write's lock is gone, as any other: the watch has moved down into the new folders,
  // where the lock's removal is heard. The wait for a lock that is never heard to go (3 s) is held
  // off here, so only what the watch hears can tell it.
  void firstWriteIntoNewFoldersIsToldAtOnce() {
    // Under folders no one else writes in (the temporary folder is busy): nothing but the write
    // can be heard.
    const QString quiet = dir_.filePath(QStringLiteral("quiet"));
    QDir(quiet).removeRecursively();
    QVERIFY(QDir().mkpath(quiet));
    const QString file = quiet + QStringLiteral("/made/later/settings.ini");
    varnholt::SettingsFileWatcher watcher(file);
    auto* lock_wait = watcher.findChild<QTimer*>(QStringLiteral("lockWait"));
    QVERIFY(lock_wait != nullptr);
    lock_wait->setInterval(24 * 3600 * 1000);
    QSignalSpy changed(&watcher, &varnholt::SettingsFileWatcher::changed);
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QLockFile lock(varnholt::settingsWriteLockName(file));
    QVERIFY(lock.tryLock(0));
    QVERIFY(heard(&watcher, [&] { QVERIFY(renameIntoPlace(file, "[ui]\nfirst=1\n")); }));
    QCOMPARE(changed.count(), 0);
    QVERIFY(lock_wait->isActive());
    lock.unlock();
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 10000);
    QVERIFY(!lock_wait->isActive());
    QVERIFY(QDir(quiet).removeRecursively());
  }

  // On Qt's polling engine (the user's inotify instances used up), the engine sends its signals
  // from inside its loop over the watched paths; a change of those paths there leaves the loop
  // walking a table that has changed under it (a crash seen once in about 320 runs). The watch
  // changes them only after the signal. Folder and file replaced many times over, each change
  // polled: none is made inside the signal, and the watch follows to the end.
  void pollingEngineIsNeverChangedInsideItsSignal() {
    const QString folder = QFileInfo(store()).absolutePath();
    const QString aside = folder + QStringLiteral(".moved-away");
    QVERIFY(renameIntoPlace(store(), "[ui]\nround=0\n"));
    inotify_used_up = true;
    varnholt::SettingsFileWatcher watcher;
    inotify_used_up = false;
    PolledWatch engine(&watcher);
    QVERIFY(engine.polls());
    QSignalSpy changed(&watcher, &varnholt::SettingsFileWatcher::changed);
    paths_changed_while_polling = 0;
    const auto pollAndLook = [&] {
      engine.poll();
      QCoreApplication::sendPostedEvents();
      engine.poll();
      QCoreApplication::sendPostedEvents();
    };
    for (int round = 1; round <= 40; ++round) {
      const int before = changed.count();
      const QByteArray bytes = QStringLiteral("[ui]\nround=%1\n").arg(round).toUtf8();
      switch (round % 5) {
        case 0:  // another window's write
          QVERIFY(renameIntoPlace(store(), bytes));
          break;
        case 1:  // the folder moved away and a copy made in its place
          QDir(aside).removeRecursively();
          QVERIFY(QDir().rename(folder, aside));
          pollAndLook();
          QVERIFY(copyFolder(aside, folder));
          QVERIFY(renameIntoPlace(store(), bytes));
          break;
        case 2:  // the folder's path turned into a file, then given back
        {
          QDir(aside).removeRecursively();
          QVERIFY(QDir().rename(folder, aside));
          QFile in_the_way(folder);
          QVERIFY(in_the_way.open(QIODevice::WriteOnly));
          in_the_way.close();
          pollAndLook();
          QVERIFY(in_the_way.remove());
          QVERIFY(QDir().rename(aside, folder));
          QVERIFY(renameIntoPlace(store(), bytes));
          break;
        }
        case 3:  // the file removed, then written again
          QVERIFY(QFile::remove(store()));
          pollAndLook();
          QVERIFY(renameIntoPlace(store(), bytes));
          break;
        case 4:  // the folder deleted and made again
          QVERIFY(QDir(folder).removeRecursively());
          pollAndLook();
          QVERIFY(QDir().mkpath(folder));
          QVERIFY(renameIntoPlace(store(), bytes));
          break;
      }
      pollAndLook();
      QCOMPARE(paths_changed_while_polling.load(), 0);
      // The round's last write was told: a look at the file finds nothing new.
      const int told = changed.count();
      QVERIFY2(told > before, qPrintable(QStringLiteral("round %1: nothing told").arg(round)));
      watcher.check();
      QCOMPARE(changed.count(), told);
    }
    QDir(aside).removeRecursively();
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

  // A clear the store refused (the settings folder's path taken by a file) is still told while the
  // folder is away, whatever the watch or the look at the front finds meanwhile: a file that is not
  // there holds no statistics, but it has not been cleared; once the folder is back with them, the
  // note stands.
  void notClearedNoteStaysWhileTheFolderIsAway() {
    QVERIFY(renameIntoPlace(store(), "[playVsSolution]\ntotal\\hands=2\n2026-12-09\\hands=2\n"));
    AppController controller;
    controller.setTodayProvider([this] { return day_; });
    auto* watcher = controller.findChild<varnholt::SettingsFileWatcher*>();
    QVERIFY(watcher != nullptr);
    const QString folder = QFileInfo(store()).absolutePath();
    QVERIFY(QDir().rename(folder, folder + QStringLiteral(".moved-away")));
    QFile in_the_way(folder);
    QVERIFY(in_the_way.open(QIODevice::WriteOnly));
    controller.clearPlayVsSolutionStats();
    QVERIFY(controller.practiceNotCleared());
    watcher->check();
    QVERIFY(controller.practiceNotCleared());
    QVERIFY(in_the_way.remove());
    QVERIFY(QDir().rename(folder + QStringLiteral(".moved-away"), folder));
    watcher->check();
    QVERIFY(controller.practiceNotCleared());
    QCOMPARE(controller.playVsSolutionStats().value(QStringLiteral("totalHands")).toInt(), 2);
  }
};

QTEST_MAIN(SettingsWatcherTest)
#include "settings_watcher_test.moc"
