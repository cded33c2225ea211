#include "settings_lock.hpp"

#include <QJSEngine>
#include <QLockFile>
#include <QSettings>

QVariant SettingsLock::hold(QJSValue edit) const {
  QLockFile lock(QSettings().fileName() + QStringLiteral(".edit.lock"));
  lock.tryLock(5000);
  const QJSValue result = edit.call();
  if (!result.isError()) return result.toVariant();
  if (QJSEngine* engine = qjsEngine(this)) engine->throwError(result);
  return {};
}
