#include "desktop/settings_watcher.hpp"

#include <QFile>
#include <QFileInfo>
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

}  // namespace

SettingsFileWatcher::SettingsFileWatcher(const QString& file_name, QObject* parent)
    : QObject(parent),
      file_(settingsFileOnDisk(file_name)),
      lock_(settingsWriteLockName(file_)),
      watch_(this),
      seen_(settingsFileStamp(file_)) {
  lockWait_.setSingleShot(true);
  lockWait_.setInterval(kSettingsWriteWaitMs);
  connect(&lockWait_, &QTimer::timeout, this, [this] {
    watch();
    check();
  });
  connect(&watch_, &QFileSystemWatcher::directoryChanged, this, &SettingsFileWatcher::look);
  connect(&watch_, &QFileSystemWatcher::fileChanged, this, &SettingsFileWatcher::look);
  watch();
}

void SettingsFileWatcher::check() {
  const SettingsFileStamp now = settingsFileStamp(file_);
  if (now == seen_) return;
  const bool own = writtenHere(file_, seen_, now);
  seen_ = now;
  if (!own) emit changed();
}

void SettingsFileWatcher::look() {
  watch();
  // Mid-write the file may be in its place and not yet stamped: one write, one change.
  if (QFileInfo::exists(lock_)) {
    if (!lockWait_.isActive()) lockWait_.start();
    return;
  }
  lockWait_.stop();
  check();
}

void SettingsFileWatcher::watch() {
  QString folder = QFileInfo(file_).absolutePath();
  SettingsFileStamp at = folderAt(folder);
  while (!at.exists) {
    const QString above = QFileInfo(folder).absolutePath();
    if (above == folder) break;
    folder = above;
    at = folderAt(folder);
  }
  // A folder moved away keeps its watch under its old name; one made anew at the name is another.
  if (folder != folder_ || !sameNode(at, folderWatched_) || !watch_.directories().contains(folder_)) {
    if (watch_.directories().contains(folder_)) watch_.removePath(folder_);
    folder_ = folder;
    folderWatched_ = at;
    if (at.exists) watch_.addPath(folder_);
  }
  // The file itself for a write in place, which the folder does not hear of.
  const SettingsFileStamp file = settingsFileStamp(file_);
  if (sameNode(file, fileWatched_) && (!file.exists || watch_.files().contains(file_))) return;
  if (watch_.files().contains(file_)) watch_.removePath(file_);
  fileWatched_ = file;
  if (file.exists) watch_.addPath(file_);
}

}  // namespace varnholt
