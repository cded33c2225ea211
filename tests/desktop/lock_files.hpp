#pragma once
// Lock files beside the settings file as others leave them: written by a test in QLockFile's own
// form (process id, application, host name, host id, boot id; a line each), with the holder and
// host put in, and dated back. Written without the lock a holder keeps on its open file, as on a
// network home folder where that lock does not reach: only what the file says keeps the lock.

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QString>
#include <QTemporaryDir>

namespace fixtures {

enum class LockHolder {
  // The process `pid`, on this host.
  Process,
  // The process `pid` on another host (a shared or network home folder).
  OtherHost,
  // Nothing: an empty file, as a power cut between the lock's creation and its first write leaves.
  Empty,
};

// What QLockFile of this program writes, with `pid` and, for another host, that host's name and id.
inline QByteArray lockContents(LockHolder holder, qint64 pid) {
  if (holder == LockHolder::Empty) return {};
  QTemporaryDir dir;
  const QString model_name = dir.filePath(QStringLiteral("model.lock"));
  QLockFile model(model_name);
  if (!model.tryLock(0)) return {};
  QFile read(model_name);
  if (!read.open(QIODevice::ReadOnly)) return {};
  QList<QByteArray> lines = read.readAll().split('\n');
  while (lines.size() < 5) lines.append(QByteArray());
  lines[0] = QByteArray::number(pid);
  if (holder == LockHolder::OtherHost) {
    lines[2] = "another-host.example";
    lines[3] = "0123456789abcdef0123456789abcdef";
  }
  return lines.join('\n');
}

// Writes the lock file `name` as `holder` left it `age_s` seconds ago.
inline bool writeLock(const QString& name, LockHolder holder, qint64 pid, int age_s) {
  const QByteArray contents = lockContents(holder, pid);
  if (holder != LockHolder::Empty && contents.isEmpty()) return false;
  QFile lock(name);
  return lock.open(QIODevice::WriteOnly) && lock.write(contents) == contents.size() && lock.flush() &&
         lock.setFileTime(QDateTime::currentDateTime().addSecs(-age_s), QFileDevice::FileModificationTime);
}

}  // namespace fixtures
