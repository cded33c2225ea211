/*
 * Pairs a QTimer that only wakes the object with a deadline that decides whether the wait is over;
 * each tick passes through the public triggered signal to onTriggered.
 */
#include "steady_timer.hpp"

#include <algorithm>

SteadyTimer::SteadyTimer(QObject* parent) : QObject(parent) {
  tick_.setSingleShot(true);
  tick_.setTimerType(Qt::PreciseTimer);
  connect(&tick_, &QTimer::timeout, this, &SteadyTimer::triggered);
  connect(this, &SteadyTimer::triggered, this, &SteadyTimer::onTriggered);
}

void SteadyTimer::setDuration(int ms) {
  ms = std::max(ms, 0);
  if (ms == duration_) return;
  duration_ = ms;
  emit durationChanged();
}

void SteadyTimer::arm() {
  deadline_.setRemainingTime(duration_, Qt::PreciseTimer);
  tick_.start(duration_);
  setRunning(true);
}

void SteadyTimer::disarm() {
  tick_.stop();
  setRunning(false);
}

void SteadyTimer::onTriggered() {
  // A triggered signal that arrives after disarm() must not end a wait.
  if (!running_) return;
  const qint64 left = deadline_.remainingTime();
  if (left > 0) {
    tick_.start(static_cast<int>(left));
    return;
  }
  // Cleared before expired() so that a handler may call arm() and leave the timer running.
  setRunning(false);
  emit expired();
}

void SteadyTimer::setRunning(bool running) {
  if (running == running_) return;
  running_ = running;
  emit runningChanged();
}
