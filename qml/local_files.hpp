#pragma once
// The local file system as the in-window file dialog needs it: where a typed name lands, what is
// there, and the URL to hand on. Qt Quick 6.4 offers documents none of this.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class LocalFiles : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit LocalFiles(QObject* parent = nullptr) : QObject(parent) {}

  Q_INVOKABLE QUrl homeFolder() const;
  // `typed` read the way a shell reads it: "~" is the home folder, an absolute path stands as it
  // is, anything else lies under `folder`. The result: "path" (clean, absolute), "url" (a file
  // URL), "name" (the last part), "exists", "isDir", "folderExists" (the folder it would be in).
  Q_INVOKABLE QVariantMap resolve(const QUrl& folder, const QString& typed) const;
  // The folder above; the folder itself at the root.
  Q_INVOKABLE QUrl parentFolder(const QUrl& folder) const;
  // The local path of a file URL, for showing.
  Q_INVOKABLE QString displayPath(const QUrl& url) const;
};
