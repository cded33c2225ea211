// Two processes on one settings file, as two windows of Varnholt are. Each child process holds a
// set-up page with the real controller and the lists it read at its start; the test drives them in
// turns over their standard input, one command and one answer line at a time, so each edit meets a
// store the other process has changed since. What one window saves or deletes must never cost the
// other its profiles or saved ranges, and each window shows the other's after its next read; a
// window's home page shows the other's practice hands, solves and clears as they reach the file.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include <sys/mount.h>

#include "desktop/app_controller.hpp"
#include "desktop/settings_store.hpp"
#include "qml/settings_lock.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/lock_files.hpp"
#include "tests/desktop/settings_sandbox.hpp"

Q_IMPORT_QML_PLUGIN(VarnholtPlugin)

namespace {

const char kStoreVariable[] = "VARNHOLT_TWO_WINDOWS_STORE";
const char kApplication[] = "two_windows_test";

QVariant call(QObject* page, const char* function, const QVariant& a = QVariant(), int arguments = 0) {
  QVariant out;
  if (arguments == 0)
    QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, out));
  else
    QMetaObject::invokeMethod(page, function, Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, a));
  return out;
}

void setField(QObject* page, const char* name, const QString& text) {
  QObject* field = page->findChild<QObject*>(QLatin1String(name));
  if (field) field->setProperty("text", text);
}

QString idNamed(const QVariant& list, const QString& name) {
  for (const QVariant& entry : list.toList()) {
    const QVariantMap map = entry.toMap();
    if (map.value(QStringLiteral("name")).toString() == name) return map.value(QStringLiteral("id")).toString();
  }
  return {};
}

QJsonArray names(const QVariant& list) {
  QJsonArray out;
  for (const QVariant& entry : list.toList()) out.append(entry.toMap().value(QStringLiteral("name")).toString());
  return out;
}

// The answer to a commit: "ok", or "refused: " and the message the page shows in `error`.
QString answer(QObject* page, const QVariant& committed, const char* error) {
  if (committed.toBool()) return QStringLiteral("ok");
  return QStringLiteral("refused: ") + page->property(error).toString();
}

// One command on one page; the answer is "ok", "refused: <message>", "missing" or, for "list", the
// names the page shows.
QString run(QObject* page, const QString& line) {
  const QString command = line.section(QLatin1Char(' '), 0, 0);
  const QString rest = line.section(QLatin1Char(' '), 1);
  const QString player = rest.section(QLatin1Char(' '), 0, 0);
  const QString name = rest.section(QLatin1Char(' '), 1);
  if (command == QLatin1String("profile")) {
    call(page, "openSaveProfileDialog");
    setField(page, "saveProfileNameField", rest);
    return answer(page, call(page, "commitSaveProfile"), "_saveProfileError");
  }
  if (command == QLatin1String("range")) {
    page->setProperty(qPrintable(player + QStringLiteral("RangeText")), QStringLiteral("AA, KK:0.5"));
    call(page, "openSaveRangeDialog", player, 1);
    setField(page, "saveRangeNameField", name);
    return answer(page, call(page, "commitSaveRange"), "_saveRangeError");
  }
  if (command == QLatin1String("folder")) {
    call(page, "openAddFolderDialog", player, 1);
    setField(page, "addFolderNameField", name);
    return answer(page, call(page, "commitAddFolder"), "_addFolderError");
  }
  if (command == QLatin1String("import")) {
    // What the file dialog's choice leaves: the range read from the file and its suggested name.
    page->setProperty("_importRangeFocusPlayer", player);
    page->setProperty("_importRangeNormalizedText", QStringLiteral("QQ, JJ"));
    page->setProperty("_importRangeError", QString());
    setField(page, "importRangeNameField", name);
    return answer(page, call(page, "commitImportRange"), "_importRangeError");
  }
  if (command == QLatin1String("forget-profile")) {
    const QString id = idNamed(page->property("settingsProfiles"), rest);
    if (id.isEmpty()) return QStringLiteral("missing");
    return answer(page, call(page, "deleteSettingsProfileById", id, 1), "_deleteProfileError");
  }
  if (command == QLatin1String("forget-range")) {
    const QString id = idNamed(page->property(qPrintable(player + QStringLiteral("CustomRanges"))), name);
    if (id.isEmpty()) return QStringLiteral("missing");
    page->setProperty(qPrintable(player + QStringLiteral("SelectedId")), id);
    return answer(page, call(page, "deleteSelectedItem", player, 1), "_deleteRangeError");
  }
  if (command == QLatin1String("list")) {
    call(page, "refreshStoredLibrary");
    const QJsonObject shown{{QStringLiteral("profiles"), names(page->property("settingsProfiles"))},
                            {QStringLiteral("oop"), names(page->property("oopCustomRanges"))},
                            {QStringLiteral("ip"), names(page->property("ipCustomRanges"))}};
    return QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Compact));
  }
  // The time an edit takes, in milliseconds, before its answer.
  if (command == QLatin1String("timed")) {
    QElapsedTimer clock;
    clock.start();
    const QString answered = run(page, rest);
    return QStringLiteral("%1 %2").arg(clock.elapsed()).arg(answered);
  }
  return QStringLiteral("unknown");
}

// The item named `name` at or below `item`, through the items it shows.
QQuickItem* itemNamed(QQuickItem* item, const QString& name) {
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = itemNamed(child, name)) return found;
  }
  return nullptr;
}

