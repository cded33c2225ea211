#pragma once
// Plain-text files for the interface (range import and export) and the application's own
// resources. Results are maps with "ok", "error" and (reads) "text"; nothing is logged. A failed
// read also carries "reason", the refusal as the interface translates it where it shows it
// ({"text", "args"}, as engine_reason makes them); "error" is that reason in English.

#include <QSaveFile>
#include <QString>
#include <QUrl>
#include <QVariantMap>

namespace varnholt {

inline constexpr qint64 kTextFileLimitBytes = 2097152;

// A scheme-less absolute path ("/home/me/spot.varnholtproj") as a local file URL; any other URL
// unchanged. File dialogs and typed paths hand over either form.
QUrl localFileUrl(const QUrl& url);

QVariantMap readTextFile(const QUrl& url);
QVariantMap saveTextFile(const QUrl& url, const QString& text);

// A resource path (":/…", "qrc:/…" or "/…" taken as ":/…") read as UTF-8; empty with a
// warning when it is not a resource path or cannot be opened.
QString readTextResource(const QString& path);

// The folder of licence texts: the first that exists of <appDir>/../share/varnholt/licenses,
// <appDir>/licenses and the bundle form <appDir>/../Resources/licenses (the last also when
// none exists).
QString licensesFolder(const QString& app_dir);

// Opens `file` for a save that replaces its target whole; otherwise puts the reason in `reason`,
// in the interface's language (the system's own error words stay as the system gives them).
bool openForSaving(QSaveFile& file, QString* reason);

// Why a write or flush of `file` failed, in the interface's language.
QString writeFailure(const QFileDevice& file);

// Writes all of `bytes`; otherwise cancels the save (the target stays as it was) and puts the
// reason in `error`.
bool writeWhole(QSaveFile& file, const QByteArray& bytes, QString* error);

// True for an existing path that is not a regular file (a directory, FIFO or device): reading
// one could block forever or never end.
bool isSpecialFile(const QString& path);

}  // namespace varnholt
