#include "settings_lock.hpp"

#include <QJSEngine>
#include <QLockFile>
#include <QSettings>

QVariant SettingsLock::hold(QJSValue edit) const {
  QLockFile lock(QSettings().fileName() + QStringLiteral(".edit.lock"));
  // Waits for as long as another window holds the lock, however busy the machine: an edit beside
  // it would write over its change. A holder that died or hung leaves a stale lock, which
  // QLockFile takes over; only a lock that cannot be made at all lets the edit run without one.
  lock.lock();
  const QJSValue result = edit.call();
  if (!result.isError()) return result.toVariant();
  if (QJSEngine* engine = qjsEngine(this)) engine->throwError(result);
  return {};
}