// What a window's home page shows of the records: the practice hands (all time / today), the
// solves of the history panel, the activity grid and the chart's total; and the practice card's
// note, when it shows one.
QString homeFigures(QObject* home) {
  const QVariantMap stats = home->property("playVsSolutionStats").toMap();
  int grid = 0;
  for (const QVariant& cell : home->property("solveActivityGrid").toList()) grid += cell.toMap().value(QStringLiteral("solves")).toInt();
  const QVariantList chart = home->property("_cumulativeSolves").toList();
  const QQuickItem* note = itemNamed(qobject_cast<QQuickItem*>(home), QStringLiteral("practiceNotStored"));
  const QString noted = note ? note->property("text").toString() : QStringLiteral("no note line");
  return QStringLiteral("hands %1/%2, solves %3/%4/%5%6")
      .arg(stats.value(QStringLiteral("totalHands")).toInt())
      .arg(stats.value(QStringLiteral("todayHands")).toInt())
      .arg(home->property("_totalSolves").toInt())
      .arg(grid)
      .arg(chart.isEmpty() ? 0 : chart.last().toInt())
      .arg(noted.isEmpty() ? QString() : QStringLiteral("; ") + noted);
}

bool toFront(QQuickWindow& window) {
  window.requestActivate();
  return QTest::qWaitFor([&window] { return window.isActive(); }, 10000);
}

// How a window answers a line of its input.
using Answer = std::function<QString(const QString& line)>;

// A child process: a window holding the page `page_type` with the real controller, answering each
// line of its input with what `serve` (given the page, the controller and the window) makes of it,
// until its input ends. The page is made first and put in the window once `serve` has set the
// window up.
int window(int argc, char** argv, const char* page_type,
           const std::function<Answer(QObject*, AppController&, QQuickWindow&)>& serve) {
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  QGuiApplication app(argc, argv);
  fixtures::isolateSettings(kApplication, qEnvironmentVariable(kStoreVariable));
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  AppController controller;
  engine.rootContext()->setContextProperty(QStringLiteral("appController"), &controller);
  QQuickWindow view;
  view.resize(1400, 900);
  QQmlComponent component(&engine);
  component.setData(QStringLiteral("import Varnholt\n%1 { width: 1400; height: 900; theme: Theme {} }\n")
                        .arg(QLatin1String(page_type))
                        .toUtf8(),
                    QUrl());
  std::unique_ptr<QObject> page(component.create());
  if (!page) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return 1;
  }
  const Answer answer = serve(page.get(), controller, view);
  if (!answer) return 1;
  qobject_cast<QQuickItem*>(page.get())->setParentItem(view.contentItem());
  std::string line;
  while (std::getline(std::cin, line)) {
    // What came while the window waited for the line (another window's write heard) is handled
    // first, as a window's event loop would have handled it.
    QCoreApplication::processEvents();
    const QString answered = answer(QString::fromStdString(line));
    QCoreApplication::processEvents();
    std::cout << answered.toStdString() << std::endl;
  }
  return 0;
}

// The set-up page, told edits as `run` reads them.
int setupWindow(int argc, char** argv) {
  return window(argc, argv, "ProjectPage", [](QObject* page, AppController&, QQuickWindow&) -> Answer {
    return [page](const QString& line) { return run(page, line); };
  });
}

// The home page in a window in front, beside a second window that can take the front from it; as
// "--home-window-behind" the page starts in the window while the other one is in front, as in a
// window started behind another or refused the focus by the desktop. "hands N" records N practice
// hands, "solve" finishes a solve, "clear" clears the practice statistics, "behind" and "front"
// move the window, "shown" does nothing, "await FIGURES" waits (20 s at most) until the page shows
// FIGURES, "deaf" stops the controller's watch of the settings file from hearing anything, "away"
// has the application leave the active state and come back; each answers with the figures the
// page shows then. "reads" answers how many times the
// page has been told to read the practice statistics and the solves again.
int homeWindow(int argc, char** argv, bool behind) {
  return window(argc, argv, "HomePage", [behind](QObject* home, AppController& controller, QQuickWindow& view) -> Answer {
    auto other = std::make_shared<QQuickWindow>();
    view.show();
    other->show();
    if (!toFront(behind ? *other : view)) return nullptr;
    auto reads = std::make_shared<std::pair<int, int>>(0, 0);
    QObject::connect(&controller, &AppController::playVsSolutionStatsChanged, [reads] { ++reads->first; });
    QObject::connect(&controller, &AppController::solveStatsChanged, [reads] { ++reads->second; });
    return [home, &controller, &view, other, reads](const QString& command) {
      if (command == QLatin1String("reads")) return QStringLiteral("practice %1, solves %2").arg(reads->first).arg(reads->second);
      bool done = true;
      if (command.startsWith(QLatin1String("hands "))) {
        for (int i = 0; i < command.section(QLatin1Char(' '), 1).toInt(); ++i)
          controller.recordPlayVsSolutionHandDetailed(i % 3 == 0, 0.25 * (i % 3), 1.0 + i, 1.25 + i);
        done = !controller.practiceNotRecorded();
      } else if (command == QLatin1String("solve")) {
        done = fixtures::solve(controller, fixtures::riverSpot()) && !controller.solveNotRecorded();
      } else if (command == QLatin1String("clear")) {
        controller.clearPlayVsSolutionStats();
      } else if (command.startsWith(QLatin1String("await "))) {
        const QString figures = command.mid(6);
        if (!QTest::qWaitFor([home, &figures] { return homeFigures(home) == figures; }, 20000))
          return QStringLiteral("after 20 s still ") + homeFigures(home);
      } else if (command == QLatin1String("deaf")) {
        // A watch that hears nothing, as of a home folder on a network written from another machine.
        auto* watch = controller.findChild<QFileSystemWatcher*>();
        done = watch != nullptr;
        if (done) watch->blockSignals(true);
      } else if (command == QLatin1String("away")) {
        // The user turns to another application and back, as the desktop tells it (offscreen no
        // other application can take the front).
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
      } else if (command == QLatin1String("behind")) {
        done = toFront(*other);
      } else if (command == QLatin1String("front")) {
        done = toFront(view);
      }
      return done ? homeFigures(home) : QStringLiteral("failed: ") + command;
    };
  });
}

}  // namespace

