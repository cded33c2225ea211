/*
 * Follows a window to its current screen through two stored connections, one on the window and one
 * on the screen, each dropped before its replacement is made; without a window screen the primary
 * screen stands in.
 */
#include "screen_area.hpp"

#include <QGuiApplication>
#include <QScreen>

ScreenArea::ScreenArea(QObject* parent) : QObject(parent) { watchScreen(); }

void ScreenArea::setWindow(QWindow* window) {
  if (window == window_) return;
  // Without this the former window would go on triggering updates here.
  disconnect(screenChanged_);
  window_ = window;
  if (window_) {
    screenChanged_ = connect(window_, &QWindow::screenChanged, this, [this] {
      watchScreen();
      emit availableGeometryChanged();
    });
  }
  watchScreen();
  emit windowChanged();
  emit availableGeometryChanged();
}

QScreen* ScreenArea::screen() const {
  if (window_ && window_->screen()) return window_->screen();
  return QGuiApplication::primaryScreen();
}

void ScreenArea::watchScreen() {
  QScreen* current = screen();
  // Connecting again to the same screen would emit the change signal twice for one change.
  if (current == watched_) return;
  disconnect(geometryChanged_);
  watched_ = current;
  if (current) {
    geometryChanged_ = connect(current, &QScreen::availableGeometryChanged, this, &ScreenArea::availableGeometryChanged);
  }
}

QRect ScreenArea::availableGeometry() const {
  const QScreen* s = screen();
  return s ? s->availableGeometry() : QRect();
}

QSize ScreenArea::screenSize() const {
  const QScreen* s = screen();
  return s ? s->size() : QSize();
}
