#include "desktop/interface_files.hpp"

#include "desktop/engine_reason.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>

namespace varnholt {
namespace {

QVariantMap result(bool ok, const QString& error) {
  return QVariantMap{{QStringLiteral("ok"), ok}, {QStringLiteral("error"), error}};
}

}  // namespace

bool openForSaving(QSaveFile& file, QString* reason) {
  if (isSpecialFile(file.fileName())) {
    *reason = QCoreApplication::translate("AppController", "not a regular file");
    return false;
  }
  // QSaveFile refuses this case in English words of its own.
  if (const QFileInfo target(file.fileName()); target.exists() && !target.isWritable()) {
    *reason = QCoreApplication::translate("AppController", "the existing file is not writable");
    return false;
  }
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return true;
  *reason = file.errorString();
  return false;
}

QString writeFailure(const QFileDevice& file) {
  return file.error() == QFileDevice::NoError ? QCoreApplication::translate("AppController", "incomplete write")
                                              : file.errorString();
}

bool writeWhole(QSaveFile& file, const QByteArray& bytes, QString* error) {
  // A short write (file size limit, full disk) is not always an error of the write itself, and
  // a commit after a failed flush still renames the truncated file over the old one: check
  // both, and cancel so the old file stays.
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  if (written) return true;
  *error = writeFailure(file);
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
  // `shown` fills the reason as the interface shows it; `english` (when it differs) the English
  // "error".
  auto fail = [&out](const char* text, const QStringList& shown = {}, const QStringList& english = {}) {
    out.insert(QStringLiteral("error"), reasonInEnglish(ownReason(text, english.isEmpty() ? shown : english)));
    out.insert(QStringLiteral("reason"), ownReason(text, shown));
    return out;
  };
  if (!url.isValid()) return fail(QT_TRANSLATE_NOOP("AppController", "Invalid file URL."));
  if (!url.isLocalFile()) return fail(QT_TRANSLATE_NOOP("AppController", "Only local files are supported."));
  const QString path = url.toLocalFile();
  if (path.trimmed().isEmpty()) return fail(QT_TRANSLATE_NOOP("AppController", "Empty file path."));
  if (!QFileInfo::exists(path)) return fail(QT_TRANSLATE_NOOP("AppController", "File does not exist."));
  if (isSpecialFile(path)) return fail(QT_TRANSLATE_NOOP("AppController", "Failed to open file: not a regular file"));

  // Binary: a CR byte may be half of a UTF-16 character; line ends are mended after decoding.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return fail(QT_TRANSLATE_NOOP("AppController", "Failed to open file: %1"), {file.errorString()});
  }
  const auto tooLarge = [&fail](qint64 size) {
    return fail(QT_TRANSLATE_NOOP("AppController", "File is too large (%1 bytes; the limit is %2 bytes)."),
                {QLocale().toString(size), QLocale().toString(kTextFileLimitBytes)},
                {QString::number(size), QString::number(kTextFileLimitBytes)});
  };
  if (file.size() > kTextFileLimitBytes) return tooLarge(file.size());
  // A file that grows while we read is still cut at one byte past the limit.
  const QByteArray bytes = file.read(kTextFileLimitBytes + 1);
  if (bytes.size() > kTextFileLimitBytes) return tooLarge(qMax<qint64>(file.size(), bytes.size()));
  // UTF-8 unless a byte-order mark says otherwise (an editor's "Unicode" is UTF-16 with one);
  // the mark itself is dropped. Bytes that do not decode, or a NUL, make it no text file: a
  // binary file must not be read as a list of garbage "hands".
  QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8),
                         QStringConverter::Flag::Stateless);
  QString text = decoder.decode(bytes);
  // The UTF-16 decoder passes a lone surrogate on without counting it an error.
  if (decoder.hasError() || !text.isValidUtf16() || text.contains(QChar(u'\0'))) {
    return fail(QT_TRANSLATE_NOOP("AppController", "The file is not text: it holds bytes that are not UTF-8 text."));
  }
  text.remove(u'\r');
  out.insert(QStringLiteral("ok"), true);
  out.insert(QStringLiteral("text"), text);
  return out;
}

QVariantMap saveTextFile(const QUrl& requested, const QString& text) {
  const QUrl url = localFileUrl(requested);
  if (!url.isValid() || !url.isLocalFile()) return result(false, QCoreApplication::translate("AppController", "Invalid/non-local file URL"));
  const QString path = url.toLocalFile();
  if (path.isEmpty()) return result(false, QCoreApplication::translate("AppController", "Empty file path"));
  QSaveFile file(path);
  QString error;
  if (!openForSaving(file, &error)) {
    return result(false, QCoreApplication::translate("AppController", "Failed to open file: %1").arg(error));
  }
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
