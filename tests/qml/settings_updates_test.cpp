// The settings page's update panel driven by the real update manager against an HTTP server on
// the loopback interface: every state of the panel as a user meets it, from the first check to
// the installer handed to the desktop.
#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <memory>

#include "desktop/language_manager.hpp"
#include "desktop/update_manager.hpp"
#include "tests/desktop/loopback_server.hpp"
#include "tests/desktop/settings_sandbox.hpp"
#include "tests/desktop/url_catcher.hpp"

Q_IMPORT_QML_PLUGIN(VarnholtPlugin)

using fixtures::LoopbackServer;
using fixtures::UrlCatcher;

namespace {

QByteArray manifest(const QString& version, const QString& url) {
  return QStringLiteral("{\"version\":\"%1\",\"notes\":\"Faster river solves.\",\"url\":\"%2\"}")
      .arg(version, url)
      .toUtf8();
}

}  // namespace

class SettingsUpdatesTest : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  LoopbackServer server_;
  UrlCatcher catcher_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<UpdateManager> updates_;
  std::unique_ptr<QObject> page_;

  // A fresh manager pointed at the server and a settings page showing it.
  void openPage() {
    page_.reset();
    updates_ = std::make_unique<UpdateManager>();
    updates_->setManifestUrl(server_.url("/latest.json"));
    updates_->setTimeoutsForTesting(300, 30000, 60000);
    engine_->rootContext()->setContextProperty(QStringLiteral("updates"), updates_.get());
    QQmlComponent component(engine_.get());
    component.setData("import Varnholt\nSettingsPage { width: 1200; height: 1000 }\n", QUrl());
    page_.reset(component.create());
    QVERIFY2(page_, qPrintable(component.errorString()));
  }

  QObject* child(const char* name) const {
    QObject* found = page_->findChild<QObject*>(QLatin1String(name));
    if (!found) qWarning("no child %s", name);
    return found;
  }
  QString text(const char* name) const { return child(name)->property("text").toString(); }
  bool shown(const char* name) const { return child(name)->property("visible").toBool(); }
  bool enabled(const char* name) const { return child(name)->property("enabled").toBool(); }
  void click(const char* name) { QVERIFY(QMetaObject::invokeMethod(child(name), "clicked")); }
  // The confirmation's OK (the dialog itself is clicked through in the Quick Test of the page).
  void confirmUpdate() { QVERIFY(QMetaObject::invokeMethod(page_.get(), "startUpdate")); }

  void check() {
    click("checkButton");
    QTRY_VERIFY(!updates_->busy());
  }

  QString downloads() const { return home_.filePath("Downloads"); }

  // The page switches language through `languages`; the guard it returns puts English back for the
  // tests after this one, pass or fail, since the translator outlives the manager.
  auto useLanguages(LanguageManager& languages) {
    engine_->rootContext()->setContextProperty(QStringLiteral("languageManager"), &languages);
    return qScopeGuard([this, &languages] {
      languages.setLanguage(QStringLiteral("en"));
      engine_->rootContext()->setContextProperty(QStringLiteral("languageManager"), static_cast<QObject*>(nullptr));
    });
  }

 private slots:
  void initTestCase() {
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    fixtures::isolateSettings("SettingsUpdatesTest", home_.filePath("settings"));
    QCoreApplication::setApplicationVersion("1.0.3");
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath(".config").toUtf8());
    QVERIFY(server_.isListening());
    QDesktopServices::setUrlHandler("file", &catcher_, "open");
    QDesktopServices::setUrlHandler("http", &catcher_, "open");
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/"));
    for (const char* name : {"appController", "languageManager", "updates"}) {
      engine_->rootContext()->setContextProperty(QLatin1String(name), static_cast<QObject*>(nullptr));
    }
  }

  void cleanupTestCase() {
    page_.reset();
    engine_.reset();
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("http");
  }

  void init() {
    QSettings().clear();
    server_.routes.clear();
    catcher_.opened.clear();
  }

  void checkStates() {
    openPage();
    QCOMPARE(text("versionLine"), QStringLiteral("Current version: 1.0.3"));
    QVERIFY(!shown("lastCheckedLine"));
    QVERIFY(!shown("noUpdatesLine"));
    QVERIFY(!enabled("updateButton"));

    // A check that never answers: the button waits, then the failure shows and nothing else.
    server_.routes["/latest.json"] = {200, "", true, true};
    click("checkButton");
    QVERIFY(updates_->busy());
    QCOMPARE(text("checkButton"), QStringLiteral("Checking..."));
    QVERIFY(!enabled("checkButton"));
    QVERIFY(shown("lastCheckedLine"));
    QVERIFY(!shown("noUpdatesLine"));
    QTRY_VERIFY_WITH_TIMEOUT(!updates_->busy(), 5000);
    QVERIFY(shown("errorLine"));
    QVERIFY2(text("errorLine").startsWith("Update check failed: "), qPrintable(text("errorLine")));
    QVERIFY(!shown("noUpdatesLine"));
    QCOMPARE(text("checkButton"), QStringLiteral("Check for updates"));

    server_.routes["/latest.json"] = {200, manifest("1.0.3", server_.url("/same.bin"))};
    check();
    QVERIFY(!shown("errorLine"));
    QVERIFY(shown("noUpdatesLine"));
    QVERIFY(!shown("availableLine"));
    QVERIFY(!enabled("updateButton"));

    server_.routes["/latest.json"] = {200, "[1,2]"};
    check();
    QCOMPARE(text("errorLine"), QStringLiteral("Invalid update response (HTTP 200)."));
    QVERIFY(!shown("noUpdatesLine"));
  }

  // The language is switched on this very page: a failed check's line reads in the new language
  // after each switch.
  void errorLineFollowsTheLanguage() {
    openPage();
    server_.routes["/latest.json"] = {200, "[1,2]"};
    check();
    QCOMPARE(text("errorLine"), QStringLiteral("Invalid update response (HTTP 200)."));
    LanguageManager languages(engine_.get());
    const auto english = useLanguages(languages);
    languages.setLanguage(QStringLiteral("de"));
    QCOMPARE(text("errorLine"), QStringLiteral("Ungültige Update-Antwort (HTTP 200)."));
    languages.setLanguage(QStringLiteral("ru"));
    QCOMPARE(text("errorLine"), QStringLiteral("Некорректный ответ сервера обновлений (HTTP 200)."));
    languages.setLanguage(QStringLiteral("en"));
    QCOMPARE(text("errorLine"), QStringLiteral("Invalid update response (HTTP 200)."));
  }

  // Offline in German: the panel's failure is German from start to end (here the connection is
  // refused, as by a firewall), and Russian after a switch on the page.
  void offlineFailureInTheUsersLanguage() {
    openPage();
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    updates_->setManifestUrl(QStringLiteral("http://127.0.0.1:%1/latest.json").arg(port));
    LanguageManager languages(engine_.get());
    const auto english = useLanguages(languages);
    languages.setLanguage(QStringLiteral("de"));
    check();
    QVERIFY(shown("errorLine"));
    QCOMPARE(text("errorLine"),
             QStringLiteral("Suche nach Updates fehlgeschlagen: der Server 127.0.0.1 hat die Verbindung abgelehnt"));
    // No sentence of the network stack's is left in it.
    for (const char* english_word : {"Connection", "refused", "Host", "not found"})
      QVERIFY2(!text("errorLine").contains(QLatin1String(english_word)), english_word);
    languages.setLanguage(QStringLiteral("ru"));
    QCOMPARE(text("errorLine"), QStringLiteral("Не удалось проверить обновления: сервер 127.0.0.1 отклонил соединение"));
  }

  // Found, downloaded (the panel shows the transfer half way), handed to the desktop as a file.
  void downloadAndInstall() {
    QByteArray payload(200000, 'v');
    server_.routes["/latest.json"] = {200, manifest("1.0.4", server_.url("/Varnholt-1.0.4.AppImage"))};
    server_.routes["/Varnholt-1.0.4.AppImage"] = {200, payload, true, false, false, true};
    openPage();
    check();
    QCOMPARE(text("availableLine"), QStringLiteral("Update available: 1.0.4"));
    QCOMPARE(text("notesLine"), QStringLiteral("Faster river solves."));
    QVERIFY(shown("notesLine"));
    QVERIFY(!shown("noUpdatesLine"));
    QVERIFY(enabled("updateButton"));
    QCOMPARE(text("updateButton"), QStringLiteral("Update"));
    QVERIFY(!shown("downloadBlock"));
    QVERIFY2(child("updateConfirmDialog")->property("text").toString().contains("download version 1.0.4"),
             qPrintable(child("updateConfirmDialog")->property("text").toString()));

    confirmUpdate();
    QVERIFY(updates_->downloadBusy());
    QTRY_COMPARE_WITH_TIMEOUT(text("downloadLine"), QStringLiteral("Downloading: 50%"), 5000);
    QVERIFY(shown("downloadBlock"));
    QCOMPARE(text("updateButton"), QStringLiteral("Updating…"));
    QVERIFY(!enabled("updateButton"));
    QVERIFY(enabled("checkButton"));

    server_.releaseHeld();
    QTRY_VERIFY_WITH_TIMEOUT(updates_->downloaded(), 10000);
    QCOMPARE(text("downloadLine"), QStringLiteral("Downloaded"));
    QCOMPARE(text("updateButton"), QStringLiteral("Install update"));
    QTRY_COMPARE_WITH_TIMEOUT(catcher_.opened.size(), 1, 5000);
    const QString installer = QDir(downloads()).filePath("Varnholt-1.0.4.AppImage");
    QCOMPARE(catcher_.opened.first(), QUrl::fromLocalFile(installer));
    QFile file(installer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), payload);
    QCOMPARE(child("updateConfirmDialog")->property("text").toString(),
             QStringLiteral("The downloaded installer will be opened with your system's default application. Continue?"));

    confirmUpdate();
    QCOMPARE(catcher_.opened.size(), 2);
    QCOMPARE(catcher_.opened.last(), QUrl::fromLocalFile(installer));
  }

  void downloadWithoutSize() {
    server_.routes["/latest.json"] = {200, manifest("1.0.4", server_.url("/plain.bin"))};
    server_.routes["/plain.bin"] = {200, QByteArray(100000, 'p'), false, false, false, true};
    openPage();
    check();
    confirmUpdate();
    QTRY_VERIFY_WITH_TIMEOUT(updates_->downloadBytesReceived() > 0, 5000);
    QCOMPARE(text("downloadLine"), QStringLiteral("Downloading…"));
    server_.releaseHeld();
    QTRY_VERIFY_WITH_TIMEOUT(updates_->downloaded(), 10000);
  }

  // A cut transfer: the block goes, the error shows, and the update can be tried again.
  void failedDownload() {
    server_.routes["/latest.json"] = {200, manifest("1.0.4", server_.url("/broken.bin"))};
    server_.routes["/broken.bin"] = {200, QByteArray(200000, 'b'), true, false, true};
    openPage();
    check();
    confirmUpdate();
    QTRY_VERIFY_WITH_TIMEOUT(!updates_->downloadBusy(), 10000);
    QVERIFY2(text("errorLine").startsWith("Download failed: "), qPrintable(text("errorLine")));
    QVERIFY(shown("errorLine"));
    QVERIFY(!shown("downloadBlock"));
    QCOMPARE(text("updateButton"), QStringLiteral("Update"));
    QVERIFY(enabled("updateButton"));
    QVERIFY(catcher_.opened.isEmpty());
  }
};

QTEST_MAIN(SettingsUpdatesTest)
#include "settings_updates_test.moc"