// Whether some window holds the edit lock beside the settings file, as a window that wants to edit
// finds it.
class LockProbe : public QObject {
  Q_OBJECT
 public:
  Q_INVOKABLE bool held() const {
    QLockFile other(QSettings().fileName() + QStringLiteral(".edit.lock"));
    return !other.tryLock(0) && other.error() == QLockFile::LockFailedError;
  }
};

// Two windows, A and B, on a store of their own, started before a test class's functions and
// closed after them.
class TwoWindows : public QObject {
  Q_OBJECT
 protected:
  QTemporaryDir store_;
  QProcess a_;
  QProcess b_;

  void start(QProcess& process, const QString& temporary_folder = QString(), const QString& kind = QStringLiteral("--window")) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kStoreVariable), store_.path());
    if (!temporary_folder.isEmpty()) environment.insert(QStringLiteral("TMPDIR"), temporary_folder);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {kind});
    QVERIFY(process.waitForStarted());
  }

  QString tell(QProcess& process, const QString& command, int wait_ms = 30000) {
    process.write((command + QLatin1Char('\n')).toUtf8());
    while (!process.canReadLine()) {
      if (!process.waitForReadyRead(wait_ms)) return QStringLiteral("no answer to ") + command;
    }
    return QString::fromUtf8(process.readLine()).trimmed();
  }

  static QString storeFile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VarnholtTest"),
                     QLatin1String(kApplication))
        .fileName();
  }

  // The file as it is on disk, without this process's settings cache.
  static QByteArray storeBytes() {
    QFile file(storeFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QJsonArray storedNames(const QString& group, const QString& key) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VarnholtTest"),
                    QLatin1String(kApplication));
    store.beginGroup(group);
    QJsonArray out;
    for (const QJsonValue& entry : QJsonDocument::fromJson(store.value(key).toString().toUtf8()).array())
      out.append(entry.toObject().value(QStringLiteral("name")));
    return out;
  }

  // Ways to make the store unwritable for root too, whose file modes do not stop a write: the
  // settings file's path taken by a folder, or the settings folder's path taken by a file.
  enum Block { FileIsFolder, FolderIsFile };

  static void block(Block way) {
    const QString file = storeFile();
    const QString folder = QFileInfo(file).absolutePath();
    if (way == FileIsFolder) {
      QVERIFY(QFile::rename(file, file + QStringLiteral(".aside")));
      QVERIFY(QDir().mkdir(file));
    } else {
      QVERIFY(QDir().rename(folder, folder + QStringLiteral(".aside")));
      QFile in_the_way(folder);
      QVERIFY(in_the_way.open(QIODevice::WriteOnly));
    }
  }

  static void unblock(Block way) {
    const QString file = storeFile();
    const QString folder = QFileInfo(file).absolutePath();
    if (way == FileIsFolder) {
      QVERIFY(QDir().rmdir(file));
      QVERIFY(QFile::rename(file + QStringLiteral(".aside"), file));
    } else {
      QVERIFY(QFile::remove(folder));
      QVERIFY(QDir().rename(folder + QStringLiteral(".aside"), folder));
    }
  }

  // No practice statistics and no solves in the store.
  static void clearRecords() {
    QCOMPARE(varnholt::writeSettings({{QStringLiteral("playVsSolution"), QVariant()}, {QStringLiteral("solveActivity"), QVariant()}}),
             varnholt::SettingsWrite::Written);
  }

  void startBoth() {
    QVERIFY(store_.isValid());
    fixtures::isolateSettings(kApplication, store_.path());
    start(a_);
    start(b_);
    // Both windows have read the empty store before either saves.
    QCOMPARE(tell(a_, QStringLiteral("list")), QStringLiteral("{\"ip\":[],\"oop\":[],\"profiles\":[]}"));
    QCOMPARE(tell(b_, QStringLiteral("list")), QStringLiteral("{\"ip\":[],\"oop\":[],\"profiles\":[]}"));
  }

  void closeBoth() { close({&a_, &b_}); }

  static void close(std::initializer_list<QProcess*> windows) {
    for (QProcess* process : windows) {
      process->closeWriteChannel();
      process->waitForFinished(30000);
    }
  }

  // Windows showing their home page in front, on a store without practice statistics or solves.
  void startHomeWindows(std::initializer_list<QProcess*> windows) {
    clearRecords();
    for (QProcess* process : windows) start(*process, QString(), QStringLiteral("--home-window"));
  }
};

// What one window saves, deletes or records beside the other.
class TwoWindowsTest : public TwoWindows {
  Q_OBJECT

 private slots:
  void initTestCase() { startBoth(); }
  void cleanupTestCase() { closeBoth(); }

