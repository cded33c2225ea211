// Two processes on one settings file, as two windows of Varnholt are. Each child process holds a
// set-up page with the real controller and the lists it read at its start; the test drives them in
// turns over their standard input, one command and one answer line at a time, so each edit meets a
// store the other process has changed since. What one window saves or deletes must never cost the
// other its profiles or saved ranges, and each window shows the other's after its next read.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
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
#include <iostream>
#include <memory>
#include <string>

#include "desktop/app_controller.hpp"
#include "desktop/settings_store.hpp"
#include "qml/settings_lock.hpp"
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

// The child process: a window with the set-up page, answering commands until its input ends.
int window(int argc, char** argv) {
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  QGuiApplication app(argc, argv);
  fixtures::isolateSettings(kApplication, qEnvironmentVariable(kStoreVariable));
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  AppController controller;
  engine.rootContext()->setContextProperty(QStringLiteral("appController"), &controller);
  QQuickWindow view;
  QQmlComponent component(&engine);
  component.setData("import Varnholt\nProjectPage { width: 1400; height: 900; theme: Theme {} }\n", QUrl());
  std::unique_ptr<QObject> page(component.create());
  if (!page) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return 1;
  }
  qobject_cast<QQuickItem*>(page.get())->setParentItem(view.contentItem());
  std::string line;
  while (std::getline(std::cin, line)) {
    const QString answer = run(page.get(), QString::fromStdString(line));
    QCoreApplication::processEvents();
    std::cout << answer.toStdString() << std::endl;
  }
  return 0;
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

class TwoWindowsTest : public QObject {
  Q_OBJECT
  QTemporaryDir store_;
  QProcess a_;
  QProcess b_;

