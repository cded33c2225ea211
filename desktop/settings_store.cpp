#include "desktop/settings_store.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>
#include <cstdio>

namespace varnholt {
namespace {

// The lock QSettings itself takes while it writes the file, so no other window's plain settings
// write falls between reading the file and putting the new one in its place.
QString writeLockName(const QString& file) { return file + QStringLiteral(".lock"); }

// Copies the settings file as it is now into `copy`, which is opened here and left closed; a
// missing file copies as empty, unless a file stands where a folder of its path should be. False
// when the file cannot be read or the copy cannot be written.
bool copyStored(const QString& file, QTemporaryFile& copy) {
  if (file.isEmpty()) return false;
  const QFileInfo info(file);
  QByteArray bytes;
  if (info.exists()) {
    QFile stored(file);
    if (!info.isFile() || !stored.open(QIODevice::ReadOnly)) return false;
    bytes = stored.readAll();
    if (stored.error() != QFileDevice::NoError) return false;
  } else {
    QFileInfo above(info.absolutePath());
    while (!above.exists() && !above.isRoot()) above = QFileInfo(above.absolutePath());
    if (!above.isDir()) return false;
  }
  if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) return false;
  copy.close();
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

// Whether the settings file at `path`, read afresh, holds what `intended` holds. `path` must be a
// name no settings object of this process has read: they keep what they read by name.
bool holds(const QString& path, const QSettings& intended) {
  const QSettings read(path, QSettings::IniFormat);
  if (read.status() != QSettings::NoError) return false;
  QStringList keys = intended.allKeys();
  QStringList read_keys = read.allKeys();
  keys.sort();
  read_keys.sort();
  if (keys != read_keys) return false;
  for (const QString& key : keys) {
    if (!sameValue(intended.value(key), read.value(key))) return false;
  }
  return true;
}

// Sets the time of the file at `path` past `replaced`, as far as its file system keeps times:
// settings objects read a file again only when its size or time changed, and file systems stamp
// times once per clock tick, some once per second or two, so an equal-sized replacement written
// soon after would look unchanged. Read back as settings objects compare it, to the millisecond.
void stampPast(const QString& path, const QDateTime& replaced) {
  if (!replaced.isValid()) return;
  for (const qint64 step_ms : {1, 10, 1000, 2000}) {
    if (QFileInfo(path).lastModified() > replaced) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(replaced.addMSecs(step_ms), QFileDevice::FileModificationTime))
      return;
  }
}

SettingsWrite writeCopy(const QString& file, const QVariantMap& values) {
  const QFileInfo info(file);
  if (file.isEmpty() || !QDir().mkpath(info.absolutePath())) return SettingsWrite::Refused;
  // A rename would replace a file this user may not write (and give it another owner); Qt's own
  // write refuses it.
  if (info.exists() && !info.isWritable()) return SettingsWrite::Refused;
  QLockFile lock(writeLockName(file));
  // Taken over only from a holder that is gone: a window that hangs, however long, may still
  // put its copy in the file's place when it wakes.
  lock.setStaleLockTime(0);
  const bool locked = lock.tryLock(kSettingsWriteWaitMs);
  if (!locked && lock.error() == QLockFile::LockFailedError) return SettingsWrite::Busy;
  if (locked) removeLeftovers(file);

  const QDateTime replaced = info.exists() ? info.lastModified() : QDateTime();
  const QString names = file + kStagedMark + QStringLiteral("XXXXXX");
  QTemporaryFile copy(names);
  QTemporaryFile whole(names);
  if (!copyStored(file, copy) || !whole.open()) return SettingsWrite::Refused;
  whole.close();
  copy.setPermissions(info.exists() ? info.permissions() : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  {
    QSettings staged(copy.fileName(), QSettings::IniFormat);
    if (staged.status() != QSettings::NoError) return SettingsWrite::Refused;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
      if (it.value().isValid())
        staged.setValue(it.key(), it.value());
      else
        staged.remove(it.key());
    }
    staged.sync();
    if (staged.status() != QSettings::NoError) return SettingsWrite::Refused;
    // A write cut short (a file size limit, a quota) need not fail: the copy is known whole only
    // once read back.
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(whole.fileName()).constData()) != 0 ||
        !holds(whole.fileName(), staged))
      return SettingsWrite::Refused;
  }
  stampPast(whole.fileName(), replaced);
  if (std::rename(QFile::encodeName(whole.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
    return SettingsWrite::Refused;
  whole.setAutoRemove(false);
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

}  // namespace

StoredSettings::StoredSettings(const QString& file_name)
    : copy_(QDir::temp().filePath(QStringLiteral("varnholt-settings-XXXXXX"))) {
  if (copyStored(resolvedFile(namedFile(file_name)), copy_))
    settings_ = std::make_unique<QSettings>(copy_.fileName(), QSettings::IniFormat);
}

const QSettings& StoredSettings::settings() const { return *settings_; }

SettingsWrite writeSettings(const QVariantMap& values, const QString& file_name) {
  const bool default_file = file_name.isEmpty();
  const QString named = namedFile(file_name);
  const SettingsWrite written = writeCopy(resolvedFile(named), values);
  // This process's settings objects read the file afresh: they hold nothing of their own to write.
  if (written == SettingsWrite::Written) {
    if (default_file)
      QSettings().sync();
    else
      QSettings(named, QSettings::IniFormat).sync();
  }
  return written;
}

}  // namespace varnholt