  void eachKeepsTheOthers() {
    QCOMPARE(tell(b_, QStringLiteral("profile From B")), QStringLiteral("ok"));
    QCOMPARE(tell(a_, QStringLiteral("profile From A")), QStringLiteral("ok"));
    QCOMPARE(storedNames(QStringLiteral("settings_profiles"), QStringLiteral("profilesJson")),
             (QJsonArray{"From B", "From A"}));
    QCOMPARE(tell(b_, QStringLiteral("range oop B range")), QStringLiteral("ok"));
    QCOMPARE(tell(a_, QStringLiteral("range oop A range")), QStringLiteral("ok"));
    QCOMPARE(tell(a_, QStringLiteral("range ip A ip")), QStringLiteral("ok"));
    QCOMPARE(storedNames(QStringLiteral("ranges"), QStringLiteral("oopCustomRangesJson")),
             (QJsonArray{"B range", "A range"}));

    // B saves again, then A deletes its own entries from the lists it holds; B deletes one of its own
    QCOMPARE(tell(b_, QStringLiteral("profile From B 2")), QStringLiteral("ok"));
    QCOMPARE(tell(b_, QStringLiteral("range oop B range 2")), QStringLiteral("ok"));
    QCOMPARE(tell(a_, QStringLiteral("forget-profile From A")), QStringLiteral("ok"));
    QCOMPARE(tell(a_, QStringLiteral("forget-range oop A range")), QStringLiteral("ok"));
    QCOMPARE(tell(b_, QStringLiteral("forget-range oop B range")), QStringLiteral("ok"));

    QCOMPARE(storedNames(QStringLiteral("settings_profiles"), QStringLiteral("profilesJson")),
             (QJsonArray{"From B", "From B 2"}));
    QCOMPARE(storedNames(QStringLiteral("ranges"), QStringLiteral("oopCustomRangesJson")), (QJsonArray{"B range 2"}));
    QCOMPARE(storedNames(QStringLiteral("ranges"), QStringLiteral("ipCustomRangesJson")), (QJsonArray{"A ip"}));
    const QString shown = QStringLiteral("{\"ip\":[\"A ip\"],\"oop\":[\"B range 2\"],\"profiles\":[\"From B\",\"From B 2\"]}");
    QCOMPARE(tell(a_, QStringLiteral("list")), shown);
    QCOMPARE(tell(b_, QStringLiteral("list")), shown);
  }

  // Both windows saving as fast as they can, their edits overlapping in time: each is stored, or
  // refused as another window's being busy (on a busy machine one edit may wait past the lock's
  // bound), and the store holds exactly the edits answered "ok". Every answer is read before any
  // is judged, so that none is left for the next function to read as its own.
  void atOnce() {
    const int each = 40;
    const QString busy = QStringLiteral("refused: Another Varnholt window is busy with the settings. Please try again.");
    QSet<QString> profiles;
    QSet<QString> ranges;
    for (const QJsonValue& name : storedNames(QStringLiteral("settings_profiles"), QStringLiteral("profilesJson")))
      profiles.insert(name.toString());
    for (const QJsonValue& name : storedNames(QStringLiteral("ranges"), QStringLiteral("ipCustomRangesJson")))
      ranges.insert(name.toString());
    for (int i = 0; i < each; ++i) {
      a_.write(QStringLiteral("profile A%1\nrange ip A%1\n").arg(i).toUtf8());
      b_.write(QStringLiteral("profile B%1\nrange ip B%1\n").arg(i).toUtf8());
    }
    // Both get their commands now, not when the test next waits on each.
    QVERIFY(a_.waitForBytesWritten(30000));
    QVERIFY(b_.waitForBytesWritten(30000));
    QStringList unexpected;
    int refused = 0;
    for (auto [process, window] : {std::pair{&a_, QLatin1Char('A')}, std::pair{&b_, QLatin1Char('B')}}) {
      QStringList answers;
      while (answers.size() < 2 * each) {
        if (process->canReadLine())
          answers.append(QString::fromUtf8(process->readLine()).trimmed());
        else if (!process->waitForReadyRead(30000))
          break;
      }
      QVERIFY2(answers.size() == 2 * each, qPrintable(QStringLiteral("window %1 answered %2 of %3 edits")
                                                          .arg(window).arg(answers.size()).arg(2 * each)));
      for (int i = 0; i < 2 * each; ++i) {
        const QString name = QStringLiteral("%1%2").arg(window).arg(i / 2);
        if (answers[i] == QLatin1String("ok"))
          (i % 2 == 0 ? profiles : ranges).insert(name);
        else if (answers[i] == busy)
          ++refused;
        else
          unexpected.append(QStringLiteral("%1 %2: %3").arg(i % 2 == 0 ? "profile" : "range", name, answers[i]));
      }
    }
    if (refused > 0) qInfo() << refused << "of" << 4 * each << "edits refused as another window's being busy";
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
    auto sorted = [](const auto& names) {
      QStringList list;
      for (const auto& name : names) list.append(QJsonValue(name).toString());
      list.sort();
      return list;
    };
    QCOMPARE(sorted(storedNames(QStringLiteral("settings_profiles"), QStringLiteral("profilesJson"))), sorted(profiles));
    QCOMPARE(sorted(storedNames(QStringLiteral("ranges"), QStringLiteral("ipCustomRangesJson"))), sorted(ranges));
  }

