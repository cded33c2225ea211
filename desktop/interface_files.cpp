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

#include <algorithm>
#include <optional>

namespace varnholt {
namespace {

QVariantMap result(bool ok, const QString& error) {
  return QVariantMap{{QStringLiteral("ok"), ok}, {QStringLiteral("error"), error}};
}

// Windows-1252 where it differs from Latin-1: the characters of the bytes 0x80-0x9F. The five
// bytes it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their Latin-1 code points, as
// Windows itself decodes them: they are letters in the neighbouring code pages (Polish Ź is 0x8F
// in Windows-1250), so a file holding one is text in some 8-bit encoding and its hands import.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    *out++ = byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t(byte);
  }
  return text;
}

// A UTF-16 or UTF-32 text after its byte-order mark, strictly: bytes that are not a whole number
// of code units, a lone surrogate or a code point past U+10FFFF make it no text (a decoder that
// replaces them would read a damaged or mislabelled file as garbage "hands").
std::optional<QString> fromCodeUnits(QByteArrayView bytes, qsizetype unit, bool bigEndian) {
  if (bytes.size() % unit != 0) return std::nullopt;
  QString text;
  text.reserve(bytes.size() / unit);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (qsizetype i = 0; i < bytes.size(); i += unit) {
    char32_t value = 0;
    for (qsizetype k = 0; k < unit; ++k) value = (value << 8) | data[i + (bigEndian ? k : unit - 1 - k)];
    if (unit == 2) {
      text.append(QChar(char16_t(value)));
    } else if (value > 0x10FFFF || QChar::isSurrogate(value)) {
      return std::nullopt;
    } else {
      text.append(QChar::fromUcs4(value));
    }
  }
  if (!text.isValidUtf16()) return std::nullopt;
  return text;
}

std::optional<QString> fromUtf8(QByteArrayView bytes) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError() || !text.isValidUtf16()) return std::nullopt;
  return text;
}

// The text of a file's bytes: in the encoding a UTF-16 or UTF-32 byte-order mark names, else
// UTF-8 where the bytes are UTF-8, else Windows-1252 (what editors save as "ANSI" in the
// languages the interface speaks; Latin-1 files read the same but for 0x80-0x9F, which Latin-1
// gives to control codes no text holds). A mark is no part of the text. Nothing when a marked
// UTF-16 or UTF-32 file does not decode; a UTF-8 mark before bytes that are not UTF-8 is taken
// as the mark of an editor that added an "ANSI" line to a UTF-8 file.
std::optional<QString> decodeText(QByteArrayView bytes) {
  struct WideMark {
    QByteArrayView bytes;
    qsizetype unit;  // bytes per code unit
    bool bigEndian;
  };
  // UTF-32 LE before UTF-16 LE: its mark begins with UTF-16 LE's.
  static constexpr WideMark kWideMarks[] = {{QByteArrayView("\xFF\xFE\x00\x00", 4), 4, false},
                                            {QByteArrayView("\x00\x00\xFE\xFF", 4), 4, true},
                                            {QByteArrayView("\xFF\xFE", 2), 2, false},
                                            {QByteArrayView("\xFE\xFF", 2), 2, true}};
  for (const WideMark& mark : kWideMarks) {
    if (bytes.startsWith(mark.bytes)) return fromCodeUnits(bytes.sliced(mark.bytes.size()), mark.unit, mark.bigEndian);
  }
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
  if (std::optional<QString> text = fromUtf8(bytes)) return text;
  return fromWindows1252(bytes);
}

// Text holds no control character but tab, the line ends and form feed: a NUL or an escape is
// the mark of a binary file, which must not be read as a list of garbage "hands".
bool isText(QStringView text) {
  return std::none_of(text.begin(), text.end(), [](QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r' && u != u'\f') || u == 0x7F;
  });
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
  std::optional<QString> text = decodeText(bytes);
  if (!text || !isText(*text)) {
    return fail(QT_TRANSLATE_NOOP("AppController", "The file is not text."));
  }
  // CR LF, and a CR alone (old Mac files), each end one line.
  text->replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text->replace(u'\r', u'\n');
  out.insert(QStringLiteral("ok"), true);
  out.insert(QStringLiteral("text"), *text);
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
