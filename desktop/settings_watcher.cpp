#include "desktop/settings_watcher.hpp"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

namespace varnholt {
namespace {

// The folder at `path` as it is on disk (the device and inode of the stamp, the rest left empty),
// or a missing stamp when `path` is no folder.
SettingsFileStamp folderAt(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return {};
  SettingsFileStamp folder;
  folder.exists = true;
  folder.device = quint64(info.st_dev);
  folder.inode = quint64(info.st_ino);
  return folder;
}

bool sameNode(const SettingsFileStamp& a, const SettingsFileStamp& b) {
  return a.exists == b.exists && a.device == b.device && a.inode == b.inode;
}

// A folder made while its watch was being taken up is heard by no watch: the folders are looked at
// again until they stand still (a folder made on the way down, another window's first write).
constexpr int kWatchPasses = 8;

}  // namespace

SettingsFileWatcher::SettingsFileWatcher(const QString& file_name, QObject* parent)
    : QObject(parent),
      file_(settingsFileOnDisk(file_name)),
      lock_(settingsWriteLockName(file_)),
      watch_(this),
      lockWait_(this),
      seen_(settingsFileStamp(file_)) {
  lockWait_.setObjectName(QStringLiteral("lockWait"));
  lockWait_.setSingleShot(true);
  lockWait_.setInterval(kSettingsWriteWaitMs);
  connect(&lockWait_, &QTimer::timeout, this, &SettingsFileWatcher::check);
  connect(&watch_, &QFileSystemWatcher::directoryChanged, this, &SettingsFileWatcher::heard);
  connect(&watch_, &QFileSystemWatcher::fileChanged, this, &SettingsFileWatcher::heard);
  watch();
}

void SettingsFileWatcher::check() {
  watch();
  compare();
}

void SettingsFileWatcher::compare() {
  const SettingsFileStamp now = settingsFileStamp(file_);
  if (now == seen_) return;
  const bool own = writtenHere(file_, seen_, now);
  seen_ = now;
  if (!own) emit changed();
}

void SettingsFileWatcher::heard() {
  if (lookQueued_) return;
  lookQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        lookQueued_ = false;
        look();
      },
      Qt::QueuedConnection);
}

void SettingsFileWatcher::look() {
  watch();
  // Mid-write the file may be in its place and not yet stamped: one write, one change.
  if (QFileInfo::exists(lock_)) {
    if (!lockWait_.isActive()) lockWait_.start();
    return;
  }
  lockWait_.stop();
  compare();
}

void SettingsFileWatcher::watch() {
  for (int pass = 0; pass < kWatchPasses; ++pass) {
    QString folder = QFileInfo(file_).absolutePath();
    SettingsFileStamp at = folderAt(folder);
    while (!at.exists) {
      const QString above = QFileInfo(folder).absolutePath();
      if (above == folder) break;
      folder = above;
      at = folderAt(folder);
    }
    QList<Folder> wanted;
    if (at.exists) wanted.append({folder, at});
    const QString above = QFileInfo(folder).absolutePath();
    if (above != folder) {
      const SettingsFileStamp above_at = folderAt(above);
      if (above_at.exists) wanted.append({above, above_at});
    }
    const QStringList watched = watch_.directories();
    const auto heldByQt = [&watched](const Folder& f) { return watched.contains(f.path); };
    if (wanted == folders_ && std::all_of(wanted.cbegin(), wanted.cend(), heldByQt)) break;
    for (const Folder& old : folders_) {
      if (!wanted.contains(old) && heldByQt(old)) watch_.removePath(old.path);
    }
    for (const Folder& next : wanted) {
      // A folder moved away keeps its watch under its old name; one made anew at the name is another.
      if (folders_.contains(next) && heldByQt(next)) continue;
      if (watch_.directories().contains(next.path)) watch_.removePath(next.path);
      watch_.addPath(next.path);
    }
    folders_ = wanted;
  }
  // The file itself for a write in place, which the folder does not hear of.
  const SettingsFileStamp file = settingsFileStamp(file_);
  if (sameNode(file, fileWatched_) && (!file.exists || watch_.files().contains(file_))) return;
  if (watch_.files().contains(file_)) watch_.removePath(file_);
  fileWatched_ = file;
  if (file.exists) watch_.addPath(file_);
}

}  // namespace varnholt
