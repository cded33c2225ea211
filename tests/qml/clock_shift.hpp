#pragma once
// Moves the time of day this process reads (not its monotonic clocks) by `ms`, as setting the
// system clock would; resetSystemClock() puts it back.
void shiftSystemClock(long long ms);
void resetSystemClock();
