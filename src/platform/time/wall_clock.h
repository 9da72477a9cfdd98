#pragma once

#include <cstdint>

#include "platform/time/date_time.h"

/// The date and time of day. Nothing else in the game asks the system for them.
namespace wall_clock {

/// Local time.
DateTime Now();
DateTime UtcNow();
/// Whole seconds since 1970 began in UTC.
std::int64_t UnixSeconds();

/// Takes the clock off the system's: from now on it reads `now`, in UTC too, and moves only by `Advance` and `Shift`.
void Set(DateTime now);
/// Lets a frame's time pass on a clock that was `Set`. The system's clock needs no help and ignores it.
void Advance(double seconds);
/// Turns the clock forward or back, as a player might.
void Shift(double seconds);

}  // namespace wall_clock
