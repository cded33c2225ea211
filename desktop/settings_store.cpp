#include "desktop/settings_store.hpp"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnholt {
namespace {

// The settings file's bytes as they are now into `bytes`; a missing file reads as empty, as
// QSettings reads it. False when the file is there but cannot be read.
bool readStored(const QString& file, QByteArray& bytes) {
  bytes.clear();
  if (file.isEmpty()) return false;
  const QFileInfo info(file);
  if (!info.exists()) return true;
  QFile stored(file);
  if (!info.isFile() || !stored.open(QIODevice::ReadOnly)) return false;
  bytes = stored.readAll();
  return stored.error() == QFileDevice::NoError;
}

bool writeAll(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += wrote;
  }
  return true;
}

// Copies a write makes beside the settings file carry its name and this mark, and so does what
// settings objects make beside a copy (their lock and temporary): a write cut off before its
// rename leaves only such names.
constexpr QLatin1StringView kStagedMark(".staged-");

// Removes what interrupted writes left beside `file`. Only under the write lock: another window's
// copies exist only while it holds the lock.
void removeLeftovers(const QString& file) {
  const QFileInfo info(file);
  QDir folder = info.absoluteDir();
  const QString prefix = info.fileName() + kStagedMark;
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (name.startsWith(prefix)) folder.remove(name);
  }
}

// Whether two values are one as the settings file holds them: what a settings object reads back is
// text where the value written was a number or a truth value.
bool sameValue(const QVariant& written, const QVariant& read) {
  return written == read || (read.typeId() == QMetaType::QString && written.toString() == read.toString());
}

// Whether the settings file at `path`, read afresh, is the whole write: every value `intended`
// reads (what the file held and what the write sets) is there, and no key `values` removes. A
// format error in what the file held is no refusal; a copy cut short lacks values. Keys Qt lists
// but cannot read back (one under an empty section name) are not compared: Qt's rewrite gives
// them a readable name. `path` must be a name no settings object of this process has read: they
// keep what they read by name.
bool holds(const QString& path, const QSettings& intended, const QVariantMap& values) {
  const QSettings read(path, QSettings::IniFormat);
  if (read.status() == QSettings::AccessError) return false;
  for (const QString& key : intended.allKeys()) {
    if (intended.contains(key) && (!read.contains(key) || !sameValue(intended.value(key), read.value(key))))
      return false;
  }
  const QStringList read_keys = read.allKeys();
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    if (it.value().isValid()) continue;
    const QString removed = it.key() + QLatin1Char('/');
    for (const QString& key : read_keys) {
      if (key == it.key() || key.startsWith(removed)) return false;
    }
  }
  return true;
}

// Sets the time of the file at `path` past `replaced`, as far as its file system keeps times:
// settings objects read a file again only when its size or time changed, and file systems stamp
// times once per clock tick, some once per second or two, so an equal-sized replacement written
// soon after would look unchanged. Read back as settings objects compare it, to the millisecond.
// Both times are set, and only once the file is in its place: FUSE's FAT drivers ignore a change
// of the modification time alone, and a rename there brings back the time the file was written.
void stampPast(const QString& path, const QDateTime& replaced) {
  if (!replaced.isValid()) return;
  const QByteArray name = QFile::encodeName(path);
  for (const qint64 step_ms : {0, 1, 10, 1000, 2000}) {
    if (step_ms > 0) {
      const qint64 at_ms = replaced.toMSecsSinceEpoch() + step_ms;
      const timespec at{time_t(at_ms / 1000), long(at_ms % 1000) * 1000000L};
      const timespec times[2] = {at, at};
      if (::utimensat(AT_FDCWD, name.constData(), times, 0) != 0) return;
    }
    if (QFileInfo(path).lastModified() > replaced) return;
  }
}

// ---- this process's own writes

struct OwnWrite {
  QString file;
  SettingsFileStamp before;
  SettingsFileStamp after;
};

// The newest of this process's writes, oldest first. A window's watcher looks after every change
// it hears of, so it needs only the few since its last look; one that finds fewer than it needs
// reads the file once more than it had to.
constexpr std::size_t kOwnWritesKept = 64;

struct OwnWrites {
  QMutex mutex;
  std::deque<OwnWrite> log;
};

OwnWrites& ownWrites() {
  static OwnWrites own;
  return own;
}

void noteWrittenHere(const QString& file, const SettingsFileStamp& before, const SettingsFileStamp& after) {
  OwnWrites& own = ownWrites();
  const QMutexLocker locker(&own.mutex);
  own.log.push_back({file, before, after});
  if (own.log.size() > kOwnWritesKept) own.log.pop_front();
}

