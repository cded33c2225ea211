#pragma once
// The available geometry of a window's screen (the desktop less panels and docks), which Qt Quick
// 6.4 does not offer to documents. Follows the window to another screen and the screen's changes.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class QScreen;

class ScreenArea : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
  Q_PROPERTY(QRect availableGeometry READ availableGeometry NOTIFY availableGeometryChanged)
  Q_PROPERTY(QSize screenSize READ screenSize NOTIFY availableGeometryChanged)

 public:
  explicit ScreenArea(QObject* parent = nullptr);

  QWindow* window() const { return window_; }
  void setWindow(QWindow* window);
  // Empty when there is neither a window screen nor a primary screen.
  QRect availableGeometry() const;
  QSize screenSize() const;

 signals:
  void windowChanged();
  void availableGeometryChanged();

 private:
  QScreen* screen() const;
  void watchScreen();

  QPointer<QWindow> window_;
  QPointer<QScreen> watched_;
  QMetaObject::Connection screenChanged_;
  QMetaObject::Connection geometryChanged_;
};
