#include "desktop/document_teardown.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QQmlApplicationEngine>

namespace varnholt {

void releaseDocument(QQmlApplicationEngine& engine) {
  // Guarded: one root object's destruction may take another with it.
  QList<QPointer<QObject>> roots;
  for (QObject* object : engine.rootObjects()) roots.append(object);
  for (const QPointer<QObject>& object : roots) delete object.data();
  // Deferred deletions posted outside any event loop run only when asked for by type.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace varnholt