  // C saves while the store cannot be written, D saves once it can, then C is brought to the
  // front: C was told, D's entry is kept on disk and shown in C, and C's never written later.
  void refusedSaveIsToldAndNeverWrittenLater_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    const QString profiles = QStringLiteral("settings_profiles");
    const QString ranges = QStringLiteral("ranges");
    // A settings file that cannot be read is never written over from what the window shows.
    QTest::newRow("profile, settings file's path a folder")
        << int(FileIsFolder) << QStringLiteral("profile") << profiles << QStringLiteral("profilesJson")
        << QStringLiteral("profiles") << QStringLiteral("The profile was not saved: the settings file cannot be read.");
    QTest::newRow("profile, settings folder's path a file")
        << int(FolderIsFile) << QStringLiteral("profile") << profiles << QStringLiteral("profilesJson")
        << QStringLiteral("profiles")
        << QStringLiteral("The profile was not saved: the settings folder or file cannot be written.");
    QTest::newRow("saved range") << int(FileIsFolder) << QStringLiteral("range oop") << ranges
                                 << QStringLiteral("oopCustomRangesJson") << QStringLiteral("oop")
                                 << QStringLiteral("The range was not saved: the settings file cannot be read.");
    QTest::newRow("imported range") << int(FolderIsFile) << QStringLiteral("import oop") << ranges
                                    << QStringLiteral("oopCustomRangesJson") << QStringLiteral("oop")
                                    << QStringLiteral("The range was not saved: the settings folder or file cannot be written.");
    QTest::newRow("imported range, settings file's path a folder")
        << int(FileIsFolder) << QStringLiteral("import oop") << ranges << QStringLiteral("oopCustomRangesJson")
        << QStringLiteral("oop") << QStringLiteral("The range was not saved: the settings file cannot be read.");
    QTest::newRow("folder") << int(FileIsFolder) << QStringLiteral("folder ip") << ranges
                            << QStringLiteral("ipCustomRangesJson") << QStringLiteral("ip")
                            << QStringLiteral("The folder was not saved: the settings file cannot be read.");
  }

  void refusedSaveIsToldAndNeverWrittenLater() {
    QFETCH(int, way);
    QFETCH(QString, edit);
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(','), 0, 0);
    const QString from_a = QStringLiteral("%1 refused in A (%2)").arg(tag).arg(way);
    const QString from_b = QStringLiteral("%1 from B (%2)").arg(tag).arg(way);
    const QByteArray before = storeBytes();

    block(Block(way));
    const QString refused = tell(a_, edit + QLatin1Char(' ') + from_a);
    unblock(Block(way));
    QCOMPARE(refused, QStringLiteral("refused: ") + message);
    QCOMPARE(storeBytes(), before);
    QCOMPARE(tell(b_, edit + QLatin1Char(' ') + from_b), QStringLiteral("ok"));

    const QJsonObject in_a = QJsonDocument::fromJson(tell(a_, QStringLiteral("list")).toUtf8()).object();
    QVERIFY(in_a.value(shown).toArray().contains(from_b));
    QVERIFY(!in_a.value(shown).toArray().contains(from_a));
    // A later edit in A writes its own list, read from the store, not what it could not write.
    QCOMPARE(tell(a_, QStringLiteral("profile After ") + from_a), QStringLiteral("ok"));
    const QJsonArray stored = storedNames(group, key);
    QVERIFY(stored.contains(from_b));
    QVERIFY(!stored.contains(from_a));
  }

  // A deletion the store refuses is told and leaves the entry in the window and on disk.
  void refusedDeletionKeepsTheEntry_data() {
    QTest::addColumn<QString>("forget");
    QTest::addColumn<QString>("shown");
    QTest::newRow("profile") << QStringLiteral("forget-profile From B") << QStringLiteral("profiles");
    QTest::newRow("saved range") << QStringLiteral("forget-range oop B range 2") << QStringLiteral("oop");
  }

  void refusedDeletionKeepsTheEntry() {
    QFETCH(QString, forget);
    QFETCH(QString, shown);
    const QString name = forget.section(QLatin1Char(' '), shown == QLatin1String("profiles") ? 1 : 2);
    QVERIFY(QJsonDocument::fromJson(tell(a_, QStringLiteral("list")).toUtf8()).object().value(shown).toArray().contains(name));
    const QByteArray before = storeBytes();
    block(FileIsFolder);
    const QString refused = tell(a_, forget);
    const QJsonObject in_a = QJsonDocument::fromJson(tell(a_, QStringLiteral("list")).toUtf8()).object();
    unblock(FileIsFolder);
    QCOMPARE(refused, QStringLiteral("refused: Nothing was deleted: the settings file cannot be read."));
    QVERIFY(in_a.value(shown).toArray().contains(name));
    QCOMPARE(storeBytes(), before);
    QCOMPARE(tell(b_, QStringLiteral("profile After deleting ") + name), QStringLiteral("ok"));
    QCOMPARE(tell(a_, QStringLiteral("list")), tell(b_, QStringLiteral("list")));
  }

  // A settings file edited by hand so that Qt reads it with a format error (a comment first, a
  // byte-order mark): a save is stored, with every entry and value the file held.
  void handEditedFileIsWritten_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::newRow("a # comment first") << QByteArray("# my Varnholt settings, edited by hand\n");
    QTest::newRow("a byte-order mark") << QByteArray("\xEF\xBB\xBF");
  }

  void handEditedFileIsWritten() {
    QFETCH(QByteArray, first);
    QVERIFY(tell(a_, QStringLiteral("profile Before the edit")) == QStringLiteral("ok"));
    const QJsonArray profiles = storedNames(QStringLiteral("settings_profiles"), QStringLiteral("profilesJson"));
    const QJsonArray ranges = storedNames(QStringLiteral("ranges"), QStringLiteral("oopCustomRangesJson"));
    {
      QFile file(storeFile());
      QVERIFY(file.open(QIODevice::ReadWrite));
      const QByteArray bytes = first + file.readAll();
      QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
    }
    QCOMPARE(tell(a_, QStringLiteral("profile After the edit")), QStringLiteral("ok"));
    QJsonArray with_it = profiles;
    with_it.append(QStringLiteral("After the edit"));
    QCOMPARE(storedNames(QStringLiteral("settings_profiles"), QStringLiteral("profilesJson")), with_it);
    QCOMPARE(storedNames(QStringLiteral("ranges"), QStringLiteral("oopCustomRangesJson")), ranges);
    QVERIFY(!storeBytes().startsWith(first));
    for (const char* name : {"After the edit", "Before the edit"})
      QCOMPARE(tell(a_, QStringLiteral("forget-profile ") + QLatin1String(name)), QStringLiteral("ok"));
  }
};

