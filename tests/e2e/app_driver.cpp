#include "app_driver.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QThread>

#include "desktop/app_controller.hpp"
#include "desktop/document_teardown.hpp"
#include "desktop/language_manager.hpp"
#include "desktop/update_manager.hpp"

namespace e2e {
namespace {

QMutex g_mutex;
// Each message with the step the test had last reached when it came.
QList<std::pair<QString, QString>> g_messages;
QString g_step;
QtMessageHandler g_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
    QMutexLocker lock(&g_mutex);
    g_messages.append({message, g_step});
  }
  if (g_previous) g_previous(type, context, message);
}

// Children of both kinds: QObject children hold popups, dialogs and timers; visual children hold
// what a layout or a popup's overlay reparented.
template <typename Visit>
void walk(QObject* from, Visit visit) {
  QList<QObject*> pending{from};
  QSet<QObject*> seen;
  while (!pending.isEmpty()) {
    QObject* object = pending.takeFirst();
    if (!object || seen.contains(object)) continue;
    seen.insert(object);
    visit(object);
    for (QObject* child : object->children()) pending.append(child);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
      for (QQuickItem* child : item->childItems()) pending.append(child);
    }
  }
}

QObject* treeRoot(QQuickWindow* window, QObject* from) {
  if (from) return from;
  return window ? window->contentItem() : nullptr;
}

// Shown in the window: the item and all its ancestors visible with some opacity.
bool shown(QQuickItem* item) {
  for (QQuickItem* it = item; it; it = it->parentItem()) {
    if (!it->isVisible() || it->opacity() <= 0.0) return false;
  }
  return true;
}

}  // namespace

void MessageLog::install() { g_previous = qInstallMessageHandler(handler); }

QStringList MessageLog::take() {
  QMutexLocker lock(&g_mutex);
  QStringList out;
  for (const auto& [m, step] : g_messages) {
    if (!isPlatformNoise(m)) out.append(step.isEmpty() ? m : QStringLiteral("%1 (after %2)").arg(m, step));
  }
  g_messages.clear();
  return out;
}

void MessageLog::setStep(const QString& step) {
  QMutexLocker lock(&g_mutex);
  g_step = step;
}

bool MessageLog::isPlatformNoise(const QString& message) {
  return message.startsWith(QLatin1String("QXcbConnection")) || message.startsWith(QLatin1String("qt.qpa.")) ||
         message.contains(QLatin1String("XDG_RUNTIME_DIR")) || message.startsWith(QLatin1String("libEGL")) ||
         message.startsWith(QLatin1String("MESA")) ||
         message == QLatin1String("This plugin does not support propagateSizeHints()") ||
         // Qt's animation clock on its own bookkeeping: only QUnifiedTimer stops its driver, and
         // directly so while only pause animations run (the controls' scroll bars fading out), so
         // that on a loaded machine it can find the driver stopped already.
         message == QLatin1String("QUnifiedTimer::stopAnimationDriver: driver is not running");
}

AppInstance::AppInstance() {
  engine_ = std::make_unique<QQmlApplicationEngine>();
  // In the desktop program's order: the stored language's translator is in place before the
  // document loads.
  language_ = new LanguageManager(engine_.get());
  engine_->rootContext()->setContextProperty(QStringLiteral("languageManager"), language_);
  controller_ = new AppController;
  engine_->rootContext()->setContextProperty(QStringLiteral("appController"), controller_);
  QObject::connect(controller_, &AppController::runningChanged, controller_, [this] {
    if (controller_->running()) ++solveStarts_;
  });
  updates_ = new UpdateManager;
  engine_->rootContext()->setContextProperty(QStringLiteral("updates"), updates_);
  QObject::connect(engine_.get(), &QQmlApplicationEngine::warnings, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& error : warnings) qWarning().noquote() << error.toString();
  });
  engine_->addImportPath(QStringLiteral("qrc:/"));
  engine_->load(QUrl(QStringLiteral("qrc:/Varnholt/Main.qml")));
  if (!engine_->rootObjects().isEmpty()) window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
}

AppInstance::~AppInstance() {
  // A running solve stops first; the document goes before the objects its bindings read.
  if (controller_ && controller_->running()) {
    controller_->cancelSolve();
    waitFor([this] { return !controller_->running(); }, 60000);
  }
  // No close(): closing asks about unsaved work, as it should for a user. Hidden first, so the
  // scene graph lets go of the items before the document goes.
  if (window_) {
    window_->hide();
    QCoreApplication::processEvents();
  }
  // As the program ends: the document and the rows its views were still building go while the
  // engine lives, then the engine.
  varnholt::releaseDocument(*engine_);
  window_ = nullptr;
  engine_.reset();
  delete updates_;
  delete controller_;
  delete language_;
  QCoreApplication::processEvents();
}

bool AppInstance::seedRandom(unsigned seed) {
  QQmlComponent component(engine_.get());
  component.setData(QStringLiteral("import QtQml\n"
                                   "import \"qrc:/Varnholt/components/random.js\" as Random\n"
                                   "QtObject { Component.onCompleted: Random.setSource(Random.seeded(%1)) }\n")
                        .arg(seed)
                        .toUtf8(),
                    QUrl(QStringLiteral("qrc:/e2e/SeedRandom.qml")));
  std::unique_ptr<QObject> done(component.create());
  return done != nullptr;
}

QQuickItem* AppInstance::root() const { return window_ ? window_->contentItem() : nullptr; }

QList<QQuickItem*> visibleItems(QQuickWindow* window, const QString& name, QObject* from) {
  QList<QQuickItem*> found;
  walk(treeRoot(window, from), [&](QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item && object->objectName() == name && shown(item)) found.append(item);
  });
  return found;
}

QObject* anyObject(QQuickWindow* window, const QString& name, QObject* from) {
  QObject* found = nullptr;
  walk(treeRoot(window, from), [&](QObject* object) {
    if (!found && object->objectName() == name) found = object;
  });
  return found;
}

QList<QQuickItem*> visibleTexts(QQuickItem* from) {
  QList<QQuickItem*> found;
  walk(from, [&](QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !shown(item)) return;
    const char* cls = item->metaObject()->className();
    const bool textual = item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
                         item->inherits("QQuickTextEdit");
    if (textual && cls) found.append(item);
  });
  return found;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qSleep(5);
  }
  return true;
}

}  // namespace e2e
