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

std::string Countdown::Text() const {
    return fmt::format("{:02}:{:02}", minutes, seconds);
}
