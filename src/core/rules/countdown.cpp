#include "core/rules/countdown.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/rules/saturating.h"

Countdown Countdown::FromSeconds(int total) {
    return {total / 60, total % 60};
}

Countdown Countdown::After(double elapsedSeconds) const {
    return FromSeconds(std::max(SaturateToInt(TotalSeconds() - std::trunc(elapsedSeconds)), 0));
}

Countdown Countdown::Ticked(double elapsedSeconds) const {
    const Countdown left = After(elapsedSeconds);
    return left.seconds == 0 && left.minutes > 0 ? Countdown{left.minutes - 1, 60} : left;
}

std::string ClockText(int totalSeconds, ClockFrom from) {
    const int seconds = std::max(totalSeconds, 0);
    if (from == ClockFrom::Hours)
        return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}
