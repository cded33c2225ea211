#pragma once
// Drives the whole application as a user does: one instance is the real main document with the
// real controller, language manager and update manager, as the desktop program creates them; the
// driver finds items by objectName, scrolls them into view with the wheel, clicks and types on the
// window, and saves a screenshot of each step. It never calls a page function or writes a property.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;
class AppController;
class LanguageManager;
class UpdateManager;

namespace e2e {

// Every warning, critical message and QML error the application prints while installed.
class MessageLog {
 public:
  static void install();
  static QStringList take();
  // The step the test has reached (its last screenshot), named beside each message that comes
  // after it: a message under load shows where the walk was.
  static void setStep(const QString& step);
  // Messages of the platform, not of the application (xcb, the GL driver, Qt's animation clock).
  static bool isPlatformNoise(const QString& message);
};

class AppInstance {
 public:
  AppInstance();
  ~AppInstance();

  QQuickWindow* window() const { return window_; }
  AppController* controller() const { return controller_; }
  QQuickItem* root() const;
  // Puts a seeded source in place of the interface's one random source (the module's library
  // script, shared by every document of the engine).
  bool seedRandom(unsigned seed);
  // Solves started so far; a short solve may start and end between two looks at `running`.
  int solveStarts() const { return solveStarts_; }

 private:
  std::unique_ptr<QQmlApplicationEngine> engine_;
  LanguageManager* language_ = nullptr;
  AppController* controller_ = nullptr;
  UpdateManager* updates_ = nullptr;
  QQuickWindow* window_ = nullptr;
  int solveStarts_ = 0;
};

// The items under `from` (the window's whole tree when null) with this objectName, shown ones only.
QList<QQuickItem*> visibleItems(QQuickWindow* window, const QString& name, QObject* from = nullptr);
// Any object (an item, a popup, a dialog) under the window's tree with this objectName.
QObject* anyObject(QQuickWindow* window, const QString& name, QObject* from = nullptr);
// Every shown item of the tree under `from` with a text property (Text, TextInput, labels).
QList<QQuickItem*> visibleTexts(QQuickItem* from);

bool waitFor(const std::function<bool()>& condition, int timeoutMs);

}  // namespace e2e
