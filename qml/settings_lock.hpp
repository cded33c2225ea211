#pragma once
// Windows of the application are processes of their own on one settings file. A list kept under
// one key (the settings profiles, the saved ranges) is changed by reading it, changing one entry
// and writing it back; the settings file's own lock covers only the write, so two windows editing
// at once could each write over the other's change. This lock spans the whole edit.

#include <QJSValue>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class SettingsLock : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit SettingsLock(QObject* parent = nullptr) : QObject(parent) {}

  // Calls `edit` while this process holds the lock beside the user's settings file, and returns
  // what it returns. A lock that cannot be made at all (no file can be created beside the store)
  // does not stop the edit: it then runs as it would without one.
  Q_INVOKABLE QVariant hold(QJSValue edit) const;
};
