#pragma once
// Writes to the user's settings file that either reach the file or leave no trace. A settings
// object keeps a value it could not write and writes it at its next sync, in whichever window
// and at whichever later moment that happens; and every settings object of a process on one file
// shares those pending values. So a value is never handed to the shared settings before it is on
// disk: the file is copied beside itself, the copy written and checked, and the copy put in the
// file's place in one step.

#include <QDeadlineTimer>
#include <QLockFile>
#include <QSettings>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace varnholt {

// How long a write waits for another window's write of the settings file, which lasts
// milliseconds: a window that hangs while it writes keeps the others waiting no longer.
inline constexpr int kSettingsWriteWaitMs = 3000;

// How old a lock beside the settings file must be before it is taken from a holder that cannot be
// confirmed alive (QLockFile's own default stale time).
inline constexpr qint64 kUnconfirmedLockStaleMs = 30000;

// What became of a settings write.
enum class SettingsWrite {
  Written,
  // The folder or file cannot be written (or read), or the disk took only part of it.
  Refused,
  // Another window kept the settings file's write lock past the wait.
  Busy,
  // The settings file is there but cannot be read, so a record counted on from it was not made.
  Unreadable,
};

// Writes `values` (full keys, "group/key"; an invalid value removes the key and its subkeys)
// into the settings file `file_name`, or into the default settings' file when it is empty.
// Unless Written, the file and every settings object of this process are as they were; when
// Written, every settings object of this process reads the file as written. A file Qt reads with
// a format error (a comment, a byte-order mark, a cut last line) is written as Qt writes it: with
// every value Qt read, without what Qt drops.
SettingsWrite writeSettings(const QVariantMap& values, const QString& file_name = QString());

// What tells one state of the settings file on disk from another without reading it: every write
// through this store replaces the file (a new inode) and moves its times; one written in place
// changes its size or times. A missing file is a state too.
struct SettingsFileStamp {
  bool exists = false;
  quint64 device = 0;
  quint64 inode = 0;
  qint64 size = 0;
  qint64 modified_ns = 0;
  qint64 changed_ns = 0;
  bool operator==(const SettingsFileStamp&) const = default;
};

// The stamp of the file at `path` now, through links.
SettingsFileStamp settingsFileStamp(const QString& path);

// The file a write of the settings file `file_name` (as for writeSettings) replaces: the file its
// name leads to through links.
QString settingsFileOnDisk(const QString& file_name = QString());

// The lock a write of the settings file `file` (as settingsFileOnDisk names it) holds from reading
// it until the new file is in its place and stamped; Qt's own settings writes take it too.
QString settingsWriteLockName(const QString& file);

// Whether this process's own writes through this store, each from where the one before left it,
// took the file `file` from `from` to `to`: no other window (nor any other writer) changed it in
// between.
bool writtenHere(const QString& file, const SettingsFileStamp& from, const SettingsFileStamp& to);

// What the settings file, as this process's settings objects read it now, holds under `group`,
// condensed: equal digests, equal keys and values.
QByteArray storedGroupDigest(const QString& group);

// What a write that counts on from the file sets: `values` as for writeSettings, made from what
// the file holds.
using SettingsChange = std::function<QVariantMap(const QSettings& stored)>;

// Writes what `change` makes of the settings file as it is while this write holds the file's write
// lock, as writeSettings writes `values`: a record counted on from the file so cannot write over
// one another window made meanwhile, nor undo a clear. Unreadable when the file is there but
// cannot be read; `change` is then not called.
SettingsWrite updateSettings(const SettingsChange& change, const QString& file_name = QString());

// The settings file as it is on disk now, read from a copy in memory. This process's settings
// objects read the file only when its size or time changed since they last read it, and keep
// nothing of it after a read that failed: a file that could not be read for a while and comes
// back as it was reads as empty there. What an edit starts from is read here instead; it needs
// nothing but the file (no temporary folder, no room on any disk).
class StoredSettings {
 public:
  // `file_name` as for `writeSettings`.
  explicit StoredSettings(const QString& file_name = QString());
  ~StoredSettings();
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;

  // False when the file is there but cannot be read (a missing file reads as empty, as QSettings
  // reads it).
  bool readable() const { return settings_ != nullptr; }
  // What the file holds; only while it is readable.
  const QSettings& settings() const;

 private:
  int copy_ = -1;
  std::unique_ptr<QSettings> settings_;
};

// A lock file beside the settings file (the file's own write lock, the edit lock), held by this
// process until released or destroyed. A holder that is alive on this host keeps it however long
// it hangs: it may still write when it wakes. A lock whose holder cannot be confirmed alive (an
// empty or unreadable lock, one made on another host) is taken once older than
// kUnconfirmedLockStaleMs; one naming this process, which does not hold it, at once: a crashed
// window's process id reused.
class SettingsLockFile {
 public:
  explicit SettingsLockFile(const QString& name);
  ~SettingsLockFile();
  SettingsLockFile(const SettingsLockFile&) = delete;
  SettingsLockFile& operator=(const SettingsLockFile&) = delete;

  // Whether the lock was had by `deadline`. Looks often: QLockFile's own wait doubles its pauses,
  // so a window writing again and again would take the lock back long before this one looked again.
  bool take(const QDeadlineTimer& deadline);
  void release();
  // Why the last take failed: LockFailedError while another holder kept the lock.
  QLockFile::LockError error() const { return lock_.error(); }

 private:
  bool takeOver();

  QString name_;
  QLockFile lock_;
  bool held_ = false;
};

}  // namespace varnholt
