#include "settings_lock.hpp"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJSEngine>
#include <QLockFile>
#include <QSettings>
#include <QThread>

#include "desktop/settings_store.hpp"

namespace {

// Whether `lock` was had by `deadline`. Looks often: QLockFile's own wait doubles its pauses, so a
// window editing again and again would take the lock back long before this one looked again.
// A lock is taken over only from a holder that is gone, however old: a holder that only hangs
// may still write its edit when it wakes, over one made beside it.
bool takeBy(QLockFile& lock, const QDeadlineTimer& deadline) {
  lock.setStaleLockTime(0);
  for (;;) {
    if (lock.tryLock(0)) return true;
    if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
    QThread::msleep(10);
  }
}

}  // namespace

QVariant SettingsLock::hold(QJSValue edit, QJSValue busy) const {
  const QString store = QSettings().fileName();
  const QDeadlineTimer deadline(kWaitMs);
  // Windows wait their turn in line: the holder's next edit queues behind one already waiting,
  // so two windows editing at once take turns instead of one keeping the lock to itself.
  QLockFile line(store + QStringLiteral(".edit.next"));
  QLockFile lock(store + QStringLiteral(".edit.lock"));
  const bool in_line = takeBy(line, deadline);
  const bool refused = !in_line && line.error() == QLockFile::LockFailedError;
  const bool held = !refused && takeBy(lock, deadline);
  if (in_line) line.unlock();
  const QJSValue result =
      refused || (!held && lock.error() == QLockFile::LockFailedError) ? busy.call() : edit.call();
  if (!result.isError()) return result.toVariant();
  if (QJSEngine* engine = qjsEngine(this)) engine->throwError(result);
  return {};
}

bool SettingsStore::write(QObject* settings, const QVariantMap& values) const {
  const QString category = settings ? settings->property("category").toString() : QString();
  const QString file = settings ? settings->property("fileName").toString() : QString();
  QVariantMap keyed;
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    keyed.insert(category.isEmpty() ? it.key() : category + QLatin1Char('/') + it.key(), it.value());
  return varnholt::writeSettings(keyed, file);
}

bool SettingsStore::readable(QObject* settings) const {
  const QString named = settings ? settings->property("fileName").toString() : QString();
  const QFileInfo file(named.isEmpty() ? QSettings().fileName() : named);
  if (file.exists()) return file.isFile() && file.isReadable();
  // Missing, or a folder on its path is a file.
  QFileInfo above(file.absolutePath());
  while (!above.exists() && !above.isRoot()) above = QFileInfo(above.absolutePath());
  return above.isDir();
}
