// The system clock as a test sets it: the runner's own definitions of the calls that read the
// time of day take the place of the C library's for the whole process (Qt's and the JavaScript
// engine's Date.now() among them), and add the offset a test sets, as an NTP step or a hand
// change of the clock would. The monotonic clocks are left alone: nothing moves them.
#include "clock_shift.hpp"

#include <atomic>
#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

namespace {

std::atomic<long long> offset_ms{0};

template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool shifted(clockid_t id) {
  return id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE || id == CLOCK_TAI;
}

void shift(timespec* ts) {
  const long long ms = offset_ms.load(std::memory_order_relaxed);
  if (ms == 0) return;
  long long ns = static_cast<long long>(ts->tv_nsec) + (ms % 1000) * 1000000;
  ts->tv_sec += static_cast<time_t>(ms / 1000 + ns / 1000000000);
  ns %= 1000000000;
  if (ns < 0) {
    ns += 1000000000;
    --ts->tv_sec;
  }
  ts->tv_nsec = static_cast<long>(ns);
}

}  // namespace

void shiftSystemClock(long long ms) { offset_ms.fetch_add(ms, std::memory_order_relaxed); }

void resetSystemClock() { offset_ms.store(0, std::memory_order_relaxed); }

extern "C" int clock_gettime(clockid_t id, timespec* ts) noexcept {
  static const auto next = real<int (*)(clockid_t, timespec*)>("clock_gettime");
  const int result = next(id, ts);
  if (result == 0 && shifted(id)) shift(ts);
  return result;
}

extern "C" int gettimeofday(timeval* __restrict tv, void* __restrict tz) noexcept {
  timespec ts{};
  if (clock_gettime(CLOCK_REALTIME, &ts) != 0) return -1;
  tv->tv_sec = ts.tv_sec;
  tv->tv_usec = static_cast<suseconds_t>(ts.tv_nsec / 1000);
  if (tz != nullptr) {
    static const auto next = real<int (*)(timeval*, void*)>("gettimeofday");
    timeval ignored{};
    return next(&ignored, tz);
  }
  return 0;
}

extern "C" time_t time(time_t* out) noexcept {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  if (out != nullptr) *out = ts.tv_sec;
  return ts.tv_sec;
}