// The locks beside the store, as another window holds them or a crash left them. The busy ones
// keep an edit waiting its whole bound of seconds, so these run as an entry of their own.
class WindowLocksTest : public TwoWindows {
  Q_OBJECT

 private slots:
  void initTestCase() {
    startBoth();
    // The store's folder, as a first save leaves it, for the locks beside the file.
    QVERIFY(QDir().mkpath(QFileInfo(storeFile()).absolutePath()));
  }
  void cleanupTestCase() { closeBoth(); }

  // The first edit of a new user, whose settings folder does not exist yet, is as much under the
  // edit lock as any later one.
  void editIsLockedOnAFreshProfile() {
    QTemporaryDir fresh;
    QVERIFY(fresh.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, fresh.path());
    const QString folder = QFileInfo(QSettings().fileName()).absolutePath();
    QVERIFY(!QFileInfo::exists(folder));
    QJSEngine engine;
    LockProbe probe;
    QJSEngine::setObjectOwnership(&probe, QJSEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("probe"), engine.newQObject(&probe));
    SettingsLock lock;
    const QVariant during = lock.hold(engine.evaluate(QStringLiteral("(function () { return probe.held() })")),
                                      engine.evaluate(QStringLiteral("(function () { return \"busy\" })")));
    const bool after = probe.held();
    fixtures::isolateSettings(kApplication, store_.path());
    QCOMPARE(during, QVariant(true));
    QVERIFY(!after);
  }

  // A lock of the store as another window holds it (one stopped in a debugger) or as a crash left
  // it: the edit lock (held through the edit) or the settings file's own write lock (held while a
  // window writes). A holder alive on this host keeps it however long it hangs, even past
  // QLockFile's default stale time of 30 s: the edit gives up after the bounded wait, says another
  // window is busy (not that the store cannot be written), and leaves the store alone; once the
  // lock is free it works. A lock whose holder cannot be confirmed alive (empty, or another
  // host's) is taken once older than 30 s, and one naming the editing window itself (a crashed
  // window's process id reused) at once.
  void editTakesOnlyALockItsHolderMayHaveLeft_data() {
    QTest::addColumn<QString>("lock");
    QTest::addColumn<int>("holder");
    QTest::addColumn<bool>("window_itself");
    QTest::addColumn<int>("age_s");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("bound");
    using fixtures::LockHolder;
    const int held = -1;  // held by this test process through QLockFile, alive
    const QString edit = QStringLiteral(".edit.lock");
    const QString write = QStringLiteral(".lock");
    const int edit_bound = SettingsLock::kWaitMs;
    const int write_bound = varnholt::kSettingsWriteWaitMs;
    QTest::newRow("edit lock") << edit << held << false << 0 << false << edit_bound;
    QTest::newRow("edit lock, live holder 90 s old") << edit << int(LockHolder::Process) << false << 90 << false << edit_bound;
    QTest::newRow("edit lock, empty") << edit << int(LockHolder::Empty) << false << 0 << false << edit_bound;
    QTest::newRow("edit lock, empty, 2 h old") << edit << int(LockHolder::Empty) << false << 7200 << true << edit_bound;
    QTest::newRow("edit lock, another host's") << edit << int(LockHolder::OtherHost) << false << 0 << false << edit_bound;
    QTest::newRow("edit lock, another host's, 2 h old") << edit << int(LockHolder::OtherHost) << false << 7200 << true
                                                       << edit_bound;
    QTest::newRow("edit lock, the window's own id") << edit << int(LockHolder::Process) << true << 0 << true << edit_bound;
    QTest::newRow("edit lock, the window's own id, 2 h old") << edit << int(LockHolder::Process) << true << 7200 << true
                                                            << edit_bound;
    QTest::newRow("write lock") << write << held << false << 0 << false << write_bound;
    QTest::newRow("write lock, live holder 90 s old") << write << int(LockHolder::Process) << false << 90 << false << write_bound;
    QTest::newRow("write lock, the window's own id") << write << int(LockHolder::Process) << true << 0 << true << write_bound;
  }

  void editTakesOnlyALockItsHolderMayHaveLeft() {
    QFETCH(QString, lock);
    QFETCH(int, holder);
    QFETCH(bool, window_itself);
    QFETCH(int, age_s);
    QFETCH(bool, taken);
    QFETCH(int, bound);
    const QString name = storeFile() + lock;
    QLockFile held(name);
    if (holder < 0)
      QVERIFY(held.lock());
    else
      QVERIFY(fixtures::writeLock(name, fixtures::LockHolder(holder),
                                  window_itself ? a_.processId() : QCoreApplication::applicationPid(), age_s));
    const QByteArray before = storeBytes();
    const QString answered = tell(a_, QStringLiteral("timed profile While another edits"), 20000);
    const bool lock_left = QFileInfo::exists(name);
    if (holder < 0)
      held.unlock();
    else
      QFile::remove(name);
    const int waited = answered.section(QLatin1Char(' '), 0, 0).toInt();
    qInfo().noquote() << "edit beside the lock answered after" << waited << "ms";
    if (taken) {
      QCOMPARE(answered.section(QLatin1Char(' '), 1), QStringLiteral("ok"));
      QVERIFY2(waited < bound / 2, qPrintable(answered));
      QVERIFY(!lock_left);
    } else {
      QCOMPARE(answered.section(QLatin1Char(' '), 1),
               QStringLiteral("refused: Another Varnholt window is busy with the settings. Please try again."));
      QVERIFY2(waited < 2 * bound, qPrintable(answered));
      QCOMPARE(storeBytes(), before);
      QCOMPARE(tell(a_, QStringLiteral("profile While another edits")), QStringLiteral("ok"));
    }
    QVERIFY(storedNames(QStringLiteral("settings_profiles"), QStringLiteral("profilesJson"))
                .contains(QStringLiteral("While another edits")));
    QCOMPARE(tell(a_, QStringLiteral("forget-profile While another edits")), QStringLiteral("ok"));
  }
};

