#include "desktop/interface_files.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace varnholt {
namespace {

QVariantMap result(bool ok, const QString& error) {
  return QVariantMap{{QStringLiteral("ok"), ok}, {QStringLiteral("error"), error}};
}

}  // namespace

bool writeWhole(QSaveFile& file, const QByteArray& bytes, QString* error) {
  // A short write (file size limit, full disk) is not always an error of the write itself, and
  // a commit after a failed flush still renames the truncated file over the old one: check
  // both, and cancel so the old file stays.
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  if (written) return true;
  *error = file.error() == QFileDevice::NoError ? QStringLiteral("Incomplete write") : file.errorString();
  file.cancelWriting();
  return false;
}

bool isSpecialFile(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && !info.isFile();
}

QUrl localFileUrl(const QUrl& url) {
  if (!url.scheme().isEmpty() || url.isEmpty()) return url;
  // The whole text, not just path(): a '#' or '?' in a file name would otherwise be cut off.
  const QString path = url.toString(QUrl::FullyDecoded);
  return QDir::isAbsolutePath(path) ? QUrl::fromLocalFile(path) : url;
}

QVariantMap readTextFile(const QUrl& requested) {
  const QUrl url = localFileUrl(requested);
  QVariantMap out = result(false, QString());
  out.insert(QStringLiteral("text"), QString());
  auto fail = [&out](const QString& error) {
    out.insert(QStringLiteral("error"), error);
    return out;
  };
  if (!url.isValid()) return fail(QStringLiteral("Invalid file URL."));
  if (!url.isLocalFile()) return fail(QStringLiteral("Only local files are supported."));
  const QString path = url.toLocalFile();
  if (path.trimmed().isEmpty()) return fail(QStringLiteral("Empty file path."));
  if (!QFileInfo::exists(path)) return fail(QStringLiteral("File does not exist."));
  if (isSpecialFile(path)) return fail(QStringLiteral("Failed to open file: %1").arg(QStringLiteral("Not a regular file")));

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return fail(QStringLiteral("Failed to open file: %1").arg(file.errorString()));
  }
  if (file.size() > kTextFileLimitBytes) return fail(QStringLiteral("File is too large (%1 bytes).").arg(file.size()));
  // A file that grows while we read is still cut at one byte past the limit.
  const QByteArray bytes = file.read(kTextFileLimitBytes + 1);
  if (bytes.size() > kTextFileLimitBytes) {
    return fail(QStringLiteral("File is too large (%1 bytes).").arg(qMax<qint64>(file.size(), bytes.size())));
  }
  out.insert(QStringLiteral("ok"), true);
  out.insert(QStringLiteral("text"), QString::fromUtf8(bytes));
  return out;
}

QVariantMap saveTextFile(const QUrl& requested, const QString& text) {
  const QUrl url = localFileUrl(requested);
  if (!url.isValid() || !url.isLocalFile()) return result(false, QCoreApplication::translate("AppController", "Invalid/non-local file URL"));
  const QString path = url.toLocalFile();
  if (path.isEmpty()) return result(false, QCoreApplication::translate("AppController", "Empty file path"));
  if (isSpecialFile(path)) {
    return result(false, QCoreApplication::translate("AppController", "Failed to open file: %1").arg(QStringLiteral("Not a regular file")));
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return result(false, QCoreApplication::translate("AppController", "Failed to open file: %1").arg(file.errorString()));
  }
  QString error;
  if (!writeWhole(file, text.toUtf8(), &error) || !file.commit()) {
    if (error.isEmpty()) error = file.errorString();
    return result(false, QCoreApplication::translate("AppController", "Failed to save file: %1").arg(error));
  }
  return result(true, QString());
}

QString readTextResource(const QString& path) {
  QString p = path.trimmed();
  if (p.startsWith(QLatin1String("qrc:/"))) {
    p = QStringLiteral(":/") + p.mid(5);
  } else if (p.startsWith(u'/')) {
    p = QStringLiteral(":") + p;
  }
  if (!p.startsWith(QLatin1String(":/"))) {
    qWarning() << "readTextResource: not a Qt resource path:" << path;
    return QString();
  }
  QFile file(p);
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning() << "readTextResource: failed to open:" << p;
    return QString();
  }
  return QString::fromUtf8(file.readAll());
}

QString licensesFolder(const QString& app_dir) {
  const QDir dir(app_dir);
  const QStringList candidates = {QDir::cleanPath(dir.filePath(QStringLiteral("../share/varnholt/licenses"))),
                                  dir.filePath(QStringLiteral("licenses")),
                                  QDir::cleanPath(dir.filePath(QStringLiteral("../Resources/licenses")))};
  for (const QString& candidate : candidates) {
    if (QFileInfo(candidate).isDir()) return candidate;
  }
  return candidates.last();
}

}  // namespace varnholt
