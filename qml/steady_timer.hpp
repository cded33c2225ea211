#pragma once
// A one-shot wait of `duration` ms from the last arm(), counted on the monotonic clock. Qt Quick's
// Timer keeps the animation clock, which leaps ahead by seconds on a busy machine once slow frames
// stop (a six-second notice went after a tenth of a second); Date.now() follows the system clock,
// which an NTP step or a hand setting moves back or forth (a notice set back 20 s stayed 26 s).
// Neither clock moves this one.

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class SteadyTimer : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // Read at each arm(): a wait already armed keeps the length it was armed with.
  Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
  Q_PROPERTY(bool running READ running NOTIFY runningChanged)

 public:
  explicit SteadyTimer(QObject* parent = nullptr);

  int duration() const { return duration_; }
  void setDuration(int ms);
  bool running() const { return running_; }

  // Starts the wait again from now.
  Q_INVOKABLE void arm();
  Q_INVOKABLE void disarm();

 signals:
  void durationChanged();
  void runningChanged();
  // The wait is over.
  void expired();
  // A tick of the timer beneath. A tick before the deadline (a coarse timer may come a little
  // early) waits again for what is left, so the wait is never cut short.
  void triggered();

 private:
  void onTriggered();
  void setRunning(bool running);

  int duration_ = 1000;
  bool running_ = false;
  QDeadlineTimer deadline_;
  QTimer tick_;
};
