// Text files for the interface, resource reads and the licences folder: the size limit at the
// byte, line ends, hostile paths (devices, FIFOs, directories) that must neither hang nor be
// replaced, and saves that leave the old file whole when they cannot finish.
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/app_controller.hpp"
#include "desktop/interface_files.hpp"
#include "tests/desktop/controller_fixtures.hpp"

namespace {

QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QString firstResource() {
  QDirIterator it(":/Varnholt", QDir::Files, QDirIterator::Subdirectories);
  return it.hasNext() ? it.next() : QString();
}

}  // namespace

constexpr qint64 kWrittenLimit = 4 << 20;

class InterfaceFilesTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  QString path(const QString& name) const { return dir_.filePath(name); }
  QUrl url(const QString& name) const { return QUrl::fromLocalFile(path(name)); }

 private slots:
  void readsUpToTheLimitExactly_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << qint64(0) << true << "";
    QTest::newRow("exactly 2 MiB") << qint64(2097152) << true << "";
    QTest::newRow("one byte more") << qint64(2097153) << false << "File is too large (2097153 bytes).";
    QTest::newRow("far more") << qint64(50000000) << false << "File is too large (50000000 bytes).";
    QTest::newRow("beyond 4 GiB") << (qint64(5) << 30) << false << "File is too large (5368709120 bytes).";
  }
  void readsUpToTheLimitExactly() {
    QFETCH(qint64, size);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    if (size > kWrittenLimit) {
      // Large sizes as a hole: the reader must refuse them by their size, not by reading.
      QFile f(path("sized.txt"));
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      QVERIFY(f.resize(size));
    } else {
      fixtures::writeFile(path("sized.txt"), QByteArray(size, 'x'));
    }
    AppController c;
    const QVariantMap r = c.readTextFile(url("sized.txt"));
    QCOMPARE(r.keys(), (QStringList{"error", "ok", "text"}));
    QCOMPARE(r.value("ok").toBool(), ok);
    QCOMPARE(r.value("error").toString(), error);
    QCOMPARE(r.value("text").toString().size(), ok ? size : 0);
  }

  void readDecodesAndDropsCarriageReturns_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF becomes LF") << QByteArray("AKs,AQs\r\nKK\r\n") << "AKs,AQs\nKK\n";
    QTest::newRow("LF stays") << QByteArray("a\nb") << "a\nb";
    QTest::newRow("UTF-8") << QByteArray("Dam\xc3\xa9 \xe2\x80\x94 AA") << QString::fromUtf8("Dam\u00e9 \u2014 AA");
    QTest::newRow("invalid UTF-8 becomes replacement characters")
        << QByteArray("a\xff" "b\xc3") << QString::fromUtf8("a\ufffd" "b\ufffd");
  }
  void readDecodesAndDropsCarriageReturns() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    fixtures::writeFile(path("t.txt"), bytes);
    const QVariantMap r = varnholt::readTextFile(url("t.txt"));
    QVERIFY(r.value("ok").toBool());
    QCOMPARE(r.value("text").toString(), text);
  }

  // The limit counts the file's bytes; dropped carriage returns do not make room for more.
  void limitIsOnBytesOnDisk() {
    QByteArray crlf;
    while (crlf.size() + 9 <= 2097152) crlf += "abcdefg\r\n";
    crlf += QByteArray(2097152 - crlf.size(), 'x');
    fixtures::writeFile(path("crlf.txt"), crlf);
    QVariantMap r = varnholt::readTextFile(url("crlf.txt"));
    QVERIFY(r.value("ok").toBool());
    QCOMPARE(r.value("text").toString().size(), crlf.size() - crlf.count('\r'));
    fixtures::writeFile(path("crlf.txt"), crlf + "\r");
    r = varnholt::readTextFile(url("crlf.txt"));
    QCOMPARE(r.value("error").toString(), QStringLiteral("File is too large (2097153 bytes)."));
  }

  void readRefusals_data() {
    QTest::addColumn<QUrl>("fileUrl");
    QTest::addColumn<QString>("error");
    QTest::newRow("no URL") << QUrl() << "Invalid file URL.";
    QTest::newRow("broken URL") << QUrl("http://[::1") << "Invalid file URL.";
    QTest::newRow("http") << QUrl("http://example.com/range.txt") << "Only local files are supported.";
    QTest::newRow("qrc") << QUrl("qrc:/Varnholt/qml/data/standard_ranges.json") << "Only local files are supported.";
    QTest::newRow("empty path") << QUrl("file:") << "Empty file path.";
    QTest::newRow("blank path") << QUrl("file:%20%20") << "Empty file path.";
    QTest::newRow("missing") << QUrl::fromLocalFile("/nonexistent/range.txt") << "File does not exist.";
  }
  void readRefusals() {
    QFETCH(QUrl, fileUrl);
    QFETCH(QString, error);
    const QVariantMap r = varnholt::readTextFile(fileUrl);
    QCOMPARE(r.value("ok").toBool(), false);
    QCOMPARE(r.value("error").toString(), error);
    QCOMPARE(r.value("text").toString(), QString());
  }

  // A device, a FIFO or a directory is no text file: refused at once, never read or waited on.
  void specialFilesAreRefusedWithoutHanging() {
    const QString fifo = path("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(QFile::link("/dev/zero", path("zero-link")));
    for (const QString& target : {QStringLiteral("/dev/zero"), path("zero-link"), fifo, dir_.path()}) {
      const auto r = fixtures::withoutHanging(fifo, [target] { return varnholt::readTextFile(QUrl::fromLocalFile(target)); });
      QVERIFY2(r.has_value(), qPrintable("read blocked on " + target));
      QCOMPARE(r->value("ok").toBool(), false);
      QVERIFY2(r->value("error").toString().startsWith("Failed to open file: "), qPrintable(r->value("error").toString()));
    }
    // Saving over them must not replace them (a save renames a finished temporary file).
    for (const QString& target : {fifo, dir_.path()}) {
      const auto r = fixtures::withoutHanging(fifo, [target] { return varnholt::saveTextFile(QUrl::fromLocalFile(target), "x"); });
      QVERIFY2(r.has_value(), qPrintable("save blocked on " + target));
      QCOMPARE(r->value("ok").toBool(), false);
      QVERIFY(r->value("error").toString().startsWith("Failed to open file: "));
    }
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile() && !QFileInfo(fifo).isDir());
  }

  void saveWritesUtf8AsGiven_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty text truncates") << "" << QByteArray();
    QTest::newRow("LF kept") << "a\nb\n" << QByteArray("a\nb\n");
    QTest::newRow("CR LF kept") << "a\r\nb" << QByteArray("a\r\nb");
    QTest::newRow("UTF-8 without BOM") << QString::fromUtf8("\u00e9\u2014") << QByteArray("\xc3\xa9\xe2\x80\x94");
  }
  void saveWritesUtf8AsGiven() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    fixtures::writeFile(path("out.json"), QByteArray(5000, 'o'));
    AppController c;
    const QVariantMap r = c.saveTextFile(url("out.json"), text);
    QCOMPARE(r, (QVariantMap{{"ok", true}, {"error", QString()}}));
    QCOMPARE(readBytes(path("out.json")), bytes);
    // Round trip through the reader.
    QCOMPARE(c.readTextFile(url("out.json")).value("text").toString(), QString(text).remove('\r'));
  }

  void saveRefusals_data() {
    QTest::addColumn<QUrl>("fileUrl");
    QTest::addColumn<QString>("error");
    QTest::newRow("no URL") << QUrl() << "Invalid/non-local file URL";
    QTest::newRow("http") << QUrl("http://example.com/x.json") << "Invalid/non-local file URL";
    QTest::newRow("empty path") << QUrl("file:") << "Empty file path";
  }
  void saveRefusals() {
    QFETCH(QUrl, fileUrl);
    QFETCH(QString, error);
    const QVariantMap r = varnholt::saveTextFile(fileUrl, "AA");
    QCOMPARE(r, (QVariantMap{{"ok", false}, {"error", error}}));
  }

  void saveIntoAMissingFolderCreatesNothing() {
    const QVariantMap r = varnholt::saveTextFile(url("missing/out.txt"), "AA");
    QCOMPARE(r.value("ok").toBool(), false);
    QVERIFY(r.value("error").toString().startsWith("Failed to open file: "));
    QVERIFY(!QFileInfo::exists(path("missing")));
  }

  // A write that fails half-way (here: the file size limit) must leave the old file as it was
  // and no temporary file behind.
  void failedSaveLeavesTheOldFileWhole() {
    QTemporaryDir folder;
    const QString target = folder.filePath("ranges.json");
    fixtures::writeFile(target, "old content");
    QVariantMap r;
    {
      fixtures::FileSizeLimit limit(4096);
      r = varnholt::saveTextFile(QUrl::fromLocalFile(target), QString(100000, 'n'));
    }
    QCOMPARE(r.value("ok").toBool(), false);
    QVERIFY2(r.value("error").toString().startsWith("Failed to save file: "), qPrintable(r.value("error").toString()));
    QCOMPARE(readBytes(target), QByteArray("old content"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ranges.json"});
  }

  void readTextResourcePaths_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("warning");  // empty: read, no warning
    const QString res = firstResource();
    if (res.isEmpty()) QSKIP("no resource compiled into the test");
    const QString rest = res.mid(2);  // without ":/"
    QTest::newRow("path form") << res << "";
    QTest::newRow("qrc URL with blanks") << "  qrc:/" + rest + " \n" << "";
    QTest::newRow("absolute path taken as resource") << "/" + rest << "";
    QTest::newRow("prefix in capitals") << "QRC:/" + rest
                                        << "readTextResource: not a Qt resource path: \"QRC:/" + rest + "\"";
    QTest::newRow("relative") << "qml/data/x.json" << "readTextResource: not a Qt resource path: \"qml/data/x.json\"";
    QTest::newRow("empty") << "" << "readTextResource: not a Qt resource path: \"\"";
    QTest::newRow("argument quoted untrimmed") << " rel " << "readTextResource: not a Qt resource path: \" rel \"";
    QTest::newRow("missing, normalised path in the warning")
        << " qrc:/Varnholt/nope.json" << "readTextResource: failed to open: \":/Varnholt/nope.json\"";
    QTest::newRow("missing absolute") << "/nope.json" << "readTextResource: failed to open: \":/nope.json\"";
  }
  void readTextResourcePaths() {
    QFETCH(QString, argument);
    QFETCH(QString, warning);
    AppController c;
    if (!warning.isEmpty()) {
      QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
      QCOMPARE(c.readTextResource(argument), QString());
      return;
    }
    QTest::failOnWarning(QRegularExpression(".*"));
    QFile f(firstResource());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString expected = QString::fromUtf8(f.readAll());
    QVERIFY(!expected.isEmpty());
    QCOMPARE(c.readTextResource(argument), expected);
  }

  void licensesFolderOrder() {
    QTemporaryDir root;
    QDir base(root.path());
    QVERIFY(base.mkpath("bin"));
    const QString app = base.filePath("bin");
    const QString linux_form = QDir::cleanPath(base.filePath("share/varnholt/licenses"));
    const QString beside = QDir(app).filePath("licenses");
    const QString bundle = QDir::cleanPath(base.filePath("Resources/licenses"));
    QCOMPARE(varnholt::licensesFolder(app), bundle);  // none exists: the bundle form
    QVERIFY(base.mkpath("Resources/licenses"));
    QCOMPARE(varnholt::licensesFolder(app), bundle);
    QVERIFY(QDir(app).mkpath("licenses"));
    QCOMPARE(varnholt::licensesFolder(app), beside);
    QVERIFY(base.mkpath("share/varnholt/licenses"));
    QCOMPARE(varnholt::licensesFolder(app), linux_form);
    // A file of that name is not a folder.
    QVERIFY(QDir(linux_form).removeRecursively());
    fixtures::writeFile(linux_form, "not a folder");
    QCOMPARE(varnholt::licensesFolder(app), beside);
  }

  void appDirAndTbb() {
    AppController c;
    QCOMPARE(c.appDir(), QCoreApplication::applicationDirPath());
    QCOMPARE(c.property("useTbb").toBool(), false);
  }
};

QTEST_GUILESS_MAIN(InterfaceFilesTest)
#include "interface_files_test.moc"
