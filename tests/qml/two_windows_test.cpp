// Two processes on one settings file, as two windows of Varnholt are. Each child process holds a
// set-up page with the real controller and the lists it read at its start; the test drives them in
// turns over their standard input, one command and one answer line at a time, so each edit meets a
// store the other process has changed since. What one window saves or deletes must never cost the
// other its profiles or saved ranges, and each window shows the other's after its next read.
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// One command on one page; the answer is "ok", "missing" or, for "list", the names the page shows.
QString run(QObject* page, const QString& line) {
  const QString command = line.section(QLatin1Char(' '), 0, 0);
  const QString rest = line.section(QLatin1Char(' '), 1);
  if (command == QLatin1String("profile")) {
    call(page, "openSaveProfileDialog");
    setField(page, "saveProfileNameField", rest);
    return call(page, "commitSaveProfile").toBool() ? QStringLiteral("ok") : QStringLiteral("refused");
  }
  if (command == QLatin1String("range")) {
    const QString player = rest.section(QLatin1Char(' '), 0, 0);
    page->setProperty(qPrintable(player + QStringLiteral("RangeText")), QStringLiteral("AA, KK:0.5"));
    call(page, "openSaveRangeDialog", player, 1);
    setField(page, "saveRangeNameField", rest.section(QLatin1Char(' '), 1));
    return call(page, "commitSaveRange").toBool() ? QStringLiteral("ok") : QStringLiteral("refused");
  }
  if (command == QLatin1String("forget-profile")) {
    const QString id = idNamed(page->property("settingsProfiles"), rest);
    if (id.isEmpty()) return QStringLiteral("missing");
    call(page, "deleteSettingsProfileById", id, 1);
    return QStringLiteral("ok");
  }
  if (command == QLatin1String("forget-range")) {
    const QString player = rest.section(QLatin1Char(' '), 0, 0);
    const QString id = idNamed(page->property(qPrintable(player + QStringLiteral("CustomRanges"))),
                               rest.section(QLatin1Char(' '), 1));
    if (id.isEmpty()) return QStringLiteral("missing");
    page->setProperty(qPrintable(player + QStringLiteral("SelectedId")), id);
    call(page, "deleteSelectedItem", player, 1);
    return QStringLiteral("ok");
  }
  if (command == QLatin1String("list")) {
    call(page, "refreshStoredLibrary");
    const QJsonObject shown{{QStringLiteral("profiles"), names(page->property("settingsProfiles"))},
                            {QStringLiteral("oop"), names(page->property("oopCustomRanges"))},
                            {QStringLiteral("ip"), names(page->property("ipCustomRanges"))}};
    return QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Compact));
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

  QString tell(QProcess& process, const QString& command) {
    process.write((command + QLatin1Char('\n')).toUtf8());
    while (!process.canReadLine()) {
      if (!process.waitForReadyRead(30000)) return QStringLiteral("no answer to ") + command;
    }
    return QString::fromUtf8(process.readLine()).trimmed();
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
