#pragma once
// Writes to the user's settings file that either reach the file or leave no trace. A settings
// object keeps a value it could not write and writes it at its next sync, in whichever window
// and at whichever later moment that happens; and every settings object of a process on one file
// shares those pending values. So a value is never handed to the shared settings before it is on
// disk: the file is copied beside itself, the copy written and checked, and the copy put in the
// file's place in one step.

#include <QSettings>
#include <QString>
#include <QTemporaryFile>
#include <QVariantMap>
#include <memory>

namespace varnholt {

// How long a write waits for another window's write of the settings file, which lasts
// milliseconds: a window that hangs while it writes keeps the others waiting no longer.
inline constexpr int kSettingsWriteWaitMs = 3000;

// What became of a settings write.
enum class SettingsWrite {
  Written,
  // The folder or file cannot be written (or read), or the disk took only part of it.
  Refused,
  // Another window kept the settings file's write lock past the wait.
  Busy,
};

// Writes `values` (full keys, "group/key"; an invalid value removes the key and its subkeys)
// into the settings file `file_name`, or into the default settings' file when it is empty.
// Unless Written, the file and every settings object of this process are as they were; when
// Written, every settings object of this process reads the file as written.
SettingsWrite writeSettings(const QVariantMap& values, const QString& file_name = QString());

// The settings file as it is on disk now. This process's settings objects read the file only when
// its size or time changed since they last read it, and keep nothing of it after a read that
// failed: a file that could not be read for a while and comes back as it was reads as empty
// there. What an edit starts from is read here instead.
class StoredSettings {
 public:
  // `file_name` as for `writeSettings`.
  explicit StoredSettings(const QString& file_name = QString());

  // False when the file cannot be read (a missing file reads as empty).
  bool readable() const { return settings_ != nullptr; }
  // What the file holds; only while it is readable.
  const QSettings& settings() const;

 private:
  QTemporaryFile copy_;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace varnholt
