/*
 * Counts time down in whole seconds and formats it. Each step goes through the total number of
 * seconds, so 03:60 and 04:00 are the same amount of time and differ only in their fields.
 */
#include "core/rules/countdown.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/rules/saturating.h"

Countdown Countdown::FromSeconds(int total) {
    return {total / 60, total % 60};
}

Countdown Countdown::After(double elapsedSeconds) const {
    // Part seconds are dropped: 04:10 after 9.7 s is 250 - 9 = 241, or 04:01.
    return FromSeconds(std::max(SaturateToInt(TotalSeconds() - std::trunc(std::max(elapsedSeconds, 0.0))), 0));
}

Countdown Countdown::Ticked(double elapsedSeconds) const {
    const Countdown left = After(elapsedSeconds);
    // 00:00 has no minute to borrow from and stays as it is.
    return left.seconds == 0 && left.minutes > 0 ? Countdown{left.minutes - 1, 60} : left;
}

std::string ClockText(int totalSeconds, ClockFrom from) {
    constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
    // The widest each form can be and keep to its clock's width.
    constexpr int kMostMinutes = 100 * kMinute, kMostHours = 100 * kHour, kMostDays = 100 * kDay - kHour;
    const int seconds = std::max(totalSeconds, 0);
    // Tested before `from`, as both clocks change form here: 360000 s is 100 hours, "4d04".
    if (seconds >= kMostHours) {
        const int hours = std::min(seconds, kMostDays) / kHour;
        return fmt::format("{}d{:02}", hours / 24, hours % 24);
    }
    if (from == ClockFrom::Hours)
        return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds / kMinute % 60, seconds % kMinute);
    if (seconds >= kMostMinutes) return fmt::format("{}h{:02}", seconds / kHour, seconds / kMinute % 60);
    return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}
