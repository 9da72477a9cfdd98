/*
 * Turns saved text into moments and compares them with the clock; the local and the UTC functions
 * must not be mixed on one text, since it carries no sign of which clock wrote it.
 */
#include "core/rules/calendar.h"

#include <algorithm>

#include "platform/time/wall_clock.h"

namespace calendar {

std::string NowText() {
    return wall_clock::Now().ToString();
}

DateTime Read(std::string_view text) {
    return DateTime::Parse(text).value_or(DateTime{});
}

TimeSpan Since(std::string_view text) {
    return wall_clock::Now() - Read(text);
}

std::string UtcNowText() {
    return wall_clock::UtcNow().ToString();
}

TimeSpan SinceUtc(std::string_view text) {
    return std::max(wall_clock::UtcNow() - Read(text), TimeSpan{});
}

bool IsNewDay(DateTime then, DateTime now) {
    // Compares dates, not hours: 23:59 to 00:01 is a new day, 00:01 to 23:59 is not.
    return then.Date() < now.Date();
}

bool IsNewDaySince(std::string_view text) {
    return IsNewDay(Read(text), wall_clock::Now());
}

bool IsToday(std::string_view text) {
    return Read(text).Date() == wall_clock::Now().Date();
}

}  // namespace calendar
