// Ending the document: every object it made dies while the engine lives. Views hand their
// delegates to deleteLater; a delegate left for later outlives the engine's JavaScript heap, and
// its items then warn as they go ("Cannot find member data"), after the window is gone.
#include <QtTest>

#include <QMutex>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>

#include "desktop/document_teardown.hpp"

namespace {

// A window whose list shows five rows and builds the rows below them in the background.
constexpr char kDocument[] = R"(
import QtQuick
Window {
    width: 200; height: 100; visible: true
    ListView {
        anchors.fill: parent
        cacheBuffer: 200
        model: 40
        delegate: Rectangle {
            objectName: "row"
            property real weight: index / 2
            property Item partner: parent
            width: 200; height: 20
            color: weight > 0.5 ? "red" : "blue"
        }
    }
}
)";

// Incubates only when asked, so a background row can be left half made.
class StepwiseIncubation : public QQmlIncubationController {
 public:
  void step() { incubateFor(0); }
};

// What the engine's teardown left behind: Qt hands parentless leftovers to the application object.
int leftOverRows() {
  const QObjectList children = QCoreApplication::instance()->children();
  return int(std::count_if(children.begin(), children.end(),
                           [](QObject* o) { return o->objectName() == QLatin1String("row"); }));
}

QMutex g_mutex;
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) {
    QMutexLocker lock(&g_mutex);
    g_warnings.append(message);
  }
  if (g_previous) g_previous(type, context, message);
}

QList<QPointer<QQuickItem>> rows(QQuickWindow* window) {
  QList<QPointer<QQuickItem>> found;
  QList<QQuickItem*> pending{window->contentItem()};
  while (!pending.isEmpty()) {
    QQuickItem* item = pending.takeFirst();
    if (item->objectName() == QLatin1String("row")) found.append(item);
    pending.append(item->childItems());
  }
  return found;
}

int alive(const QList<QPointer<QQuickItem>>& items) {
  return int(std::count_if(items.begin(), items.end(), [](const QPointer<QQuickItem>& p) { return !p.isNull(); }));
}

}  // namespace

class DocumentTeardownTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

  // The user's case: the window goes while rows below the view are still being built.
  void init() {
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->setIncubationController(&incubation_);
    engine_->loadData(kDocument);
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().value(0));
    QVERIFY(window_);
    QTRY_VERIFY(rows(window_).size() >= 5);
    // A row below the view begun and not finished.
    for (int i = 0; i < 3; ++i) incubation_.step();
    QCOMPARE(leftOverRows(), 0);
  }
  void cleanup() {
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Without the release the engine goes first and half-made rows outlive it: the hazard is real.
  void rowsOutliveAnEngineDeletedFirst() {
    engine_.reset();
    QVERIFY(leftOverRows() > 0);
  }

  void releaseEndsTheWholeDocumentWhileTheEngineLives() {
    const QPointer<QQuickWindow> window(window_);
    const QList<QPointer<QQuickItem>> shown = rows(window_);
    g_previous = qInstallMessageHandler(collect);
    varnholt::releaseDocument(*engine_);
    QVERIFY(window.isNull());
    QCOMPARE(alive(shown), 0);
    QCOMPARE(leftOverRows(), 0);
    QVERIFY(engine_->rootObjects().isEmpty());
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    qInstallMessageHandler(g_previous);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
  }

 private:
  StepwiseIncubation incubation_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  QQuickWindow* window_ = nullptr;

};

QTEST_MAIN(DocumentTeardownTest)
#include "document_teardown_test.moc"
