#pragma once

#include <string>

#include "platform/time/wall_clock.h"

/// A move of the device's clock, as the rows of the clock tests write them: "z-5" takes the device to the zone five
/// hours behind UTC, "a3" lets three units really pass, and "-24" or "+3" only turns the clock by so many units.
inline void MoveClock(const std::string& move, double unitSeconds) {
    constexpr double kHour = 3600;
    if (move.starts_with("z")) {
        wall_clock::SetZone(std::stod(move.substr(1)) * kHour);
    } else if (move.starts_with("a")) {
        wall_clock::Advance(std::stod(move.substr(1)) * unitSeconds);
    } else {
        wall_clock::Shift(std::stod(move) * unitSeconds);
    }
}
