// The settings store's writes as the file system meets them: this process's settings objects
// reading each write at once however coarse the file times, a write the disk takes only part of,
// what an interrupted write left beside the file, links to the file, a file the user may not
// write, and another window keeping the file's write lock.
#include <QtTest>
#include <grp.h>
#include <sys/mount.h>
#include <unistd.h>

#include "desktop/settings_store.hpp"
#include "tests/desktop/controller_fixtures.hpp"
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
QStringList besides(const QString& file) {
  QStringList names = QFileInfo(file).absoluteDir().entryList(QDir::Files | QDir::Hidden | QDir::System);
  names.removeAll(QFileInfo(file).fileName());
  return names;
}

// A lock file in QLockFile's own form naming this process, which is alive, written without the
// lock a holder keeps on its open file (as one on a network home folder, where that lock does not
// reach), and older than QLockFile's default stale time of 30 s.
bool writeAgedLock(const QString& name) {
  QByteArray contents;
  {
    QLockFile model(name + QStringLiteral(".model"));
    if (!model.lock()) return false;
    contents = bytesOf(name + QStringLiteral(".model"));
  }
  QFile lock(name);
  return !contents.isEmpty() && lock.open(QIODevice::WriteOnly) && lock.write(contents) == contents.size() && lock.flush() &&
         lock.setFileTime(QDateTime::currentDateTime().addSecs(-90), QFileDevice::FileModificationTime);
}

const char kWriteAsArgument[] = "--write-as-nobody";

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
    QTest::addColumn<bool>("on_tmpfs");
    QTest::newRow("settings folder") << false;
    QTest::newRow("tmpfs") << true;
  }

  void everyWriteIsReadAtOnce() {
    QFETCH(bool, on_tmpfs);
    const Tmpfs tmpfs(on_tmpfs ? "size=1m" : nullptr);
    if (on_tmpfs && !tmpfs.mounted) QSKIP("mounting a tmpfs needs root");
    const QString store = on_tmpfs ? tmpfs.dir.filePath(QStringLiteral("settings.conf")) : file();
    startFrom({});
    QCOMPARE(varnholt::writeSettings(aUsersValues(), store), SettingsWrite::Written);
    const QSettings long_lived(store, QSettings::IniFormat);
    QStringList behind;
    for (int i = 100; i < 400; ++i) {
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

  // Another window keeps the file's write lock: the write gives up after its bounded wait, says
  // it was busy (not that the file cannot be written), and leaves the file and another window's
  // copy in progress alone. A holder that only hangs keeps its lock past QLockFile's default
  // stale time of 30 s: it may still put its copy in the file's place when it wakes.
  void busyWindowIsWaitedForOnlySoLong_data() {
    QTest::addColumn<bool>("aged");
    QTest::newRow("lock held by a live window") << false;
    QTest::newRow("lock of a live window, older than 30 s") << true;
  }

  void busyWindowIsWaitedForOnlySoLong() {
    QFETCH(bool, aged);
    startFrom(aUsersValues());
    const QString lock_name = file() + QStringLiteral(".lock");
    const QString in_flight = file() + QStringLiteral(".staged-Live01");
    QFile copy(in_flight);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.close();
    const QByteArray before = bytesOf(file());
    QLockFile held(lock_name);
    if (aged)
      QVERIFY(writeAgedLock(lock_name));
    else
      QVERIFY(held.tryLock(0));
    QElapsedTimer clock;
    clock.start();
    const SettingsWrite written = varnholt::writeSettings({{QStringLiteral("ui/language"), QStringLiteral("fr")}});
    const qint64 waited = clock.elapsed();
    if (aged)
      QFile::remove(lock_name);
    else
      held.unlock();
    qInfo() << "write beside a held lock gave up after" << waited << "ms";
    QCOMPARE(written, SettingsWrite::Busy);
    QVERIFY2(waited >= varnholt::kSettingsWriteWaitMs / 2 && waited < 2 * varnholt::kSettingsWriteWaitMs,
             qPrintable(QString::number(waited)));
    QCOMPARE(bytesOf(file()), before);
    QVERIFY(QFileInfo::exists(in_flight));
    QCOMPARE(QSettings().value(QStringLiteral("ui/language")).toString(), QStringLiteral("de"));
    // Once the lock is free the write goes through, and takes the leftover with it.
    QCOMPARE(varnholt::writeSettings({{QStringLiteral("ui/language"), QStringLiteral("fr")}}), SettingsWrite::Written);
    QVERIFY(!QFileInfo::exists(in_flight));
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
