#include "settings_lock.hpp"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJSEngine>
#include <QSettings>

#include "desktop/settings_store.hpp"

QVariant SettingsLock::hold(QJSValue edit, QJSValue busy) const {
  const QString store = QSettings().fileName();
  // On a fresh profile the lock files need the folder the store's first write would make.
  QDir().mkpath(QFileInfo(store).absolutePath());
  const QDeadlineTimer deadline(kWaitMs);
  // Windows wait their turn in line: the holder's next edit queues behind one already waiting,
  // so two windows editing at once take turns instead of one keeping the lock to itself.
  varnholt::SettingsLockFile line(store + QStringLiteral(".edit.next"));
  varnholt::SettingsLockFile lock(store + QStringLiteral(".edit.lock"));
  const bool in_line = line.take(deadline);
  const bool refused = !in_line && line.error() == QLockFile::LockFailedError;
  const bool held = !refused && lock.take(deadline);
  line.release();
  const QJSValue result =
      refused || (!held && lock.error() == QLockFile::LockFailedError) ? busy.call() : edit.call();
  if (!result.isError()) return result.toVariant();
  if (QJSEngine* engine = qjsEngine(this)) engine->throwError(result);
  return {};
}

namespace {

QString fullKey(QObject* settings, const QString& key) {
  const QString category = settings ? settings->property("category").toString() : QString();
  return category.isEmpty() ? key : category + QLatin1Char('/') + key;
}

QString fileOf(QObject* settings) { return settings ? settings->property("fileName").toString() : QString(); }

}  // namespace

bool SettingsStore::write(QObject* settings, const QVariantMap& values) {
  QVariantMap keyed;
  for (auto it = values.cbegin(); it != values.cend(); ++it) keyed.insert(fullKey(settings, it.key()), it.value());
  const varnholt::SettingsWrite written = varnholt::writeSettings(keyed, fileOf(settings));
  const bool busy = written == varnholt::SettingsWrite::Busy;
  if (busy != lastWriteBusy_) {
    lastWriteBusy_ = busy;
    emit lastWriteBusyChanged();
  }
  return written == varnholt::SettingsWrite::Written;
}

QVariant SettingsStore::stored(QObject* settings, const QString& key) const {
  const varnholt::StoredSettings store(fileOf(settings));
  if (!store.readable()) return {};
  return store.settings().value(fullKey(settings, key), QString()).toString();
}