SettingsWrite writeCopy(const QString& file, const SettingsChange& change) {
  const QFileInfo info(file);
  if (file.isEmpty() || !QDir().mkpath(info.absolutePath())) return SettingsWrite::Refused;
  // A rename would replace a file this user may not write (and give it another owner); Qt's own
  // write refuses it.
  if (info.exists() && !info.isWritable()) return SettingsWrite::Refused;
  SettingsLockFile lock(settingsWriteLockName(file));
  const bool locked = lock.take(QDeadlineTimer(kSettingsWriteWaitMs));
  if (!locked && lock.error() == QLockFile::LockFailedError) return SettingsWrite::Busy;
  if (locked) removeLeftovers(file);

  // Taken under the lock: the file may have been replaced while this write waited for it.
  const SettingsFileStamp before = settingsFileStamp(file);
  const QDateTime replaced =
      before.exists ? QDateTime::fromMSecsSinceEpoch(before.modified_ns / 1000000) : QDateTime();
  const QString names = file + kStagedMark + QStringLiteral("XXXXXX");
  QTemporaryFile copy(names);
  QTemporaryFile whole(names);
  QByteArray bytes;
  if (!readStored(file, bytes)) return SettingsWrite::Unreadable;
  if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush() || !whole.open())
    return SettingsWrite::Refused;
  copy.close();
  whole.close();
  copy.setPermissions(info.exists() ? info.permissions() : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  {
    // A format error (a line Qt cannot read) is no refusal: Qt drops the line and writes every
    // value it read, and so does this write.
    QSettings staged(copy.fileName(), QSettings::IniFormat);
    if (staged.status() == QSettings::AccessError) return SettingsWrite::Refused;
    const QVariantMap values = change(staged);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
      if (it.value().isValid())
        staged.setValue(it.key(), it.value());
      else
        staged.remove(it.key());
    }
    staged.sync();
    // A format error met while reading hides a later access error from the status; and a write
    // cut short (a file size limit, a quota) need not fail: the copy is known whole only once
    // read back.
    if (staged.status() == QSettings::AccessError ||
        std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(whole.fileName()).constData()) != 0 ||
        !holds(whole.fileName(), staged, values))
      return SettingsWrite::Refused;
  }
  if (std::rename(QFile::encodeName(whole.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
    return SettingsWrite::Refused;
  whole.setAutoRemove(false);
  stampPast(file, replaced);
  noteWrittenHere(file, before, settingsFileStamp(file));
  return SettingsWrite::Written;
}

// The file a path names, through links however many (dotfile managers chain them), as QSettings
// writes it; empty for a loop of links.
QString resolvedFile(const QString& named) {
  QString path = named;
  for (int hops = 0; hops < 40; ++hops) {
    const QFileInfo link(path);
    if (!link.isSymLink()) return path;
    path = link.symLinkTarget();
  }
  return {};
}

QString namedFile(const QString& file_name) { return file_name.isEmpty() ? QSettings().fileName() : file_name; }

// ---- locks beside the settings file

// The locks this process holds through SettingsLockFile, by name: a lock naming this process is
// another's only while it is not among them.
struct HeldLocks {
  QMutex mutex;
  QSet<QString> names;
};

HeldLocks& heldLocks() {
  static HeldLocks held;
  return held;
}

bool heldHere(const QString& name) {
  HeldLocks& held = heldLocks();
  const QMutexLocker locker(&held.mutex);
  return held.names.contains(name);
}

void setHeldHere(const QString& name, bool held_now) {
  HeldLocks& held = heldLocks();
  const QMutexLocker locker(&held.mutex);
  if (held_now)
    held.names.insert(name);
  else
    held.names.remove(name);
}

enum class Holder { AliveHere, ThisProcess, Unconfirmed };

// Who holds the lock file `name`, read as QLockFile writes it (process id, application, host name,
// host id, boot id; a line each) and judges its host. A holder on this host that is gone, or
// from before the last boot, QLockFile takes over itself before this is asked.
Holder holderOf(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return Holder::Unconfirmed;
  const QList<QByteArray> lines = file.read(4096).split('\n');
  bool ok = false;
  const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
  if (!ok || pid <= 0) return Holder::Unconfirmed;
  const QByteArray host = lines.value(2);
  bool same_host = host.isEmpty() || QString::fromUtf8(host) == QSysInfo::machineHostName();
  const QByteArray host_id = lines.value(3);
  const QByteArray our_host_id = QSysInfo::machineUniqueId();
  if (!host_id.isEmpty() && !our_host_id.isEmpty()) same_host = host_id == our_host_id;
  if (!same_host) return Holder::Unconfirmed;
  return pid == QCoreApplication::applicationPid() ? Holder::ThisProcess : Holder::AliveHere;
}

bool staleHolder(const QString& name) {
  switch (holderOf(name)) {
    case Holder::AliveHere:
      return false;
    case Holder::ThisProcess:
      return !heldHere(name);
    case Holder::Unconfirmed: {
      const QDateTime made = QFileInfo(name).lastModified();
      return made.isValid() && std::llabs(made.msecsTo(QDateTime::currentDateTime())) > kUnconfirmedLockStaleMs;
    }
  }
  return false;
}

}  // namespace

SettingsFileStamp settingsFileStamp(const QString& path) {
  struct stat info {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  constexpr qint64 kNs = 1000000000;
  return {true,
          quint64(info.st_dev),
          quint64(info.st_ino),
          qint64(info.st_size),
          qint64(info.st_mtim.tv_sec) * kNs + info.st_mtim.tv_nsec,
          qint64(info.st_ctim.tv_sec) * kNs + info.st_ctim.tv_nsec};
}

QString settingsFileOnDisk(const QString& file_name) { return resolvedFile(namedFile(file_name)); }

// The lock QSettings itself takes while it writes the file, so no other window's plain settings
// write falls between reading the file and putting the new one in its place.
QString settingsWriteLockName(const QString& file) { return file + QStringLiteral(".lock"); }

bool writtenHere(const QString& file, const SettingsFileStamp& from, const SettingsFileStamp& to) {
  OwnWrites& own = ownWrites();
  const QMutexLocker locker(&own.mutex);
  SettingsFileStamp at = from;
  for (const OwnWrite& write : own.log) {
    if (write.file == file && write.before == at) at = write.after;
  }
  return at == to;
}

QByteArray storedGroupDigest(const QString& group) {
  QSettings store;
  store.beginGroup(group);
  // Values as Qt streams them: a hand-edited list ("a, b") has no text of its own to compare.
  QByteArray entries;
  QDataStream out(&entries, QIODevice::WriteOnly);
  for (const QString& key : store.allKeys()) out << key << store.value(key);
  return QCryptographicHash::hash(entries, QCryptographicHash::Sha1);
}

StoredSettings::StoredSettings(const QString& file_name) {
  QByteArray bytes;
  if (!readStored(resolvedFile(namedFile(file_name)), bytes)) return;
  copy_ = ::memfd_create("varnholt-settings", MFD_CLOEXEC);
  // Settings objects share what they read by file name and read again only when the file's size
  // or time changed: each copy's time is its own, so a copy read under a number an earlier one had
  // is read afresh.
  static std::atomic<qint64> copies{0};
  const timespec stamp{time_t(1000000 + copies.fetch_add(1)), 0};
  const timespec times[2] = {stamp, stamp};
  if (copy_ < 0 || !writeAll(copy_, bytes) || ::futimens(copy_, times) != 0) return;
  settings_ = std::make_unique<QSettings>(QStringLiteral("/proc/self/fd/%1").arg(copy_), QSettings::IniFormat);
}

StoredSettings::~StoredSettings() {
  settings_.reset();
  if (copy_ >= 0) ::close(copy_);
}

const QSettings& StoredSettings::settings() const { return *settings_; }

SettingsLockFile::SettingsLockFile(const QString& name) : name_(QFileInfo(name).absoluteFilePath()), lock_(name_) {
  // QLockFile alone takes over only from a holder on this host that is gone; what it would take
  // by age alone is judged here, where a live holder is told from one that cannot be confirmed.
  lock_.setStaleLockTime(0);
}

SettingsLockFile::~SettingsLockFile() { release(); }

bool SettingsLockFile::take(const QDeadlineTimer& deadline) {
  for (;;) {
    if (lock_.tryLock(0)) {
      held_ = true;
      setHeldHere(name_, true);
      return true;
    }
    if (lock_.error() != QLockFile::LockFailedError) return false;
    if (deadline.hasExpired()) return false;
    if (!takeOver()) QThread::msleep(10);
  }
}

void SettingsLockFile::release() {
  if (!held_) return;
  lock_.unlock();
  held_ = false;
  setHeldHere(name_, false);
}

bool SettingsLockFile::takeOver() {
  if (!staleHolder(name_)) return false;
  // Two windows finding one stale lock: only one removes it, or the second could remove the lock
  // the first has just made in its place.
  QLockFile removal(name_ + QStringLiteral(".rmlock"));
  return removal.tryLock(0) && staleHolder(name_) && lock_.removeStaleLockFile();
}

SettingsWrite updateSettings(const SettingsChange& change, const QString& file_name) {
  const QString named = namedFile(file_name);
  const SettingsWrite written = writeCopy(resolvedFile(named), change);
  // This process's settings objects read the file afresh: they hold nothing of their own to write.
  if (written == SettingsWrite::Written) {
    if (file_name.isEmpty())
      QSettings().sync();
    else
      QSettings(named, QSettings::IniFormat).sync();
  }
  return written;
}

SettingsWrite writeSettings(const QVariantMap& values, const QString& file_name) {
  const SettingsWrite written = updateSettings([&values](const QSettings&) { return values; }, file_name);
  // Values that only set count on from nothing: a file Qt cannot read, it cannot rewrite either.
  return written == SettingsWrite::Unreadable ? SettingsWrite::Refused : written;
}

}  // namespace varnholt
