/*
 * Copies Qt's log messages into files while a FileLog lives. Its constructor opens the files and
 * lists them in a global that the handler, a plain function without an object, can reach. The
 * handler formats each message and writes it to every listed file under the mutex; the destructor
 * undoes this in reverse order.
 */
#include "desktop/logging.hpp"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdlib>
#include <mutex>

namespace varnholt {
namespace {

// The handler runs on any thread; the mutex makes each message one whole line in every file.
std::mutex g_log_mutex;
// Borrowed pointers: FileLog owns the files, so they must leave this list before it destroys them.
std::vector<QFile*> g_log_files;

const char* levelWord(QtMsgType type) {
  switch (type) {
    case QtDebugMsg: return "DEBUG";
    case QtWarningMsg: return "WARN";
    case QtCriticalMsg: return "ERROR";
    case QtFatalMsg: return "FATAL";
    default: return "INFO";
  }
}

void fileLogMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Built before the lock is taken, so lines from two threads can land slightly out of timestamp
  // order.
  const QString line =
      formatLogLine(type, message, QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
  {
    std::lock_guard lock(g_log_mutex);
    for (QFile* file : g_log_files) {
      if (file == nullptr || !file->isOpen()) continue;
      QTextStream stream(file);
      stream.setEncoding(QStringConverter::Utf8);
      stream << line;
      // Flushed per message, so a fatal one is handed to the file before the abort below.
      stream.flush();
    }
  }
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

bool flagTextEnabled(const QByteArray& value) {
  const QByteArray v = value.trimmed().toLower();
  return v == "1" || v == "on" || v == "yes" || v == "true";
}

bool envFlagEnabled(const char* name) { return flagTextEnabled(qgetenv(name)); }

QString formatLogLine(QtMsgType type, const QString& message, const QString& timestamp) {
  return timestamp + QStringLiteral(" [") + QLatin1String(levelWord(type)) + QStringLiteral("] ") + message +
         QLatin1Char('\n');
}

FileLog::FileLog(const std::vector<QString>& paths) {
  for (const QString& path : paths) {
    auto file = std::make_unique<QFile>(path);
    if (file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) files_.push_back(std::move(file));
  }
  if (files_.empty()) return;
  {
    std::lock_guard lock(g_log_mutex);
    for (const auto& file : files_) g_log_files.push_back(file.get());
  }
  // Installed after the list is filled, so the first message already finds its files.
  previous_handler_ = qInstallMessageHandler(fileLogMessageHandler);
}

FileLog::~FileLog() {
  if (files_.empty()) return;
  qInstallMessageHandler(previous_handler_);
  // A handler call still running on another thread either finishes its write first or finds the
  // list empty.
  std::lock_guard lock(g_log_mutex);
  g_log_files.clear();
}

QString userLogFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  // Opening a log file does not create missing folders.
  QDir().mkpath(folder);
  return folder;
}

}  // namespace varnholt
