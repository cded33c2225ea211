#pragma once
// Windows of the application are processes of their own on one settings file. A list kept under
// one key (the settings profiles, the saved ranges) is changed by reading it, changing one entry
// and writing it back; the settings file's own lock covers only the write, so two windows editing
// at once could each write over the other's change. This lock spans the whole edit.

#include <QJSValue>
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class SettingsLock : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // How long an edit waits for another window's: a window stopped in a debugger or on a stalled
  // network home folder holds the lock for as long as it hangs, and the waiting window is frozen.
  static constexpr int kWaitMs = 3000;

  explicit SettingsLock(QObject* parent = nullptr) : QObject(parent) {}

  // Calls `edit` while this process holds the lock beside the user's settings file, and returns
  // what it returns. When another window holds the lock for longer than kWaitMs, `busy` is called
  // instead and its result returned. A lock that cannot be made at all (no file can be created
  // beside the store) does not stop the edit: it then runs as it would without one.
  Q_INVOKABLE QVariant hold(QJSValue edit, QJSValue busy) const;
};

// Writes of the interface to the settings file that either reach it or leave no trace
// (`varnholt::writeSettings`).
class SettingsStore : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Whether the last write gave up waiting for another window that kept the settings file busy
  // (false when it was stored, or refused by the folder or file).
  Q_PROPERTY(bool lastWriteBusy READ lastWriteBusy NOTIFY lastWriteBusyChanged)

 public:
  explicit SettingsStore(QObject* parent = nullptr) : QObject(parent) {}

  // Writes `values` (key: value) in the file and category of `settings` (a Qt Labs Settings
  // object), all or none; whether the file holds them.
  Q_INVOKABLE bool write(QObject* settings, const QVariantMap& values);

  bool lastWriteBusy() const { return lastWriteBusy_; }

  // The text stored under `key` in the file and category of `settings` as it is on disk now ("" when
  // there is none), or undefined while the file cannot be read (`varnholt::StoredSettings`).
  Q_INVOKABLE QVariant stored(QObject* settings, const QString& key) const;

 signals:
  void lastWriteBusyChanged();

 private:
  bool lastWriteBusy_ = false;
};
