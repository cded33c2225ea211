// The settings store's writes as the file system meets them: this process's settings objects
// reading each write at once however coarse the file times, a write the disk takes only part of,
// what an interrupted write left beside the file, links to the file, a file the user may not
// write, a file Qt reads with a format error, and another window's write lock, alive or left by a
// crash.
#include <QtTest>
#include <grp.h>
#include <sys/mount.h>
#include <unistd.h>

#include "desktop/settings_store.hpp"
#include "tests/desktop/controller_fixtures.hpp"
#include "tests/desktop/lock_files.hpp"
#include "tests/desktop/settings_sandbox.hpp"

namespace {

using varnholt::SettingsWrite;

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Values a user's settings hold beside the one a test writes; over 4 KB, as a used store is.
QVariantMap aUsersValues() {
  QVariantMap values{{QStringLiteral("ui/language"), QStringLiteral("de")},
                     {QStringLiteral("ui/darkMode"), false},
                     {QStringLiteral("ui/accentHex"), QStringLiteral("#F0883E")}};
  for (int i = 0; i < 60; ++i)
    values.insert(QStringLiteral("settings_profiles/profile%1").arg(i, 2, 10, QLatin1Char('0')),
                  QStringLiteral("{\"name\":\"Profile %1\",\"stack\":100,\"pot\":6.5,\"rake\":0.05}").arg(i));
  return values;
}

// The names in `folder` but the settings file's own.
bool writeWhole(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

QStringList besides(const QString& file) {
  QStringList names = QFileInfo(file).absoluteDir().entryList(QDir::Files | QDir::Hidden | QDir::System);
  names.removeAll(QFileInfo(file).fileName());
  return names;
}

const char kWriteAsArgument[] = "--write-as-nobody";
// A process of this program that only waits for its input to end: another live window.
const char kWaitArgument[] = "--wait";

// A tmpfs of its own, mounted while it lives (as root only; `mounted` says), with `options`;
// none for null options.
struct Tmpfs {
  QTemporaryDir dir;
  bool mounted = false;
  explicit Tmpfs(const char* options) {
    mounted = options && ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, options) == 0;
  }
  ~Tmpfs() {
    if (mounted) ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
  }
};

// A FAT file system through FUSE's fusefat (as a USB stick's is), mounted while it lives; it keeps
// times to 2 s and ignores a change of the modification time alone. `mounted` says whether
// fusefat, mkfs.vfat and /dev/fuse were there to mount it.
struct FuseFat {
  QTemporaryDir dir;
  QString image = dir.filePath(QStringLiteral("fat.img"));
  QString root = dir.filePath(QStringLiteral("mounted"));
  bool mounted = false;
  FuseFat() {
    QFile made(image);
    if (!made.open(QIODevice::WriteOnly) || !made.resize(8 << 20) || !QDir().mkpath(root)) return;
    made.close();
    mounted = QProcess::execute(QStringLiteral("mkfs.vfat"), {QStringLiteral("-n"), QStringLiteral("STICK"), image}) == 0 &&
              QProcess::execute(QStringLiteral("fusefat"), {QStringLiteral("-o"), QStringLiteral("rw+"), image, root}) == 0;
  }
  ~FuseFat() {
    if (mounted) ::umount2(QFile::encodeName(root).constData(), MNT_DETACH);
  }
};

}  // namespace

class SettingsStoreTest : public QObject {
  Q_OBJECT
  QTemporaryDir settings_dir_;

  static QString file() { return QSettings().fileName(); }

  static void startFrom(const QVariantMap& values) {
    QSettings().clear();
    QSettings().sync();
    QCOMPARE(varnholt::writeSettings(values), SettingsWrite::Written);
  }

 private slots:
  void initTestCase() {
    QVERIFY(settings_dir_.isValid());
    fixtures::isolateSettings("SettingsStoreTest", settings_dir_.path());
  }

