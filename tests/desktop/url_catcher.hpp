#pragma once
// Stands in for the desktop's handler of a URL scheme: records what the program asked it to open.
//   QDesktopServices::setUrlHandler("file", &catcher, "open");

#include <QList>
#include <QObject>
#include <QUrl>

namespace fixtures {

class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }
};

}  // namespace fixtures
