// Text files for the interface, resource reads and the licences folder: the size limit at the
// byte, line ends and byte-order marks, files that are not text, hostile paths (devices, FIFOs,
// directories) that must neither hang nor be replaced, saves that leave the old file whole when
// they cannot finish, and the reasons as the user reads them.
#include <QQmlEngine>
#include <QtTest>
#include <iconv.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/app_controller.hpp"
#include "desktop/engine_reason.hpp"
#include "desktop/interface_files.hpp"
#include "desktop/language_manager.hpp"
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

QByteArray utf16(const QString& text, QStringConverter::Encoding encoding) {
  return QStringEncoder(encoding, QStringConverter::Flag::WriteBom).encode(text);
}

// The C library's own reading of one byte in an encoding it knows by name; nothing when it has no
// character for the byte.
std::optional<QString> systemDecoded(const char* encoding, unsigned char byte) {
  const iconv_t cd = ::iconv_open("UTF-8", encoding);
  if (cd == iconv_t(-1)) return std::nullopt;
  char in[1] = {char(byte)};
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  size_t inLeft = 1, outLeft = sizeof out;
  const bool read = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && inLeft == 0;
  ::iconv_close(cd);
  if (!read) return std::nullopt;
  return QString::fromUtf8(out, outPtr - out);
}

// Root may write any file: a read-only one is refused only to an ordinary user, which a test run
// as root becomes for the while (its saved identity lets it return).
class OrdinaryUser {
 public:
  OrdinaryUser() : switched_(::geteuid() == 0 && ::setresuid(65534, 65534, 0) == 0) {}
  ~OrdinaryUser() {
    if (switched_ && ::setresuid(0, 0, 0) != 0) qFatal("could not return to root");
  }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

 private:
  bool switched_;
};

