/*
 * Turns typed names and file URLs into local paths by string handling through QDir, asking the
 * disk only for what exists; a folder that is not local is replaced by the home folder.
 */
#include "local_files.hpp"

#include <QDir>
#include <QFileInfo>

QUrl LocalFiles::homeFolder() const { return QUrl::fromLocalFile(QDir::homePath()); }

QVariantMap LocalFiles::resolve(const QUrl& folder, const QString& typed) const {
  QString text = typed.trimmed();
  // Only a bare "~" or "~/" is expanded: "~/a" becomes home plus "/a", while "~a" stays an
  // ordinary name under the folder.
  if (text == QLatin1String("~") || text.startsWith(QLatin1String("~/")))
    text = QDir::homePath() + text.mid(1);
  const QString base = folder.isLocalFile() ? folder.toLocalFile() : QDir::homePath();
  // Empty text gives the folder itself, and cleanPath folds ".." as text, without following
  // symbolic links.
  const QString path = QDir::cleanPath(QDir::isAbsolutePath(text) ? text : QDir(base).filePath(text));
  const QFileInfo info(path);
  return {{QStringLiteral("path"), path},
          {QStringLiteral("url"), QUrl::fromLocalFile(path)},
          {QStringLiteral("name"), info.fileName()},
          {QStringLiteral("exists"), info.exists()},
          {QStringLiteral("isDir"), info.isDir()},
          {QStringLiteral("folderExists"), info.dir().exists()}};
}

QUrl LocalFiles::parentFolder(const QUrl& folder) const {
  QDir dir(folder.isLocalFile() ? folder.toLocalFile() : QDir::homePath());
  dir.cdUp();
  return QUrl::fromLocalFile(dir.absolutePath());
}

QString LocalFiles::displayPath(const QUrl& url) const {
  return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}
