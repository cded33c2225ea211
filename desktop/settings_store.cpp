#include "desktop/settings_store.hpp"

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

// How long a write waits for another window's plain settings write, which lasts milliseconds.
constexpr int kWriteLockWaitMs = 3000;

// Copies the settings file as it is now into `copy`, which is opened here and left closed; a
// missing file copies as empty, unless a file stands where a folder of its path should be. False
// when the file cannot be read or the copy cannot be written.
bool copyStored(const QString& file, QTemporaryFile& copy) {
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

bool writeCopy(const QString& file, const QVariantMap& values) {
  if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
  QLockFile lock(writeLockName(file));
  if (!lock.tryLock(kWriteLockWaitMs) && lock.error() == QLockFile::LockFailedError) return false;

  QTemporaryFile copy(file + QStringLiteral(".XXXXXX"));
  if (!copyStored(file, copy)) return false;
  const QFileInfo info(file);
  copy.setPermissions(info.exists() ? info.permissions() : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  {
    QSettings staged(copy.fileName(), QSettings::IniFormat);
    if (staged.status() != QSettings::NoError) return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
      if (it.value().isValid())
        staged.setValue(it.key(), it.value());
      else
        staged.remove(it.key());
    }
    staged.sync();
    if (staged.status() != QSettings::NoError) return false;
  }
  if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
    return false;
  copy.setAutoRemove(false);
  return true;
}

// The file's path: where it points when it is a link, as QSettings writes it.
QString resolvedFile(const QString& named) {
  const QFileInfo link(named);
  return link.isSymLink() ? link.symLinkTarget() : named;
}

QString namedFile(const QString& file_name) { return file_name.isEmpty() ? QSettings().fileName() : file_name; }

}  // namespace

StoredSettings::StoredSettings(const QString& file_name)
    : copy_(QDir::temp().filePath(QStringLiteral("varnholt-settings-XXXXXX"))) {
  if (copyStored(resolvedFile(namedFile(file_name)), copy_))
    settings_ = std::make_unique<QSettings>(copy_.fileName(), QSettings::IniFormat);
}

const QSettings& StoredSettings::settings() const { return *settings_; }

bool writeSettings(const QVariantMap& values, const QString& file_name) {
  const bool default_file = file_name.isEmpty();
  const QString named = namedFile(file_name);
  const bool written = writeCopy(resolvedFile(named), values);
  // This process's settings objects read the file afresh: they hold nothing of their own to write.
  if (written) {
    if (default_file)
      QSettings().sync();
    else
      QSettings(named, QSettings::IniFormat).sync();
  }
  return written;
}

}  // namespace varnholt