constexpr const char* kNotText = "The file is not text.";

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
    QTest::newRow("one byte more") << qint64(2097153) << false
                                   << "File is too large (2097153 bytes; the limit is 2097152 bytes).";
    QTest::newRow("far more") << qint64(50000000) << false
                              << "File is too large (50000000 bytes; the limit is 2097152 bytes).";
    QTest::newRow("beyond 4 GiB") << (qint64(5) << 30) << false
                                  << "File is too large (5368709120 bytes; the limit is 2097152 bytes).";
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
    QCOMPARE(r.keys(), (ok ? QStringList{"error", "ok", "text"} : QStringList{"error", "ok", "reason", "text"}));
    QCOMPARE(r.value("ok").toBool(), ok);
    QCOMPARE(r.value("error").toString(), error);
    QCOMPARE(r.value("text").toString().size(), ok ? size : 0);
  }

  void readDecodesAndEndsLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF becomes LF") << QByteArray("AKs,AQs\r\nKK\r\n") << "AKs,AQs\nKK\n";
    QTest::newRow("LF stays") << QByteArray("a\nb") << "a\nb";
    // Old Mac files end their lines with a CR alone.
    QTest::newRow("CR alone ends a line") << QByteArray("AA\rKK\rQQ:0.5") << "AA\nKK\nQQ:0.5";
    QTest::newRow("CR before CR LF: two line ends") << QByteArray("AA\r\r\nKK\n\rQQ") << "AA\n\nKK\n\nQQ";
    QTest::newRow("UTF-16 with CR alone") << utf16("AA\rKK", QStringConverter::Utf16BE) << "AA\nKK";
    QTest::newRow("tab and form feed are text") << QByteArray("AA\tKK\fQQ") << "AA\tKK\fQQ";
    QTest::newRow("UTF-8") << QByteArray("Dam\xc3\xa9 \xe2\x80\x94 AA") << QString::fromUtf8("Dam\u00e9 \u2014 AA");
    // The mark says how to decode and is no part of the text.
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xef\xbb\xbf" "AKs,\xc3\xa9\r\nKK") << QString::fromUtf8("AKs,\u00e9\nKK");
    QTest::newRow("only a UTF-8 byte-order mark") << QByteArray("\xef\xbb\xbf") << "";
    QTest::newRow("UTF-16 LE with a byte-order mark")
        << utf16(QString::fromUtf8("AKs,QQ\r\n22+ \u2014 \u00e9"), QStringConverter::Utf16LE) << QString::fromUtf8("AKs,QQ\n22+ \u2014 \u00e9");
    QTest::newRow("UTF-16 BE with a byte-order mark") << utf16("AA,KK\r\n", QStringConverter::Utf16BE) << "AA,KK\n";
    // A byte 0x0D inside a character is no carriage return.
    QTest::newRow("UTF-16 character holding a 0x0D byte") << utf16(QString::fromUtf8("AA \u0d41"), QStringConverter::Utf16LE)
                                                          << QString::fromUtf8("AA \u0d41");
    QTest::newRow("UTF-16 with a character outside the basic plane")
        << utf16(QString::fromUtf8("KK \U0001F0A1"), QStringConverter::Utf16BE) << QString::fromUtf8("KK \U0001F0A1");
    QTest::newRow("UTF-32 LE with a byte-order mark")
        << QByteArray("\xff\xfe\0\0" "A\0\0\0" "K\0\0\0" "\xa1\xf0\x01\0", 16) << QString::fromUtf8("AK\U0001F0A1");
    QTest::newRow("UTF-32 BE with a byte-order mark") << QByteArray("\0\0\xfe\xff" "\0\0\0Q" "\0\0\0\r" "\0\0\0\n", 16)
                                                      << "Q\n";

    // Not UTF-8: an editor's "ANSI", read as Windows-1252 (Latin-1 but for 0x80-0x9F).
    QTest::newRow("Latin-1 range file") << QByteArray("AA,KK,QQ:0.5,AKs,AQo:0.75\r\n# Ranges f\xfcr BTN\r\n")
                                        << QString::fromUtf8("AA,KK,QQ:0.5,AKs,AQo:0.75\n# Ranges f\u00fcr BTN\n");
    QTest::newRow("en dash") << QByteArray("AA, A5s\x96" "A2s") << QString::fromUtf8("AA, A5s\u2013A2s");
    QTest::newRow("curly quotes") << QByteArray("\x93" "AA\x94, \x91KK\x92") << QString::fromUtf8("\u201cAA\u201d, \u2018KK\u2019");
    QTest::newRow("no-break space") << QByteArray("AA,\xa0KK") << QString::fromUtf8("AA,\u00a0KK");
    QTest::newRow("euro sign and ellipsis") << QByteArray("\x80 AA\x85") << QString::fromUtf8("\u20ac AA\u2026");
    QTest::newRow("a byte that is never UTF-8") << QByteArray("AA,KK\xff") << QString::fromUtf8("AA,KK\u00ff");
    QTest::newRow("a Latin-1 letter") << QByteArray("Dam\xe9 AKs") << QString::fromUtf8("Dam\u00e9 AKs");
    QTest::newRow("a UTF-8 sequence cut at the end") << QByteArray("AA,KK\xc3") << QString::fromUtf8("AA,KK\u00c3");
    QTest::newRow("an encoded surrogate") << QByteArray("AA\xed\xa0\x80") << QString::fromUtf8("AA\u00ed\u00a0\u20ac");
    // One encoding for the whole file: UTF-8 beside a byte that is not is not read half each way.
    QTest::newRow("UTF-8 beside a Latin-1 byte") << QByteArray("\xc3\xa9 \xe9") << QString::fromUtf8("\u00c3\u00a9 \u00e9");
    // A UTF-8 file an "ANSI" line was added to: the mark is still no part of the text.
    QTest::newRow("UTF-8 byte-order mark before a Latin-1 letter") << QByteArray("\xef\xbb\xbf" "f\xfcr AA")
                                                                   << QString::fromUtf8("f\u00fcr AA");
    // Windows-1252 has no character for it; Latin-1's keeps the file readable.
    QTest::newRow("an undefined Windows-1252 byte") << QByteArray("AA \x8f\x81") << QString::fromUtf8("AA \u008f\u0081");
  }
  void readDecodesAndEndsLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    fixtures::writeFile(path("t.txt"), bytes);
    const QVariantMap r = varnholt::readTextFile(url("t.txt"));
    QVERIFY(r.value("ok").toBool());
    QCOMPARE(r.value("text").toString(), text);
  }

  // Every byte of a file that is not UTF-8 as the C library's Windows-1252 reads it; the five it
  // has no character for as Latin-1 reads them.
  void eightBitFilesReadAsWindows1252() {
    QByteArray bytes;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
      if (byte != 0x7F) bytes.append(char(byte));
    }
    fixtures::writeFile(path("ansi.txt"), bytes);
    const QVariantMap r = varnholt::readTextFile(url("ansi.txt"));
    QVERIFY(r.value("ok").toBool());
    const QString text = r.value("text").toString();
    QCOMPARE(text.size(), bytes.size());
    QList<int> undefined;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      const std::optional<QString> expected = systemDecoded("WINDOWS-1252", byte);
      if (!expected) undefined.append(byte);
      QVERIFY2(text.mid(i, 1) == expected.value_or(QString(QChar(char16_t(byte)))),
               qPrintable(QStringLiteral("byte 0x%1").arg(byte, 2, 16)));
    }
    QCOMPARE(undefined, (QList<int>{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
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
    QCOMPARE(r.value("error").toString(), QStringLiteral("File is too large (2097153 bytes; the limit is 2097152 bytes)."));
  }

  // A file that is not text is refused as such and gives no text at all: a binary file read as
  // replacement characters would be offered to the range import as a list of "hands".
  void notTextIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray binary(4096, Qt::Uninitialized);
    QRandomGenerator noise(7);
    for (char& byte : binary) byte = char(noise.bounded(256));
    QTest::newRow("random bytes") << binary;
    QTest::newRow("a PNG header") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("a NUL byte") << QByteArray("AA,KK\0QQ", 8);
    QTest::newRow("a NUL byte in a Latin-1 file") << QByteArray("f\xfcr\0AA", 6);
    QTest::newRow("an escape code") << QByteArray("AA,\x1b[1mKK");
    QTest::newRow("a delete byte") << QByteArray("AA,KK\x7f");
    QTest::newRow("a vertical tab") << QByteArray("AA\vKK");
    QTest::newRow("UTF-16 without a byte-order mark") << utf16("AA,KK", QStringConverter::Utf16LE).mid(2);
    QTest::newRow("UTF-16 with a lone surrogate") << QByteArray("\xff\xfe" "A\0" "\x00\xd8" "A\0", 8);
    QTest::newRow("UTF-16 with a surrogate pair reversed") << QByteArray("\xfe\xff" "\xdc\x00" "\xd8\x3c", 6);
    QTest::newRow("UTF-16 with an odd number of bytes") << QByteArray("\xff\xfe" "A\0" "K\0" "K", 7);
    QTest::newRow("UTF-16 with a control character") << utf16("AA\x1bKK", QStringConverter::Utf16LE);
    // Its mark reads as UTF-32 LE; the letters after it are no UTF-32 at all.
    QTest::newRow("UTF-32 LE mark before UTF-16 letters") << QByteArray("\xff\xfe\0\0" "A\0K\0", 8);
    QTest::newRow("UTF-32 with a code point past U+10FFFF") << QByteArray("\0\0\xfe\xff" "\0\x11\0\0", 8);
    QTest::newRow("UTF-32 with a surrogate code point") << QByteArray("\xff\xfe\0\0" "\0\xd8\0\0", 8);
    QTest::newRow("UTF-32 with a partial code unit") << QByteArray("\xff\xfe\0\0" "A\0\0\0" "K\0", 10);
    QTest::newRow("UTF-8 byte-order mark before a NUL") << QByteArray("\xef\xbb\xbf" "AA\0", 6);
  }
  void notTextIsRefused() {
    QFETCH(QByteArray, bytes);
    fixtures::writeFile(path("binary.txt"), bytes);
    const QVariantMap r = varnholt::readTextFile(url("binary.txt"));
    QCOMPARE(r.value("ok").toBool(), false);
    QCOMPARE(r.value("error").toString(), QString::fromLatin1(kNotText));
    QCOMPARE(r.value("reason").toMap(), (QVariantMap{{"text", kNotText}, {"args", QVariantList()}}));
    QCOMPARE(r.value("text").toString(), QString());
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
    QCOMPARE(r.value("reason").toMap(), (QVariantMap{{"text", error}, {"args", QVariantList()}}));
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

  // A refused file read and written as the user reads it, through the German catalogue: the
  // application's own words translated, the size with its limit in German figures; the old file
  // stays whole.
  void fileReasonsInTheUsersLanguage_data() {
    QTest::addColumn<QString>("operation");  // "read", "save text" or "save project"
    QTest::addColumn<QString>("target");     // "missing", "large", "binary", "folder" or "read-only"
    QTest::addColumn<QString>("shown");
    const QString cannotOpen = QStringLiteral("Datei konnte nicht geöffnet werden: ");
    QTest::newRow("read a missing file") << "read" << "missing" << "Die Datei existiert nicht.";
    QTest::newRow("read 3 MB") << "read" << "large"
                               << "Die Datei ist zu groß (3.000.000 Bytes; erlaubt sind höchstens 2.097.152 Bytes).";
    QTest::newRow("read a binary file") << "read" << "binary"
                                        << "Die Datei ist kein Text.";
    QTest::newRow("read a folder") << "read" << "folder" << cannotOpen + "keine reguläre Datei";
    QTest::newRow("save text over a read-only file") << "save text" << "read-only"
                                                     << cannotOpen + "die vorhandene Datei ist schreibgeschützt";
    QTest::newRow("save text over a folder") << "save text" << "folder" << cannotOpen + "keine reguläre Datei";
    QTest::newRow("save a project over a read-only file") << "save project" << "read-only"
                                                          << cannotOpen + "die vorhandene Datei ist schreibgeschützt";
    QTest::newRow("save a project over a folder") << "save project" << "folder" << cannotOpen + "keine reguläre Datei";
  }
  void fileReasonsInTheUsersLanguage() {
    QFETCH(QString, operation);
    QFETCH(QString, target);
    QFETCH(QString, shown);
    // Open to every user, where the ordinary user can reach it.
    QTemporaryDir folder(::geteuid() == 0 ? QStringLiteral("/tmp/file-reasons-XXXXXX") : QString());
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                     QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString file = folder.filePath(target == "folder" ? "inside" : "spot.txt");
    if (target == "large") {
      QFile sized(file);
      QVERIFY(sized.open(QIODevice::WriteOnly));
      QVERIFY(sized.resize(3000000));
    } else if (target == "binary") {
      fixtures::writeFile(file, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    } else if (target == "folder") {
      QVERIFY(QDir(folder.path()).mkdir("inside"));
    } else if (target == "read-only") {
      fixtures::writeFile(file, "old");
      QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    AppController c;
    QQmlEngine engine;
    LanguageManager languages(&engine);
    languages.applyLanguage("de", false);
    QString got;
    {
      OrdinaryUser user;
      if (operation == "read") {
        got = varnholt::translatedReason(c.readTextFile(QUrl::fromLocalFile(file)).value("reason").toMap());
      } else if (operation == "save text") {
        got = c.saveTextFile(QUrl::fromLocalFile(file), "AA").value("error").toString();
      } else {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^saveProject: failed to open:"));
        QVERIFY(!c.saveProject(QUrl::fromLocalFile(file), QVariantMap{{"boardText", "Ks9h4c7d2s"}}));
        got = c.lastProjectSaveError();
      }
    }
    languages.applyLanguage("system", false);
    QCOMPARE(got, shown);
    if (target == "read-only") QCOMPARE(readBytes(file), QByteArray("old"));
    if (target == "folder") QVERIFY(QFileInfo(file).isDir());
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
