// Developer tool: the test runner's clock shift for any program, loaded before it
// (LD_PRELOAD=.../libclock_shift_preload.so). The time of day it reads is moved by the
// milliseconds in VARNHOLT_CLOCK_SHIFT_MS at its start and, on each SIGUSR2, by those written in the
// file VARNHOLT_CLOCK_SHIFT_FILE names (one integer, which replaces the shift): a window's clock
// taken past midnight while it runs, as midnight, a wake from sleep or the clock set on would.
// The monotonic clocks are left alone.
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "clock_shift.hpp"

namespace {

const char* shift_file = nullptr;

// Only calls that may run in a signal handler: open, read, close.
void readShiftFile(int) {
  if (shift_file == nullptr) return;
  const int fd = ::open(shift_file, O_RDONLY);
  if (fd < 0) return;
  char text[32] = {};
  const ssize_t got = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (got <= 0) return;
  long long ms = 0;
  bool negative = false;
  for (ssize_t i = 0; i < got; ++i) {
    if (i == 0 && text[i] == '-')
      negative = true;
    else if (text[i] >= '0' && text[i] <= '9')
      ms = ms * 10 + (text[i] - '0');
    else
      break;
  }
  resetSystemClock();
  shiftSystemClock(negative ? -ms : ms);
}

__attribute__((constructor)) void startShifted() {
  if (const char* start = std::getenv("VARNHOLT_CLOCK_SHIFT_MS")) shiftSystemClock(std::strtoll(start, nullptr, 10));
  shift_file = std::getenv("VARNHOLT_CLOCK_SHIFT_FILE");
  if (shift_file != nullptr) {
    struct sigaction action {};
    action.sa_handler = readShiftFile;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR2, &action, nullptr);
  }
}

}  // namespace
