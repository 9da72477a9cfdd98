#pragma once

#include <cstdint>

#include "platform/time/date_time.h"

/// The date and time of day. Nothing else in the game asks the system for them.
///
/// The game keeps a clock of its own in UTC, which never goes back: it runs on with the time that really passes, and
/// follows the device's clock whenever that is ahead of it. A device clock set back is therefore never time that
/// passed, and set forward again it only catches up. Local time is the game's clock in the device's time zone.
namespace wall_clock {

/// Local time, on the game's clock. No later than `DateTime::Last`.
DateTime Now();
/// The game's clock, in UTC: never earlier than a moment it has shown, nor than one handed to `SeenUpTo`.
DateTime UtcNow();
/// Whole seconds since 1970 began in UTC.
std::int64_t UnixSeconds();

/// A new run of the program, which has seen no moment yet: its clock starts where the device's is.
void BeginRun();
/// A moment in UTC that the game has already seen, as a save remembers it: the clock goes on from there at least.
void SeenUpTo(DateTime utc);
/// The device's clock reads less than the game's by more than a minute.
bool IsBehind();

/// Takes the clock off the system's: from now on it reads `now`, in UTC too, and moves only by `Advance` and `Shift`.
/// What the game had seen is forgotten, and the time zone is UTC until `SetZone`.
void Set(DateTime now);
/// Lets a frame's time pass on a clock that was `Set`. The system's clock needs no help and ignores it.
void Advance(double seconds);
/// Turns the device's clock forward or back, as a player might.
void Shift(double seconds);
/// Puts the device in a time zone this many seconds ahead of UTC, in place of the system's.
void SetZone(double secondsAhead);

}  // namespace wall_clock