// Windows the test starts beside A and B, each loading its page afresh: a new window's start is
// most of what a busy machine slows, so these run as an entry of their own.
class NewWindowsTest : public TwoWindows {
  Q_OBJECT

  // What A and B save before the new windows start: a store a new window must read as it is.
  const QString bothWindowsEntries_ =
      QStringLiteral("{\"ip\":[\"A ip\"],\"oop\":[\"B range\"],\"profiles\":[\"From B\",\"From A\"]}");

 private slots:
  void initTestCase() {
    startBoth();
    for (const auto& [window, command] : {std::pair{&b_, "profile From B"}, std::pair{&a_, "profile From A"},
                                          std::pair{&b_, "range oop B range"}, std::pair{&a_, "range ip A ip"}})
      QCOMPARE(tell(*window, QLatin1String(command)), QStringLiteral("ok"));
    QCOMPARE(tell(a_, QStringLiteral("list")), bothWindowsEntries_);
  }
  void cleanupTestCase() { closeBoth(); }

  // A window started while the temporary folder cannot be written (full, or a file in its path)
  // reads the store as it is and keeps every entry when it saves: it needs nothing but the
  // settings file and its folder.
  void windowNeedsNoTemporaryFolder_data() {
    QTest::addColumn<bool>("full");
    QTest::newRow("a file in the temporary folder's path") << false;
    QTest::newRow("a full temporary folder") << true;
  }

