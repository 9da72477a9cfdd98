#pragma once

#include <string>
#include <string_view>

#include "platform/time/date_time.h"

/// The save keeps moments as text. These read and write that text, and say when a new day has begun.
namespace calendar {

/// The present moment as the save writes it.
std::string NowText();
/// A text that is empty, or no date, reads as the first moment of 1970.
DateTime Read(std::string_view text);
/// From a saved moment until now, in local time; negative after a flight to a time zone further west.
TimeSpan Since(std::string_view text);

/// The present moment on the game's clock in UTC, as the save writes the start of a wait.
std::string UtcNowText();
/// From a saved UTC moment until now: what a wait has run, whatever the time zone. None for a moment still to come.
TimeSpan SinceUtc(std::string_view text);

/// A later date: when the shop, the sign-in and the missions start afresh. What was done on a date that is still to
/// come, as a flight west can leave it, comes back on the day after that date and not before, so no day pays twice.
bool IsNewDay(DateTime then, DateTime now);
/// The same from a saved moment until now.
bool IsNewDaySince(std::string_view text);
/// The saved moment falls on today's date.
bool IsToday(std::string_view text);

}  // namespace calendar
