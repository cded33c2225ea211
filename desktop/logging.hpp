#pragma once
// Optional file log: with PELLION_ENABLE_LOGS or VARNHOLT_ENABLE_LOGS on, every message of every
// thread becomes one timestamped line ("2025-03-01T14:05:09.123 [WARN] text") in each open log
// file; with both off, debug and info messages are filtered out.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace varnholt {

// "1", "on", "yes", "true" after trimming and lower-casing; unset, empty or anything else is off.
bool envFlagEnabled(const char* name);
bool flagTextEnabled(const QByteArray& value);

// "2025-03-01T14:05:09.123 [INFO] text\n"
QString formatLogLine(QtMsgType type, const QString& message, const QString& timestamp);

// Owns the log files for the run and the installed handler; its destructor withdraws the
// handler before the files close, so messages logged during teardown never touch a closed file.
class FileLog {
 public:
  // Opens each path for appending (those that fail are left out) and installs the handler when
  // at least one opened.
  explicit FileLog(const std::vector<QString>& paths);
  ~FileLog();
  FileLog(const FileLog&) = delete;
  FileLog& operator=(const FileLog&) = delete;

  bool active() const { return !files_.empty(); }
  const std::vector<std::unique_ptr<QFile>>& files() const { return files_; }

 private:
  std::vector<std::unique_ptr<QFile>> files_;
  QtMessageHandler previous_handler_ = nullptr;
};

// The per-user folder for the second log file: the application's local data folder.
QString userLogFolder();

}  // namespace varnholt
