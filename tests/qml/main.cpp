#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <memory>
#include <vector>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQuickStyle>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtPlugin>
#include <QtTest/qtestcase.h>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <sys/stat.h>
#include <time.h>

#include "clock_shift.hpp"
#include "desktop/app_controller.hpp"
#include "desktop/language_manager.hpp"
#include "desktop/update_manager.hpp"

Q_IMPORT_QML_PLUGIN(VarnholtPlugin)

namespace {

const char* const kContextObjects[] = {"appController", "languageManager", "updates"};

}  // namespace

// What a test file reaches as `testHarness`: it puts objects in place of the application's
// context objects (a test double, or a real controller it asks for) and resets the private
// settings store. Every test file starts with the three context objects null.
class TestHarness : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString settingsDirectory READ settingsDirectory CONSTANT)

 public:
  TestHarness(QQmlEngine* engine, QString settingsDirectory)
      : QObject(engine), engine_(engine), settingsDirectory_(std::move(settingsDirectory)) {
    // A test ends without a word to the harness: what it made goes at the next object a later test
    // asks for, or at the first look once the test has ended.
    releaseTimer_.setInterval(100);
    connect(&releaseTimer_, &QTimer::timeout, this, &TestHarness::releaseEndedTests);
    releaseTimer_.start();
  }

  QString settingsDirectory() const { return settingsDirectory_; }

  // name is "appController", "languageManager" or "updates"; null puts the missing object back.
  Q_INVOKABLE bool inject(const QString& name, QObject* object) {
    const bool known = std::any_of(std::begin(kContextObjects), std::end(kContextObjects),
                                   [&name](const char* n) { return name == QLatin1String(n); });
    if (!known) return false;
    engine_->rootContext()->setContextProperty(name, object);
    return true;
  }

  // The application's own objects, owned by the harness. A controller goes when the test function
  // that made it ends (its rows of data may share one, as a solved spot kept for the next row): each
  // holds a watch of the settings file, one of the user's inotify instances (128 by default, past
  // which every watch polls), and one file's run made dozens. One made outside a test function or
  // in initTestCase lasts as long as the file's engine.
  Q_INVOKABLE QObject* createRealController() { return heldByTheTest(new AppController(this)); }
  Q_INVOKABLE QObject* createLanguageManager() { return new LanguageManager(engine_, this); }
  Q_INVOKABLE QObject* createUpdateManager() { return new UpdateManager(this); }

  // A fresh empty folder of this test file's run, as a file URL; gone with the engine.
  Q_INVOKABLE QUrl makeTempFolder() {
    auto* dir = new QTemporaryDir;
    tempDirs_.emplace_back(dir);
    return QUrl::fromLocalFile(dir->path());
  }
  Q_INVOKABLE bool writeFile(const QUrl& url, const QString& text) {
    QFile file(url.toLocalFile());
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
  }
  // The text as an editor's "ANSI" saves it, one byte a character (Latin-1).
  Q_INVOKABLE bool writeLatin1File(const QUrl& url, const QString& text) {
    QFile file(url.toLocalFile());
    return file.open(QIODevice::WriteOnly) && file.write(text.toLatin1()) >= 0;
  }
  Q_INVOKABLE bool makeFolder(const QUrl& url) { return QDir().mkpath(url.toLocalFile()); }
  Q_INVOKABLE bool fileExists(const QUrl& url) const { return QFileInfo::exists(url.toLocalFile()); }
  Q_INVOKABLE QString readFile(const QUrl& url) const {
    QFile file(url.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  // The file's inode, modification time (ns) and size: any write, even one of the same bytes or
  // a copy renamed into its place, changes it. "" for a missing file.
  Q_INVOKABLE QString fileIdentity(const QUrl& url) const {
    struct stat info {};
    if (::stat(QFile::encodeName(url.toLocalFile()).constData(), &info) != 0) return {};
    return QStringLiteral("%1:%2.%3:%4")
        .arg(info.st_ino)
        .arg(info.st_mtim.tv_sec)
        .arg(info.st_mtim.tv_nsec)
        .arg(info.st_size);
  }

  // Whether the item's window is the application's focus window, as a window's shortcut needs it
  // to be (the test's key goes to the focus window, and a Shortcut matches only there).
  Q_INVOKABLE bool isFocusWindow(QQuickItem* item) const {
    return item && item->window() && item->window() == QGuiApplication::focusWindow();
  }

  // An environment variable's value ("" when unset): developer drivers take their counts from it.
  Q_INVOKABLE QString environment(const QString& name) const { return qEnvironmentVariable(name.toUtf8().constData()); }
  // The CPU time this process has used, in milliseconds: a driver's measure that other work on
  // the machine does not inflate as it does wall time.
  Q_INVOKABLE double processCpuMs() const {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
  }

  // Sets the time of day this process reads back (negative `ms`) or forth, as an NTP step or a
  // hand change of the system clock would; resetSystemClock() puts it right. Date.now() follows
  // it; monotonicMs(), a time to measure waits with, does not.
  Q_INVOKABLE void shiftSystemClock(double ms) { ::shiftSystemClock(static_cast<long long>(ms)); }
  Q_INVOKABLE void resetSystemClock() { ::resetSystemClock(); }
  Q_INVOKABLE double monotonicMs() const {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
  }

  // Sets the running timer named `name` under `object` to run every `ms`: how a test has a check
  // that runs every minute run at once. False when there is no such timer running.
  Q_INVOKABLE bool setTimerInterval(QObject* object, const QString& name, int ms) {
    auto* timer = object != nullptr ? object->findChild<QTimer*>(name) : nullptr;
    if (timer == nullptr || !timer->isActive()) return false;
    timer->setInterval(ms);
    return true;
  }

  // Makes the settings store refuse, also for root, whose file modes stop nothing: "unwritable" (the
  // default) puts a file in the settings folder's path, so the settings file reads as missing and
  // cannot be made; "unreadable" puts a folder in the settings file's path (its text set aside).
  // With false, gives the store back.
  Q_INVOKABLE bool blockSettings(bool blocked, const QString& way = QStringLiteral("unwritable")) {
    const QString file = QSettings().fileName();
    const QString folder = QFileInfo(file).absolutePath();
    const QString aside = file + QStringLiteral(".aside");
    if (blocked && way == QLatin1String("unreadable"))
      return (!QFileInfo::exists(file) || QFile::rename(file, aside)) && QDir().mkdir(file);
    if (blocked) {
      QFile in_the_way(folder);
      return QDir().rename(folder, folder + QStringLiteral(".aside")) && in_the_way.open(QIODevice::WriteOnly);
    }
    if (QFileInfo(folder).isFile()) {
      if (!QFile::remove(folder) || !QDir().rename(folder + QStringLiteral(".aside"), folder)) return false;
    } else if (!QDir().rmdir(file) || (QFileInfo::exists(aside) && !QFile::rename(aside, file))) {
      return false;
    }
    // Settings objects read a file again only when its size or time changed, and hold nothing of
    // it after the read that failed while it was away: a new time has them read it.
    QFile back(file);
    return !back.exists() || (back.open(QIODevice::ReadWrite) &&
                              back.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
  }

  // Keeps the settings file's write lock as another window does while it writes (a write then
  // waits, and gives up as busy), or, with false, lets it go.
  Q_INVOKABLE bool holdSettingsWriteLock(bool held) {
    writeLock_.reset();
    if (!held) return true;
    writeLock_ = std::make_unique<QLockFile>(QSettings().fileName() + QStringLiteral(".lock"));
    return writeLock_->tryLock(0);
  }

  Q_INVOKABLE void clearSettings() {
    QSettings settings;
    settings.clear();
    settings.sync();
  }

 private:
  // The test function running now; empty outside one and in initTestCase.
  static QString currentTest() {
    const char* function = QTest::currentTestFunction();
    if (function == nullptr) return {};
    const QString name = QString::fromUtf8(function);
    if (name == QLatin1String("initTestCase") || name.endsWith(QLatin1String("::initTestCase"))) return {};
    return name;
  }

  QObject* heldByTheTest(QObject* object) {
    releaseEndedTests();
    const QString test = currentTest();
    if (!test.isEmpty()) heldByTests_.push_back({object, test});
    return object;
  }

  void releaseEndedTests() {
    const QString test = currentTest();
    QQmlContext* context = engine_->rootContext();
    auto ended = std::stable_partition(heldByTests_.begin(), heldByTests_.end(),
                                       [&test](const HeldByTest& held) { return held.test == test; });
    for (auto it = ended; it != heldByTests_.end(); ++it) {
      if (!it->object) continue;
      // A context object that went with its test reads as missing, never as a freed object.
      for (const char* name : kContextObjects) {
        if (context->contextProperty(QLatin1String(name)).value<QObject*>() == it->object)
          context->setContextProperty(QLatin1String(name), static_cast<QObject*>(nullptr));
      }
      it->object->deleteLater();
    }
    heldByTests_.erase(ended, heldByTests_.end());
  }

  struct HeldByTest {
    QPointer<QObject> object;
    QString test;
  };
  std::vector<HeldByTest> heldByTests_;
  QTimer releaseTimer_;
  QQmlEngine* engine_;
  QString settingsDirectory_;
  std::vector<std::unique_ptr<QTemporaryDir>> tempDirs_;
  std::unique_ptr<QLockFile> writeLock_;
};

class Setup : public QObject {
  Q_OBJECT
 public:
  Setup() {
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // Lets tests read the module's resource files (icon sources, range packs) with XMLHttpRequest.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
  }

 public slots:
  void applicationAvailable() {
    // Qt Labs Settings refuses to start without an organisation; the store lives in a folder of
    // this run only, never in the user's settings.
    QCoreApplication::setOrganizationName(QStringLiteral("VarnholtTest"));
    QCoreApplication::setApplicationName(QStringLiteral("qml_tests"));
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
  }

  void qmlEngineAvailable(QQmlEngine* engine) {
    // The module is compiled into resources; without this its types are "not a type".
    engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("openGlRun"), qEnvironmentVariableIsSet("VARNHOLT_QML_OPENGL"));
    for (const char* name : kContextObjects) context->setContextProperty(QLatin1String(name), static_cast<QObject*>(nullptr));
    context->setContextProperty(QStringLiteral("testHarness"), new TestHarness(engine, settingsDir_.path()));
  }

 private:
  QTemporaryDir settingsDir_;
};

QUICK_TEST_MAIN_WITH_SETUP(varnholt_qml, Setup)

#include "main.moc"