  void windowNeedsNoTemporaryFolder() {
    QFETCH(bool, full);
    QTemporaryDir dir;
    QString temporary_folder = dir.filePath(QStringLiteral("not a folder"));
    bool mounted = false;
    if (full) {
      mounted = ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, "size=8k") == 0;
      if (!mounted) QSKIP("mounting a tmpfs needs root");
      QFile filler(dir.filePath(QStringLiteral("filler")));
      QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      while (filler.write(QByteArray(1024, 'x')) > 0) {
      }
      temporary_folder = dir.path();
    } else {
      QFile in_the_way(temporary_folder);
      QVERIFY(in_the_way.open(QIODevice::WriteOnly));
    }
    const QString listed = tell(a_, QStringLiteral("list"));
    QCOMPARE(listed, bothWindowsEntries_);
    const QJsonObject stored = QJsonDocument::fromJson(listed.toUtf8()).object();
    QProcess c;
    start(c, temporary_folder);
    const QString in_c = tell(c, QStringLiteral("list"));
    const QString saved_profile = tell(c, QStringLiteral("profile From C"));
    const QString saved_range = tell(c, QStringLiteral("range oop From C"));
    c.closeWriteChannel();
    c.waitForFinished(30000);
    if (mounted) ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    QCOMPARE(QJsonDocument::fromJson(in_c.toUtf8()).object(), stored);
    QCOMPARE(saved_profile, QStringLiteral("ok"));
    QCOMPARE(saved_range, QStringLiteral("ok"));
    QJsonArray profiles = stored.value(QStringLiteral("profiles")).toArray();
    profiles.append(QStringLiteral("From C"));
    QJsonArray ranges = stored.value(QStringLiteral("oop")).toArray();
    ranges.append(QStringLiteral("From C"));
    QCOMPARE(storedNames(QStringLiteral("settings_profiles"), QStringLiteral("profilesJson")), profiles);
    QCOMPARE(storedNames(QStringLiteral("ranges"), QStringLiteral("oopCustomRangesJson")), ranges);
    tell(a_, QStringLiteral("list"));
    QCOMPARE(tell(a_, QStringLiteral("forget-profile From C")), QStringLiteral("ok"));
    QCOMPARE(tell(a_, QStringLiteral("forget-range oop From C")), QStringLiteral("ok"));
  }

  // Window C practises, solves and clears while window D shows its home page in front all along
  // and window E, whose page started while another window was in front, has never been in front:
  // both show each of C's records and its clear as they reach the file, and E shows the file's
  // figures on first coming to the front.
  void homeFollowsTheOtherWindowsRecords() {
    clearRecords();
    QProcess c;
    QProcess d;
    QProcess e;
    start(c, QString(), QStringLiteral("--home-window"));
    const QString c_first = tell(c, QStringLiteral("hands 3"));
    start(d, QString(), QStringLiteral("--home-window"));
    start(e, QString(), QStringLiteral("--home-window-behind"));
    const QString d_first = tell(d, QStringLiteral("shown"));
    const QString e_first = tell(e, QStringLiteral("shown"));
    const QString c_hands = tell(c, QStringLiteral("hands 7"));
    const QString d_hands = tell(d, QStringLiteral("await ") + c_hands);
    const QString e_hands = tell(e, QStringLiteral("await ") + c_hands);
    const QString c_solve = tell(c, QStringLiteral("solve"), 60000);
    const QString d_solve = tell(d, QStringLiteral("await ") + c_solve);
    const QString e_solve = tell(e, QStringLiteral("await ") + c_solve);
    const QString e_in_front = tell(e, QStringLiteral("front"));
    const QString c_clear = tell(c, QStringLiteral("clear"));
    const QString d_clear = tell(d, QStringLiteral("await ") + c_clear);
    const QString e_clear = tell(e, QStringLiteral("await ") + c_clear);
    for (QProcess* process : {&c, &d, &e}) {
      process->closeWriteChannel();
      process->waitForFinished(30000);
    }
    QCOMPARE(c_first, QStringLiteral("hands 3/3, solves 0/0/0"));
    QCOMPARE(d_first, c_first);
    QCOMPARE(e_first, c_first);
    QCOMPARE(c_hands, QStringLiteral("hands 10/10, solves 0/0/0"));
    QCOMPARE(d_hands, c_hands);
    QCOMPARE(e_hands, c_hands);
    QCOMPARE(c_solve, QStringLiteral("hands 10/10, solves 1/1/1"));
    QCOMPARE(d_solve, c_solve);
    QCOMPARE(e_solve, c_solve);
    QCOMPARE(e_in_front, c_solve);
    QCOMPARE(c_clear, QStringLiteral("hands 0/0, solves 1/1/1"));
    QCOMPARE(d_clear, c_clear);
    QCOMPARE(e_clear, c_clear);
  }

  // Window D's watch hears nothing (a home folder on a network, written from another machine): C's
  // hands reach D's page when the application leaves the active state and comes back.
  void comingBackShowsWhatTheWatchMissed() {
    QProcess c;
    QProcess d;
    startHomeWindows({&c, &d});
    const QString d_first = tell(d, QStringLiteral("deaf"));
    const QString c_hands = tell(c, QStringLiteral("hands 4"));
    tell(d, QStringLiteral("away"));
    const QString d_back = tell(d, QStringLiteral("await ") + c_hands);
    close({&c, &d});
    QCOMPARE(d_first, QStringLiteral("hands 0/0, solves 0/0/0"));
    QCOMPARE(c_hands, QStringLiteral("hands 4/4, solves 0/0/0"));
    QCOMPARE(d_back, c_hands);
  }

  // C clears, D records a hand, C clears again: D's page shows none. The second clear leaves the
  // file's statistics as the first did, and D's own hand came between.
  void secondClearAfterAHandHereIsShown() {
    QProcess c;
    QProcess d;
    startHomeWindows({&c, &d});
    const QString c_hands = tell(c, QStringLiteral("hands 2"));
    const QString d_hands = tell(d, QStringLiteral("await ") + c_hands);
    const QString c_clear = tell(c, QStringLiteral("clear"));
    const QString d_clear = tell(d, QStringLiteral("await ") + c_clear);
    const QString d_hand = tell(d, QStringLiteral("hands 1"));
    const QString c_again = tell(c, QStringLiteral("clear"));
    const QString d_again = tell(d, QStringLiteral("await ") + c_again);
    close({&c, &d});
    QCOMPARE(c_hands, QStringLiteral("hands 2/2, solves 0/0/0"));
    QCOMPARE(d_hands, c_hands);
    QCOMPARE(c_clear, QStringLiteral("hands 0/0, solves 0/0/0"));
    QCOMPARE(d_clear, c_clear);
    QCOMPARE(d_hand, QStringLiteral("hands 1/1, solves 0/0/0"));
    QCOMPARE(c_again, c_clear);
    QCOMPARE(d_again, c_clear);
  }

  // Window C's clear finds the settings file busy past its wait (a window holding its write lock)
  // and says the statistics were not cleared; window D then clears them. C, in front all along,
  // shows them cleared, and its note asking to try again goes.
  void notClearedNoteGoesWithAnotherWindowsClear() {
    QProcess c;
    QProcess d;
    startHomeWindows({&c, &d});
    const QString c_hands = tell(c, QStringLiteral("hands 2"));
    QLockFile writing(storeFile() + QStringLiteral(".lock"));
    QVERIFY(writing.tryLock(0));
    const QString c_refused = tell(c, QStringLiteral("clear"));
    writing.unlock();
    const QString d_clear = tell(d, QStringLiteral("clear"));
    const QString c_after = tell(c, QStringLiteral("await ") + d_clear);
    close({&c, &d});
    QCOMPARE(c_hands, QStringLiteral("hands 2/2, solves 0/0/0"));
    QCOMPARE(c_refused, c_hands + QStringLiteral("; Practice statistics were not cleared: another Varnholt window was "
                                                 "busy with the settings. Please try again."));
    QCOMPARE(d_clear, QStringLiteral("hands 0/0, solves 0/0/0"));
    QCOMPARE(c_after, d_clear);
  }
};

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (qstrcmp(argv[i], "--window") == 0) return setupWindow(argc, argv);
    if (qstrcmp(argv[i], "--home-window") == 0) return homeWindow(argc, argv, false);
    if (qstrcmp(argv[i], "--home-window-behind") == 0) return homeWindow(argc, argv, true);
  }
  QCoreApplication app(argc, argv);
  // "--locks" and "--new-windows" run those functions instead of the others.
  QStringList arguments = app.arguments();
  if (arguments.removeAll(QStringLiteral("--locks")) > 0) {
    WindowLocksTest test;
    return QTest::qExec(&test, arguments);
  }
  if (arguments.removeAll(QStringLiteral("--new-windows")) > 0) {
    NewWindowsTest test;
    return QTest::qExec(&test, arguments);
  }
  TwoWindowsTest test;
  return QTest::qExec(&test, arguments);
}

#include "two_windows_test.moc"
