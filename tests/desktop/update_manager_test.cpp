// The update manager against a real HTTP server on the loopback interface.
#include <QDesktopServices>
#include <QtTest>

#include "desktop/update_manager.hpp"
#include "tests/desktop/loopback_server.hpp"
#include "tests/desktop/settings_sandbox.hpp"
#include "tests/desktop/url_catcher.hpp"

using fixtures::LoopbackServer;
using fixtures::UrlCatcher;

namespace {

// Builds the manifest body the routes serve. The three-argument arg() fills %1, %2 and %3 in one
// pass, so a percent sign in an address is not taken for a placeholder. The values go in without
// JSON escaping and must hold no quotes or backslashes. Passing another key, such as "mac_url",
// puts the address under that name instead of "url".
QByteArray manifest(const QString& version, const QString& url, const QString& key = "url") {
  return QStringLiteral("{\"version\":\"%1\",\"notes\":\"Fixes\",\"%2\":\"%3\"}").arg(version, key, url).toUtf8();
}

}  // namespace

// One server, one URL catcher and one temporary home serve the whole run. Qt Test calls init()
// before each test function and each data row, so settings, routes and opened URLs start empty.
// Files in the downloads folder stay from one test to the next, as does the server's request
// count. A typical test sets a route, starts a check, waits until busy() falls, then reads the
// manager's state.
class UpdateManagerTest : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  // Judging by the routes below, an entry gives status and body, then three optional flags:
  // whether the length is announced, whether the answer stalls, and whether the connection breaks
  // off midway.
  LoopbackServer server_;
  UrlCatcher catcher_;

  // Matches the manager's own target folder only because initTestCase() points HOME at home_.
  QString downloads() const { return home_.filePath("Downloads"); }

 private slots:
  // Runs once before the tests. A failed check in here makes Qt Test skip them all.
  void initTestCase() {
    fixtures::isolateSettings("UpdateManagerTest", home_.filePath("settings"));
    // The installed version that the manifests are measured against: the versionTable rows are
    // newer or not relative to 1.0.3.
    QCoreApplication::setApplicationVersion("1.0.3");
    qputenv("HOME", home_.path().toUtf8());
    // On Linux, QStandardPaths reads user-dirs.dirs from the configuration directory. Without this
    // line the tester's own file could send downloads outside the temporary home.
    qputenv("XDG_CONFIG_HOME", home_.filePath(".config").toUtf8());
    QVERIFY(server_.isListening());
    // The web schemes are caught as well as "file", so a hand-over that opened the link instead of
    // the downloaded file would be recorded and would start no browser.
    QDesktopServices::setUrlHandler("http", &catcher_, "open");
    QDesktopServices::setUrlHandler("https", &catcher_, "open");
    QDesktopServices::setUrlHandler("file", &catcher_, "open");
  }
  // The handlers refer to catcher_, so they are unregistered while it still exists.
  void cleanupTestCase() {
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
  }
  void init() {
    // Drops the stored manifest address, which would win over the environment variable set below,
    // and the cached manifest, which a new manager would load.
    QSettings().clear();
    server_.routes.clear();
    catcher_.opened.clear();
    // Set again before every test because manifestUrlResolution() and checkFailures() blank it.
    qputenv("PELLION_UPDATE_MANIFEST_URL", server_.url("/latest.json").toUtf8());
  }

  // The address comes from the settings, then from the two environment variables in turn, then
  // from a built-in default. Spaces around a value and slashes at its end are cut off, and a
  // candidate that is empty after that is passed over: "  ///  " becomes "", the first variable is
  // "", so ".../second//" is used as ".../second".
  void manifestUrlResolution() {
    QSettings().setValue("updates/manifestUrl", "  ///  ");
    qputenv("PELLION_UPDATE_MANIFEST_URL", "");
    qputenv("PELLION_UPDATE_URL", "http://127.0.0.1:9/second//");
    QCOMPARE(UpdateManager().manifestUrl(), QStringLiteral("http://127.0.0.1:9/second"));
    qunsetenv("PELLION_UPDATE_URL");
    const QString fallback = UpdateManager().manifestUrl();
    // Only the form of the built-in address is checked, so its host can change without touching
    // this test.
    QVERIFY(fallback.startsWith("https://") && fallback.endsWith("/latest.json"));
    UpdateManager m;
    QSignalSpy spy(&m, &UpdateManager::manifestUrlChanged);
    m.setManifestUrl(" http://127.0.0.1:9/x/ ");
    QCOMPARE(m.manifestUrl(), QStringLiteral("http://127.0.0.1:9/x"));
    QCOMPARE(QSettings().value("updates/manifestUrl").toString(), QStringLiteral("http://127.0.0.1:9/x"));
    // Equals the stored address once that was trimmed, so no second signal may come. The
    // comparison has to be made on the trimmed form.
    m.setManifestUrl("http://127.0.0.1:9/x");
    QCOMPARE(spy.count(), 1);
  }

  void versionTable_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("newer");
    QTest::newRow("V1.0.4") << "V1.0.4" << true;
    QTest::newRow("1.0.3.1 is longer") << "1.0.3.1" << true;
    QTest::newRow("1.0.3") << "1.0.3" << false;
    // A suffix after "-" or "+" does not make 1.0.3 newer than itself, and a leading "V" is
    // accepted.
    QTest::newRow("V1.0.3-rc1") << "V1.0.3-rc1" << false;
    QTest::newRow("1.0.3+5") << "1.0.3+5" << false;
    QTest::newRow("older") << "0.9.9" << false;
    // A manifest without a version offers no update, yet the check counts as a success and leaves
    // no error.
    QTest::newRow("empty") << "" << false;
  }
  void versionTable() {
    QFETCH(QString, version);
    QFETCH(bool, newer);
    server_.routes["/latest.json"] = {200, manifest(version, server_.url("/Varnholt.AppImage"))};
    UpdateManager m;
    m.checkNow();
    // busy() must rise inside checkNow(). If it rose later, the wait on the next line could pass
    // before the check had begun.
    QVERIFY(m.busy());
    QTRY_VERIFY(!m.busy());
    QCOMPARE(m.lastError(), QString());
    QCOMPARE(m.updateAvailable(), newer);
    // The version is reported as the manifest wrote it, "V" and suffix included; only the
    // comparison looks past them.
    QCOMPARE(m.latestVersion(), version);
    QCOMPARE(m.releaseNotes(), QStringLiteral("Fixes"));
    QVERIFY(m.lastSuccessAt().isValid() && m.lastCheckedAt().isValid());
  }

  void addressKeysAndSafety() {
    struct Case { QByteArray body; bool available; QString url; };
    const QString file = server_.url("/file.bin");
    // In the second case both addresses are acceptable, and linux_url wins over url. A rejected
    // address is not a failed check: version 2.0 is read, but no update is offered and lastError()
    // stays empty.
    const QList<Case> cases = {
        {manifest("2.0", file, "url"), true, file},
        {QStringLiteral("{\"version\":\"2.0\",\"url\":\"http://127.0.0.1/a\",\"linux_url\":\"%1\"}").arg(file).toUtf8(), true, file},
        {manifest("2.0", file, "mac_url"), false, ""},  // the macOS key names another build
        {manifest("2.0", "http://example.com/setup.bin"), false, ""},  // plain http off loopback
        {manifest("2.0", "ftp://127.0.0.1/setup.bin"), false, ""},
        {manifest("2.0", "https://example.com/setup.bin"), true, "https://example.com/setup.bin"},
        {manifest("2.0", ""), false, ""},
    };
    // Settings are not cleared between the cases, so a new manager can start from the manifest
    // cached by the case before. The cases that expect no address therefore also show that a later
    // manifest replaces an earlier one.
    for (const Case& c : cases) {
      server_.routes["/latest.json"] = {200, c.body};
      UpdateManager m;
      m.checkNow();
      QTRY_VERIFY(!m.busy());
      QVERIFY2(m.updateAvailable() == c.available, c.body.constData());
      QCOMPARE(m.downloadUrl().toString(), c.url);
      QCOMPARE(m.lastError(), QString());
    }
    // Starts from what the last case cached, a manifest with an empty address. Were the https case
    // last, downloadNow() would have an address to fetch.
    UpdateManager m;
    m.downloadNow();
    QCOMPARE(m.lastError(), QStringLiteral("No download URL available."));
  }

  void checkFailures() {
    // Valid JSON, but not an object, so it is refused although the HTTP status is 200.
    server_.routes["/latest.json"] = {200, "[1,2,3]"};
    UpdateManager array;
    array.checkNow();
    QTRY_VERIFY(!array.busy());
    QCOMPARE(array.lastError(), QStringLiteral("Invalid update response (HTTP 200)."));

    server_.routes["/latest.json"] = {200, QByteArray(2 * 1024 * 1024, ' ')};
    UpdateManager huge;
    huge.checkNow();
    QTRY_VERIFY(!huge.busy());
    QCOMPARE(huge.lastError(), QStringLiteral("Invalid update response (HTTP 200)."));  // not a manifest

    server_.routes.remove("/latest.json");  // 404
    UpdateManager missing;
    missing.checkNow();
    QTRY_VERIFY(!missing.busy());
    QCOMPARE(missing.lastError(), QStringLiteral("Update check failed: the server 127.0.0.1 answered with an error (HTTP 404)"));

    // Port 0 lets the system choose a free port. Closing the listener at once leaves a port where
    // nothing answers, so the connection is refused without waiting for a time limit.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    UpdateManager refused;
    refused.setManifestUrl(QStringLiteral("http://127.0.0.1:%1/latest.json").arg(port));
    refused.checkNow();
    QTRY_VERIFY(!refused.busy());
    QCOMPARE(refused.lastError(), QStringLiteral("Update check failed: the server 127.0.0.1 refused the connection"));

    server_.routes["/latest.json"] = {200, "", true, true};
    UpdateManager stalled;
    stalled.setManifestUrl(server_.url("/latest.json"));  // the refused address above is stored
    // The first value, 300 ms, is the one that ends this check; the other two are far longer than
    // the 5000 ms wait below.
    stalled.setTimeoutsForTesting(300, 30000, 60000);
    stalled.checkNow();
    // Attached after the first checkNow(), so the count of 1 belongs to the second call alone.
    QSignalSpy state(&stalled, &UpdateManager::stateChanged);
    stalled.checkNow();  // while busy: only the check time moves
    QCOMPARE(state.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!stalled.busy(), 5000);
    QCOMPARE(stalled.lastError(), QStringLiteral("Update check failed: the server 127.0.0.1 did not answer in time"));

    UpdateManager unset;
    // Blanked so that no address can come from the environment. Setting an empty address on a
    // living manager leaves it without one, and checkNow() reports that before it returns, hence
    // no wait.
    qputenv("PELLION_UPDATE_MANIFEST_URL", "");
    unset.setManifestUrl("");
    unset.checkNow();
    QCOMPARE(unset.lastError(), QStringLiteral("Update URL is not configured."));
  }

  // The network stack's failures the user meets offline or behind a firewall, each told in the
  // interface's language; anything rarer keeps the stack's own words.
  void commonFailures_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("status");
    // Tells a cancellation by the manager's own time limit from one by a caller. Both arrive as
    // OperationCanceledError and differ in this flag alone.
    QTest::addColumn<bool>("timedOut");
    // Empty where the failure has no wording of its own.
    QTest::addColumn<QString>("told");
    // Passes the error code as an int, which is the type of the column; the test casts it back.
    const auto row = [](const char* tag, QNetworkReply::NetworkError code, int status, bool timed_out, const char* told) {
      QTest::newRow(tag) << int(code) << status << timed_out << QString::fromUtf8(told);
    };
    row("no such host", QNetworkReply::HostNotFoundError, 0, false, "the server example.org was not found");
    row("refused", QNetworkReply::ConnectionRefusedError, 0, false, "the server example.org refused the connection");
    row("timed out", QNetworkReply::TimeoutError, 0, false, "the server example.org did not answer in time");
    row("our own limit", QNetworkReply::OperationCanceledError, 0, true, "the server example.org did not answer in time");
    row("network unreachable", QNetworkReply::UnknownNetworkError, 0, false, "no connection to the server example.org");
    row("temporary failure", QNetworkReply::TemporaryNetworkFailureError, 0, false, "no connection to the server example.org");
    row("closed midway", QNetworkReply::RemoteHostClosedError, 0, false,
        "the connection to the server example.org was broken off");
    row("secure connection", QNetworkReply::SslHandshakeFailedError, 0, false,
        "no secure connection to the server example.org could be made");
    row("not found", QNetworkReply::ContentNotFoundError, 404, false,
        "the server example.org answered with an error (HTTP 404)");
    row("server error", QNetworkReply::InternalServerError, 500, false,
        "the server example.org answered with an error (HTTP 500)");
    row("unavailable", QNetworkReply::ServiceUnavailableError, 503, false,
        "the server example.org answered with an error (HTTP 503)");
    row("cancelled by a caller", QNetworkReply::OperationCanceledError, 0, false, "");
    row("unknown scheme", QNetworkReply::ProtocolUnknownError, 0, false, "");
  }
  void commonFailures() {
    QFETCH(int, code);
    QFETCH(int, status);
    QFETCH(bool, timedOut);
    QFETCH(QString, told);
    const NetworkFailure failure =
        commonNetworkFailure(QNetworkReply::NetworkError(code), QStringLiteral("example.org"), status, timedOut);
    if (told.isEmpty()) {
      // A null source is the sign that the caller must use the network stack's own text.
      QCOMPARE(failure.source, nullptr);
      return;
    }
    QVERIFY(failure.source != nullptr);
    QString text = QString::fromUtf8(failure.source);
    // Each arg() call fills the lowest-numbered placeholder left, so the order of args matters:
    // "example.org" goes in first, then "404", giving "the server example.org answered with an
    // error (HTTP 404)".
    for (const QString& arg : failure.args) text = text.arg(arg);
    QCOMPARE(text, told);
  }

  // Offline, a failed check reads in the user's language from start to end, and follows a switch.
  void failureInTheUsersLanguage_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("german");
    QTest::newRow("refused") << "refused"
                             << QStringLiteral("Suche nach Updates fehlgeschlagen: der Server 127.0.0.1 hat die "
                                               "Verbindung abgelehnt");
    QTest::newRow("timed out") << "stall"
                               << QStringLiteral("Suche nach Updates fehlgeschlagen: der Server 127.0.0.1 hat nicht "
                                                 "rechtzeitig geantwortet");
    QTest::newRow("server error") << "503"
                                  << QStringLiteral("Suche nach Updates fehlgeschlagen: der Server 127.0.0.1 hat mit "
                                                    "einem Fehler geantwortet (HTTP 503)");
  }
  void failureInTheUsersLanguage() {
    QFETCH(QString, kind);
    QFETCH(QString, german);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("pellion_de"), QStringLiteral(":/Varnholt/i18n")));
    // A failed QCOMPARE returns from the function at once, and the guard still takes the
    // translator out. It is declared after the translator, so it runs before the translator is
    // destroyed. On the normal path the removal below has already happened and the second one has
    // no effect.
    const auto english = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QCoreApplication::installTranslator(&translator);
    UpdateManager m;
    // Only the "stall" row needs the short limit; the other two fail by themselves.
    m.setTimeoutsForTesting(300, 30000, 60000);
    if (kind == "refused") {
      QTcpServer closed;
      closed.listen(QHostAddress::LocalHost, 0);
      const quint16 port = closed.serverPort();
      closed.close();
      m.setManifestUrl(QStringLiteral("http://127.0.0.1:%1/latest.json").arg(port));
    } else if (kind == "stall") {
      server_.routes["/latest.json"] = {200, "", true, true};
    } else {
      server_.routes["/latest.json"] = {503, "busy"};
    }
    m.checkNow();
    QTRY_VERIFY_WITH_TIMEOUT(!m.busy(), 5000);
    QCOMPARE(m.lastError(), german);
    QCoreApplication::removeTranslator(&translator);
    // No new check is made here. The same failure now reads in English, so the manager must keep
    // its parts and not a finished sentence.
    QVERIFY2(m.lastError().startsWith("Update check failed: the server 127.0.0.1 "), qPrintable(m.lastError()));
  }

  // The settings page shows a failed check while the user switches the language on the same
  // page: the message follows every switch, its figures kept, and a new check clears it.
  void errorFollowsALanguageSwitch() {
    server_.routes["/latest.json"] = {200, "[1,2,3]"};
    UpdateManager m;
    m.checkNow();
    QTRY_VERIFY(!m.busy());
    QCOMPARE(m.lastError(), QStringLiteral("Invalid update response (HTTP 200)."));
    // Attached once the check is over, so what it counts comes from the language switch. The
    // signal is what makes a page bound to lastError() read it again.
    QSignalSpy state(&m, &UpdateManager::stateChanged);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("pellion_de"), QStringLiteral(":/Varnholt/i18n")));
    // English again for the tests after this one, pass or fail.
    const auto english = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    QCoreApplication::installTranslator(&german);
    QCOMPARE(m.lastError(), QStringLiteral("Ungültige Update-Antwort (HTTP 200)."));
    QVERIFY(state.count() >= 1);
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(m.lastError(), QStringLiteral("Invalid update response (HTTP 200)."));

    server_.routes["/latest.json"] = {200, manifest("1.0.4", server_.url("/f"))};
    m.checkNow();
    QTRY_VERIFY(!m.busy());
    QCOMPARE(m.lastError(), QString());
    // A switch after a successful check must not bring back the text of the earlier failure.
    QCoreApplication::installTranslator(&german);
    QCOMPARE(m.lastError(), QString());
    QCoreApplication::removeTranslator(&german);
  }

  void failedCheckKeepsThePreviousManifest() {
    server_.routes["/latest.json"] = {200, manifest("1.0.4", server_.url("/f"))};
    UpdateManager m;
    m.checkNow();
    QTRY_VERIFY(!m.busy());
    QVERIFY(m.updateAvailable());
    // The broken reply must leave the earlier result whole, so the user can still download 1.0.4
    // after one bad answer.
    server_.routes["/latest.json"] = {200, "not json"};
    m.checkNow();
    QTRY_VERIFY(!m.busy());
    QVERIFY(m.updateAvailable());
    QCOMPARE(m.latestVersion(), QStringLiteral("1.0.4"));
  }

  void cachedManifestSurvivesARestartUntilCleared() {
    server_.routes["/latest.json"] = {200, manifest("1.0.4", server_.url("/f"))};
    {
      UpdateManager m;
      m.checkNow();
      QTRY_VERIFY(!m.busy());
    }
    const int before = server_.requests;
    UpdateManager second;
    // Constructing a manager sends no request. The count is compared with an earlier reading
    // because init() does not reset it.
    QCOMPARE(server_.requests, before);
    QVERIFY(second.updateAvailable());
    QCOMPARE(second.latestVersion(), QStringLiteral("1.0.4"));
    QVERIFY(second.lastSuccessAt().isValid());
    // The time of the last success is stored, while the time of the last check belongs to the
    // running manager alone.
    QVERIFY(!second.lastCheckedAt().isValid());
    second.clearState();
    QVERIFY(!second.updateAvailable());
    // second shows that clearState() empties the manager itself; third shows that the stored copy
    // is gone too.
    UpdateManager third;
    QVERIFY(!third.updateAvailable());
    QCOMPARE(third.latestVersion(), QString());
  }

  void downloadsAreByteForByte() {
    QByteArray payload;
    // The bytes run 3, 10, 17 and so on modulo 256. As 7 is odd, all 256 values occur within each
    // 256 bytes, zero and line ends included, so a text conversion or a cut at a zero byte would
    // show.
    for (int i = 0; i < 300000; ++i) payload.append(char(i * 7 + 3));
    // Both passes save under the same name, so the second also shows that an existing file is
    // replaced and not given a new name.
    for (bool with_length : {true, false}) {
      server_.routes["/latest.json"] = {200, manifest("1.0.4", server_.url("/Varnholt-1.0.4.AppImage"))};
      server_.routes["/Varnholt-1.0.4.AppImage"] = {200, payload, with_length};
      UpdateManager m;
      m.checkNow();
      QTRY_VERIFY(!m.busy());
      QList<QPair<qint64, double>> progress;  // bytes received, fraction shown
      // Takes a sample at each state change, since the fraction shown during the transfer can't be
      // read afterwards.
      connect(&m, &UpdateManager::stateChanged, &m,
              [&] { progress << qMakePair(m.downloadBytesReceived(), m.downloadProgress()); });
      m.downloadNow();
      QVERIFY(m.downloadBusy());
      QTRY_VERIFY_WITH_TIMEOUT(!m.downloadBusy(), 10000);
      QCOMPARE(m.lastError(), QString());
      QVERIFY(m.downloaded());
      QCOMPARE(m.downloadedFilePath(), QDir(downloads()).filePath("Varnholt-1.0.4.AppImage"));
      QFile f(m.downloadedFilePath());
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll(), payload);
      if (!with_length) {
        // No announced total: no fraction to show until the transfer has ended.
        for (const auto& [received, fraction] : progress) {
          // Once all 300000 bytes are in, the fraction may already have moved, so only samples
          // below that are held to 0.
          if (received < payload.size()) QCOMPARE(fraction, 0.0);
        }
      } else {
        QCOMPARE(m.downloadProgress(), 1.0);
      }
    }
  }

  void droppedDownloadLeavesNoPartialFileAndKeepsTheOldOne() {
    const QString target = QDir(downloads()).filePath("keep.bin");
    // The folder may not exist yet when this test runs alone.
    QDir().mkpath(downloads());
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous installer");
    old.close();
    server_.routes["/latest.json"] = {200, manifest("1.0.4", server_.url("/keep.bin"))};
    // Announces 200000 bytes and breaks the connection off before they are all sent, so the
    // manager can tell that the file is incomplete.
    server_.routes["/keep.bin"] = {200, QByteArray(200000, 'x'), true, false, true};
    UpdateManager m;
    m.checkNow();
    QTRY_VERIFY(!m.busy());
    m.downloadNow();
    QTRY_VERIFY_WITH_TIMEOUT(!m.downloadBusy(), 10000);
    QVERIFY2(m.lastError().startsWith("Download failed: "), qPrintable(m.lastError()));
    QVERIFY(!m.downloaded());
    // Reopened to read what is on disk now: the old installer may be replaced only by a complete
    // download.
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("previous installer"));
    // Matches names that add a suffix to keep.bin, as QSaveFile does for its temporary file, but
    // not keep.bin itself. Hidden files are listed too, so a leftover can't go unseen.
    const QStringList leftovers = QDir(downloads()).entryList({"keep.bin.*"}, QDir::Files | QDir::Hidden);
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(", ")));
  }

  void fileNames_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("name");
    // A path that ends in a slash holds no file name, so one is made from the version, or from
    // "latest" when that is empty.
    QTest::newRow("slash end") << "https://h/dl/" << "1.0.4" << "Varnholt-Setup-1.0.4.exe";
    QTest::newRow("slash end without version") << "https://h/dl/" << "" << "Varnholt-Setup-latest.exe";
    QTest::newRow("plain") << "https://h/dl/Varnholt.AppImage" << "1.0.4" << "Varnholt.AppImage";
    // The name is taken after decoding: "..%2F..%2Fevil" becomes "../../evil", and only its last
    // part, "evil", is kept. Cutting before decoding would let the separators through into the
    // target path.
    QTest::newRow("encoded separators") << "https://h/dl/..%2F..%2Fevil" << "1.0.4" << "evil";
    // A backslash, ".." or a control character has the whole name replaced by the made-up one, not
    // repaired.
    QTest::newRow("backslash") << "https://h/dl/a%5Cb" << "1.0.4" << "Varnholt-Setup-1.0.4.exe";
    QTest::newRow("dot dot") << "https://h/dl/.." << "1.0.4" << "Varnholt-Setup-1.0.4.exe";
    QTest::newRow("control character") << "https://h/dl/a%0Ab" << "1.0.4" << "Varnholt-Setup-1.0.4.exe";
  }
  void fileNames() {
    QFETCH(QString, url);
    QFETCH(QString, version);
    QFETCH(QString, name);
    QCOMPARE(UpdateManager::downloadFileName(QUrl(url), version), name);
  }

  void updateNowDownloadsThenHandsOver() {
    server_.routes["/latest.json"] = {200, manifest("1.0.4", server_.url("/setup.bin"))};
    server_.routes["/setup.bin"] = {200, QByteArray(50000, 'y')};
    UpdateManager m;
    // init() cleared the cache, so this manager knows of no update and updateNow() must report
    // that instead of starting a check.
    m.updateNow();
    QCOMPARE(m.lastError(), QStringLiteral("No update is available."));
    m.checkNow();
    QTRY_VERIFY(!m.busy());
    // An update is known by now but not yet on disk, which is a different error from the one
    // above.
    m.installNow();
    QCOMPARE(m.lastError(), QStringLiteral("No downloaded update is ready to install."));
    m.updateNow();
    // One call both downloads and hands over, so the wait is for the opened URL and not for
    // downloadBusy().
    QTRY_COMPARE_WITH_TIMEOUT(catcher_.opened.size(), 1, 10000);
    // The hand-over opens the installer on disk with the desktop's handler, not the link again.
    QVERIFY(m.downloaded());
    QCOMPARE(catcher_.opened.first(), QUrl::fromLocalFile(m.downloadedFilePath()));
    QCOMPARE(m.downloadedFilePath(), QDir(downloads()).filePath("setup.bin"));
    // After the hand-over the file still counts as downloaded, but canInstall() is false.
    QVERIFY(!m.canInstall());
    m.updateNow();  // already downloaded: straight to the hand-over
    // Compared without a wait: with the file on disk, updateNow() hands it over before it returns.
    QCOMPARE(catcher_.opened.size(), 2);
  }
};

// Supplies main() with the application object that the event loop and the network need. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(UpdateManagerTest)
#include "update_manager_test.moc"