  // Writes of equal size one after another, faster than file systems stamp file times (a tmpfs
  // once per clock tick; FAT and some network homes once per second or two): each is read at once
  // by a settings object that has lived since before the first, and by a new one.
  void everyWriteIsReadAtOnce_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("writes");
    QTest::newRow("settings folder") << QStringLiteral("folder") << 300;
    QTest::newRow("tmpfs") << QStringLiteral("tmpfs") << 300;
    // Each write there takes tens of milliseconds: fewer, all within a few 2 s ticks still.
    QTest::newRow("FAT through FUSE") << QStringLiteral("fat") << 60;
  }

  void everyWriteIsReadAtOnce() {
    QFETCH(QString, where);
    QFETCH(int, writes);
    const Tmpfs tmpfs(where == QLatin1String("tmpfs") ? "size=1m" : nullptr);
    if (where == QLatin1String("tmpfs") && !tmpfs.mounted) QSKIP("mounting a tmpfs needs root");
    std::unique_ptr<FuseFat> fat;
    if (where == QLatin1String("fat")) {
      fat = std::make_unique<FuseFat>();
      if (!fat->mounted) QSKIP("no fusefat, mkfs.vfat or /dev/fuse here");
    }
    const QString store = where == QLatin1String("tmpfs") ? tmpfs.dir.filePath(QStringLiteral("settings.conf"))
                          : fat                           ? QDir(fat->root).filePath(QStringLiteral("settings.conf"))
                                                          : file();
    startFrom({});
    QCOMPARE(varnholt::writeSettings(aUsersValues(), store), SettingsWrite::Written);
    const QSettings long_lived(store, QSettings::IniFormat);
    QStringList behind;
    for (int i = 100; i < 100 + writes; ++i) {
      QCOMPARE(varnholt::writeSettings({{QStringLiteral("playVsSolution/total/hands"), i}}, store), SettingsWrite::Written);
      const int read = long_lived.value(QStringLiteral("playVsSolution/total/hands")).toInt();
      const int fresh = QSettings(store, QSettings::IniFormat).value(QStringLiteral("playVsSolution/total/hands")).toInt();
      if (read != i || fresh != i) behind << QStringLiteral("%1 read as %2/%3").arg(i).arg(read).arg(fresh);
    }
    QVERIFY2(behind.isEmpty(), qPrintable(QStringLiteral("%1 behind: ").arg(behind.size()) +
                                          behind.mid(0, 5).join(QStringLiteral(", "))));
  }

  // A write the disk takes only part of is refused, and the file keeps every value it held; a
  // write in the file's place would leave it cut.
  void writeCutShortIsRefused_data() {
    QTest::addColumn<QString>("limit");
    QTest::newRow("file size limit") << QStringLiteral("size limit");
    // The file cut two bytes short: every key is there, the last value lacks its end.
    QTest::newRow("file size limit inside the last value") << QStringLiteral("last value");
    QTest::newRow("full file system") << QStringLiteral("full tmpfs");
  }

  void writeCutShortIsRefused() {
    QFETCH(QString, limit);
    QString store = file();
    const Tmpfs tmpfs(limit == QLatin1String("full tmpfs") ? "size=64k" : nullptr);
    if (limit == QLatin1String("full tmpfs")) {
      if (!tmpfs.mounted) QSKIP("mounting a tmpfs needs root");
      store = tmpfs.dir.filePath(QStringLiteral("settings.conf"));
    } else {
      startFrom({});
    }
    QCOMPARE(varnholt::writeSettings(aUsersValues(), store), SettingsWrite::Written);
    const QByteArray before = bytesOf(store);
    QVERIFY(before.size() > 4000);
    // Enough to need more of the disk than the file holds now.
    const QVariantMap grown{{QStringLiteral("ranges/oopCustomRangesJson"), QString(5000, QLatin1Char('K'))}};

    SettingsWrite written;
    if (limit == QLatin1String("full tmpfs")) {
      QFile filler(tmpfs.dir.filePath(QStringLiteral("filler")));
      QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      const QByteArray page(4096, 'x');
      while (filler.write(page) == page.size()) {
      }
      filler.close();
      written = varnholt::writeSettings(grown, store);
      QVERIFY(QFile::remove(filler.fileName()));
    } else if (limit == QLatin1String("last value")) {
      // The whole write is what Qt makes of the file with the value set.
      QTemporaryDir scratch;
      const QString whole = scratch.filePath(QStringLiteral("whole.conf"));
      QVERIFY(writeWhole(whole, before));
      {
        QSettings rewritten(whole, QSettings::IniFormat);
        rewritten.setValue(QStringLiteral("ranges/oopCustomRangesJson"), grown.first());
      }
      const QByteArray expected = bytesOf(whole);
      QVERIFY(expected.endsWith("language=de\n"));
      const fixtures::FileSizeLimit size_limit(rlim_t(expected.size()) - 2);
      written = varnholt::writeSettings(grown, store);
    } else {
      const fixtures::FileSizeLimit size_limit(rlim_t(before.size()) + 512);
      written = varnholt::writeSettings(grown, store);
    }
    QCOMPARE(written, SettingsWrite::Refused);
    QCOMPARE(bytesOf(store), before);
    const QSettings read(store, QSettings::IniFormat);
    QCOMPARE(read.value(QStringLiteral("ui/language")).toString(), QStringLiteral("de"));
    QVERIFY(!read.contains(QStringLiteral("ranges/oopCustomRangesJson")));
    QCOMPARE(besides(store), QStringList());
    // With room again the same write is stored.
    QCOMPARE(varnholt::writeSettings(grown, store), SettingsWrite::Written);
    QCOMPARE(QSettings(store, QSettings::IniFormat).value(QStringLiteral("ranges/oopCustomRangesJson")).toString().size(), 5000);
  }

  // A write cut off before its rename leaves its copy, the copy's lock and Qt's temporary beside
  // the file; the next write removes them, and nothing else.
  void leftoversOfAnInterruptedWriteGo() {
    startFrom(aUsersValues());
    const QStringList left{QFileInfo(file()).fileName() + ".staged-Ab12Cd", QFileInfo(file()).fileName() + ".staged-Ab12Cd.lock",
                           QFileInfo(file()).fileName() + ".staged-Ab12Cd.Xy98Zw"};
    const QStringList users{QFileInfo(file()).fileName() + ".backup", QStringLiteral("notes.txt")};
    for (const QString& name : left + users) {
      QFile made(QFileInfo(file()).absoluteDir().filePath(name));
      QVERIFY(made.open(QIODevice::WriteOnly));
      made.write("[General]\nx=1\n");
    }
    QCOMPARE(varnholt::writeSettings({{QStringLiteral("ui/darkMode"), true}}), SettingsWrite::Written);
    QStringList kept = besides(file());
    kept.sort();
    QCOMPARE(kept, users);
    for (const QString& name : users) QVERIFY(QFile::remove(QFileInfo(file()).absoluteDir().filePath(name)));
  }

  // A settings file reached through links, however many (as dotfile managers chain them): the file
  // they name is written and every link stays a link.
  void linkedFileIsWrittenThrough_data() {
    QTest::addColumn<int>("links");
    QTest::newRow("one link") << 1;
    QTest::newRow("a chain of two links") << 2;
    QTest::newRow("a chain of three links") << 3;
  }

  void linkedFileIsWrittenThrough() {
    QFETCH(int, links);
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("dotfiles/real.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(real).absolutePath()));
    QCOMPARE(varnholt::writeSettings(aUsersValues(), real), SettingsWrite::Written);
    QString named = real;
    for (int i = 0; i < links; ++i) {
      const QString link = dir.filePath(QStringLiteral("link%1.conf").arg(i));
      // Relative targets, as links are usually made.
      QVERIFY(QFile::link(QFileInfo(named).fileName() == QFileInfo(real).fileName() ? QStringLiteral("dotfiles/real.conf")
                                                                                     : QFileInfo(named).fileName(),
                          link));
      named = link;
    }
    QCOMPARE(varnholt::writeSettings({{QStringLiteral("ui/language"), QStringLiteral("pl")}}, named), SettingsWrite::Written);
    QCOMPARE(QSettings(real, QSettings::IniFormat).value(QStringLiteral("ui/language")).toString(), QStringLiteral("pl"));
    QCOMPARE(QSettings(named, QSettings::IniFormat).value(QStringLiteral("ui/language")).toString(), QStringLiteral("pl"));
    QCOMPARE(QSettings(real, QSettings::IniFormat).value(QStringLiteral("ui/accentHex")).toString(), QStringLiteral("#F0883E"));
    for (int i = 0; i < links; ++i) QVERIFY(QFileInfo(dir.filePath(QStringLiteral("link%1.conf").arg(i))).isSymLink());
    QCOMPARE(besides(real), QStringList());
  }

  // A settings file of another user (made under sudo: root's, 0644) in a folder the user may
  // write: refused as Qt's own write refuses it, the file and its owner as they were. Run as
  // `nobody` when the test runs as root, whose file modes stop nothing.
  void fileTheUserMayNotWriteIsRefused() {
    QTemporaryDir dir;
    const QString store = dir.filePath(QStringLiteral("settings.conf"));
    QCOMPARE(varnholt::writeSettings(aUsersValues(), store), SettingsWrite::Written);
    QVERIFY(QFile::setPermissions(store, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ReadOther));
    const QByteArray before = bytesOf(store);
    const QFileInfo owner_before(store);
    int answer = -1;
    if (::geteuid() == 0) {
      QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
      QProcess child;
      child.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(90);
      });
      child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kWriteAsArgument), store});
      QVERIFY(child.waitForFinished(30000));
      answer = child.exitCode();
      if (answer == 90) QSKIP("cannot run as nobody here");
    } else {
      QVERIFY(QFile::setPermissions(store, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
      answer = int(varnholt::writeSettings({{QStringLiteral("ui/language"), QStringLiteral("ru")}}, store));
    }
    QCOMPARE(SettingsWrite(answer), SettingsWrite::Refused);
    QCOMPARE(bytesOf(store), before);
    QCOMPARE(QFileInfo(store).ownerId(), owner_before.ownerId());
  }

  // The file's write lock as another window holds it, or as a crash left it (aged past 30 s, or
  // fresh). A holder alive on this host keeps it however long it hangs: the write gives up after
  // its bounded wait, says it was busy (not that the file cannot be written), and leaves the file
  // and another window's copy in progress alone. A holder that cannot be confirmed alive (an empty
  // lock, another host's) loses it once older than 30 s; one naming this process, which does not
  // hold it (a crashed window's id reused), at once.
  void writeLockIsTakenOnlyFromAHolderThatMayBeGone_data() {
    QTest::addColumn<int>("holder");
    QTest::addColumn<bool>("this_process");
    QTest::addColumn<int>("age_s");
    QTest::addColumn<bool>("taken");
    using fixtures::LockHolder;
    QTest::newRow("live window") << int(LockHolder::Process) << false << 0 << false;
    QTest::newRow("live window, 90 s old") << int(LockHolder::Process) << false << 90 << false;
    QTest::newRow("empty lock") << int(LockHolder::Empty) << false << 0 << false;
    QTest::newRow("empty lock, 2 h old") << int(LockHolder::Empty) << false << 7200 << true;
    QTest::newRow("another host's lock") << int(LockHolder::OtherHost) << false << 0 << false;
    QTest::newRow("another host's lock, 2 h old") << int(LockHolder::OtherHost) << false << 7200 << true;
    QTest::newRow("this process's id") << int(LockHolder::Process) << true << 0 << true;
    QTest::newRow("this process's id, 2 h old") << int(LockHolder::Process) << true << 7200 << true;
  }

  void writeLockIsTakenOnlyFromAHolderThatMayBeGone() {
    QFETCH(int, holder);
    QFETCH(bool, this_process);
    QFETCH(int, age_s);
    QFETCH(bool, taken);
    startFrom(aUsersValues());
    QProcess live_window;
    live_window.start(QCoreApplication::applicationFilePath(), {QLatin1String(kWaitArgument)});
    QVERIFY(live_window.waitForStarted());
    const qint64 pid = this_process ? QCoreApplication::applicationPid() : live_window.processId();
    const QString lock_name = file() + QStringLiteral(".lock");
    const QString in_flight = file() + QStringLiteral(".staged-Live01");
    QFile copy(in_flight);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.close();
    QVERIFY(fixtures::writeLock(lock_name, fixtures::LockHolder(holder), pid, age_s));
    const QByteArray before = bytesOf(file());
    QElapsedTimer clock;
    clock.start();
    const SettingsWrite written = varnholt::writeSettings({{QStringLiteral("ui/language"), QStringLiteral("fr")}});
    const qint64 waited = clock.elapsed();
    const bool lock_left = QFileInfo::exists(lock_name);
    QFile::remove(lock_name);
    live_window.closeWriteChannel();
    QVERIFY(live_window.waitForFinished(10000));
    qInfo() << "write beside the lock answered after" << waited << "ms";
    if (taken) {
      QCOMPARE(written, SettingsWrite::Written);
      QVERIFY2(waited < varnholt::kSettingsWriteWaitMs / 2, qPrintable(QString::number(waited)));
      QVERIFY(!lock_left);
      QCOMPARE(QSettings().value(QStringLiteral("ui/language")).toString(), QStringLiteral("fr"));
      QVERIFY(!QFileInfo::exists(in_flight));
      return;
    }
    QCOMPARE(written, SettingsWrite::Busy);
    QVERIFY2(waited >= varnholt::kSettingsWriteWaitMs / 2 && waited < 2 * varnholt::kSettingsWriteWaitMs,
             qPrintable(QString::number(waited)));
    QVERIFY(lock_left);
    QCOMPARE(bytesOf(file()), before);
    QVERIFY(QFileInfo::exists(in_flight));
    QCOMPARE(QSettings().value(QStringLiteral("ui/language")).toString(), QStringLiteral("de"));
    // Once the lock is free the write goes through, and takes the leftover with it.
    QCOMPARE(varnholt::writeSettings({{QStringLiteral("ui/language"), QStringLiteral("fr")}}), SettingsWrite::Written);
    QVERIFY(!QFileInfo::exists(in_flight));
  }

  // A store the application wrote, then edited by hand or cut by a crash so that Qt reads it with
  // a format error: one write is stored, and the file is what Qt's own settings object makes of it
  // with the same write, every value it read kept and what it cannot read dropped.
  void fileQtReadsWithAFormatErrorIsWritten_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("a # comment first") << QByteArray("# my Varnholt settings, edited by hand\n") << QByteArray();
    QTest::newRow("a byte-order mark") << QByteArray("\xEF\xBB\xBF") << QByteArray();
    QTest::newRow("a key:value line") << QByteArray() << QByteArray("[notes]\nkey:value\n");
    QTest::newRow("a stray word") << QByteArray() << QByteArray("stray\n");
    // As a crash can leave the file's last block.
    QTest::newRow("NUL bytes at the end") << QByteArray() << QByteArray(16, '\0');
    QTest::newRow("cut mid-key") << QByteArray() << QByteArray("[practice]\ntotalHa");
    QTest::newRow("cut mid-section") << QByteArray() << QByteArray("[practi");
    QTest::newRow("an empty section name") << QByteArray() << QByteArray("[]\ny=2\n");
    // Files Qt reads without an error, written before as now.
    QTest::newRow("a ; comment, CRLF") << QByteArray("; notes\r\n") << QByteArray("[notes]\r\nx=1\r\n");
    QTest::newRow("CR alone, a repeated key") << QByteArray() << QByteArray("[notes]\rx=1\rx=2\r");
  }

  void fileQtReadsWithAFormatErrorIsWritten() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    startFrom(aUsersValues());
    const QByteArray edited = before + bytesOf(file()) + after;
    QTemporaryDir dir;
    QCOMPARE(writeWhole(file(), edited), true);
    QCOMPARE(writeWhole(dir.filePath(QStringLiteral("qt.conf")), edited), true);
    const QVariantMap values{{QStringLiteral("ui/darkMode"), false}, {QStringLiteral("ranges/oopCustomRangesJson"), QStringLiteral("[]")}};
    {
      QSettings qt(dir.filePath(QStringLiteral("qt.conf")), QSettings::IniFormat);
      for (auto [key, value] : values.asKeyValueRange()) qt.setValue(key, value);
    }
    QCOMPARE(varnholt::writeSettings(values), SettingsWrite::Written);
    QCOMPARE(bytesOf(file()), bytesOf(dir.filePath(QStringLiteral("qt.conf"))));
    QCOMPARE(QSettings().value(QStringLiteral("ui/accentHex")).toString(), QStringLiteral("#F0883E"));
    QCOMPARE(QSettings().value(QStringLiteral("ui/darkMode")).toBool(), false);
  }

  // The same store cut at points spread over it, as a crash or a full disk of another program
  // leaves it: each cut file takes a write.
  void cutFileIsWritten() {
    startFrom(aUsersValues());
    const QByteArray whole = bytesOf(file());
    QStringList refused;
    for (int i = 1; i <= 40; ++i) {
      const int cut = int(qint64(whole.size()) * i / 41);
      QVERIFY(writeWhole(file(), whole.left(cut)));
      if (varnholt::writeSettings({{QStringLiteral("ui/darkMode"), false}}) != SettingsWrite::Written)
        refused << QString::number(cut);
    }
    QVERIFY2(refused.isEmpty(), qPrintable(QStringLiteral("refused after cuts at ") + refused.join(QStringLiteral(", "))));
  }

  // What the previous version wrote reads as it did, and a write keeps what it does not change.
  void filesOfThePreviousVersionReadTheSame() {
    startFrom({});
    QSettings plain;
    for (auto [key, value] : aUsersValues().asKeyValueRange()) plain.setValue(key, value);
    plain.setValue(QStringLiteral("ui/size"), QSize(1100, 800));
    plain.sync();
    const QByteArray before = bytesOf(file());
    QCOMPARE(varnholt::writeSettings({{QStringLiteral("ui/language"), QStringLiteral("de")}}), SettingsWrite::Written);
    QCOMPARE(bytesOf(file()), before);
    QCOMPARE(QSettings().value(QStringLiteral("ui/size")).toSize(), QSize(1100, 800));
  }
};

int main(int argc, char** argv) {
  if (argc == 2 && qstrcmp(argv[1], kWaitArgument) == 0) {
    char buffer[64];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    return 0;
  }
  // The child that writes as another user: its answer is the write's result.
  if (argc == 3 && qstrcmp(argv[1], kWriteAsArgument) == 0) {
    QCoreApplication app(argc, argv);
    return int(varnholt::writeSettings({{QStringLiteral("ui/language"), QStringLiteral("ru")}}, QString::fromLocal8Bit(argv[2])));
  }
  QCoreApplication app(argc, argv);
  SettingsStoreTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "settings_store_test.moc"