  void start(QProcess& process) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kStoreVariable), store_.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--window")});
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

 private slots:
  void initTestCase() {
    QVERIFY(store_.isValid());
    fixtures::isolateSettings(kApplication, store_.path());
    start(a_);
    start(b_);
    // Both windows have read the empty store before either saves.
    QCOMPARE(tell(a_, QStringLiteral("list")), QStringLiteral("{\"ip\":[],\"oop\":[],\"profiles\":[]}"));
    QCOMPARE(tell(b_, QStringLiteral("list")), QStringLiteral("{\"ip\":[],\"oop\":[],\"profiles\":[]}"));
  }

  void cleanupTestCase() {
    for (QProcess* process : {&a_, &b_}) {
      process->closeWriteChannel();
      process->waitForFinished(30000);
    }
  }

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

  // Both windows saving as fast as they can, their edits overlapping in time: none is lost.
  void atOnce() {
    const int each = 40;
    for (int i = 0; i < each; ++i) {
      a_.write(QStringLiteral("profile A%1\nrange ip A%1\n").arg(i).toUtf8());
      b_.write(QStringLiteral("profile B%1\nrange ip B%1\n").arg(i).toUtf8());
    }
    // Both get their commands now, not when the test next waits on each.
    QVERIFY(a_.waitForBytesWritten(30000));
    QVERIFY(b_.waitForBytesWritten(30000));
    for (QProcess* process : {&a_, &b_}) {
      for (int answers = 0; answers < 2 * each;) {
        while (process->canReadLine()) {
          QCOMPARE(QString::fromUtf8(process->readLine()).trimmed(), QStringLiteral("ok"));
          ++answers;
        }
        if (answers < 2 * each) QVERIFY(process->waitForReadyRead(30000));
      }
    }
    QCOMPARE(storedNames(QStringLiteral("settings_profiles"), QStringLiteral("profilesJson")).size(), 2 + 2 * each);
    QCOMPARE(storedNames(QStringLiteral("ranges"), QStringLiteral("ipCustomRangesJson")).size(), 1 + 2 * each);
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
    QTest::newRow("profile, settings file's path a folder")
        << int(FileIsFolder) << QStringLiteral("profile") << profiles << QStringLiteral("profilesJson")
        << QStringLiteral("profiles")
        << QStringLiteral("The profile was not saved: the settings folder or file cannot be written.");
    QTest::newRow("profile, settings folder's path a file")
        << int(FolderIsFile) << QStringLiteral("profile") << profiles << QStringLiteral("profilesJson")
        << QStringLiteral("profiles")
        << QStringLiteral("The profile was not saved: the settings folder or file cannot be written.");
    QTest::newRow("saved range") << int(FileIsFolder) << QStringLiteral("range oop") << ranges
                                 << QStringLiteral("oopCustomRangesJson") << QStringLiteral("oop")
                                 << QStringLiteral("The range was not saved: the settings folder or file cannot be written.");
    QTest::newRow("imported range") << int(FolderIsFile) << QStringLiteral("import oop") << ranges
                                    << QStringLiteral("oopCustomRangesJson") << QStringLiteral("oop")
                                    << QStringLiteral("The range was not saved: the settings folder or file cannot be written.");
    QTest::newRow("folder") << int(FileIsFolder) << QStringLiteral("folder ip") << ranges
                            << QStringLiteral("ipCustomRangesJson") << QStringLiteral("ip")
                            << QStringLiteral("The folder was not saved: the settings folder or file cannot be written.");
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
    QCOMPARE(refused, QStringLiteral("refused: Nothing was deleted: the settings folder or file cannot be written."));
    QVERIFY(in_a.value(shown).toArray().contains(name));
    QCOMPARE(storeBytes(), before);
    QCOMPARE(tell(b_, QStringLiteral("profile After deleting ") + name), QStringLiteral("ok"));
    QCOMPARE(tell(a_, QStringLiteral("list")), tell(b_, QStringLiteral("list")));
  }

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

  // Another process holds a lock of the store, as a window stopped in a debugger would: the edit
  // lock (held through the edit) or the settings file's own write lock (held while a window
  // writes). The edit gives up after the bounded wait, says another window is busy (not that the
  // store cannot be written), and leaves the store alone; once the lock is free it works. A
  // holder that only hangs keeps its lock past QLockFile's default stale time of 30 s.
  void editWaitsForABusyWindowOnlySoLong_data() {
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("aged");
    QTest::addColumn<int>("bound");
    QTest::newRow("edit lock") << QStringLiteral(".edit.lock") << false << SettingsLock::kWaitMs;
    QTest::newRow("edit lock, older than 30 s") << QStringLiteral(".edit.lock") << true << SettingsLock::kWaitMs;
    QTest::newRow("write lock") << QStringLiteral(".lock") << false << varnholt::kSettingsWriteWaitMs;
    QTest::newRow("write lock, older than 30 s") << QStringLiteral(".lock") << true << varnholt::kSettingsWriteWaitMs;
  }

  void editWaitsForABusyWindowOnlySoLong() {
    QFETCH(QString, lock);
    QFETCH(bool, aged);
    QFETCH(int, bound);
    const QString name = storeFile() + lock;
    QLockFile held(name);
    QVERIFY(held.lock());
    if (aged) {
      // Its holder's lock on the open file set aside, as on a network home folder where it does
      // not reach: only the holder's being alive keeps the lock from another window.
      const QByteArray contents = [&name] {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
      }();
      held.unlock();
      QFile file(name);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.flush());
      QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-90), QFileDevice::FileModificationTime));
    }
    const QByteArray before = storeBytes();
    const QString answered = tell(a_, QStringLiteral("timed profile While another edits"), 20000);
    if (aged)
      QVERIFY(QFile::remove(name));
    else
      held.unlock();
    const int waited = answered.section(QLatin1Char(' '), 0, 0).toInt();
    qInfo().noquote() << "edit beside a held lock answered after" << waited << "ms";
    QCOMPARE(answered.section(QLatin1Char(' '), 1),
             QStringLiteral("refused: Another Varnholt window is busy with the settings. Please try again."));
    QVERIFY2(waited < 2 * bound, qPrintable(answered));
    QCOMPARE(storeBytes(), before);
    QCOMPARE(tell(a_, QStringLiteral("profile While another edits")), QStringLiteral("ok"));
    QVERIFY(storedNames(QStringLiteral("settings_profiles"), QStringLiteral("profilesJson"))
                .contains(QStringLiteral("While another edits")));
    QCOMPARE(tell(a_, QStringLiteral("forget-profile While another edits")), QStringLiteral("ok"));
  }
};

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (qstrcmp(argv[i], "--window") == 0) return window(argc, argv);
  }
  QCoreApplication app(argc, argv);
  TwoWindowsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "two_windows_test.moc"
