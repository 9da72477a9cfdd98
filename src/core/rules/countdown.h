#pragma once

#include <string>

/// Time left, as the timers of the game count and show it. The seconds go first, and a minute is borrowed only when
/// they run out, so a running clock reads 04:01, 03:60, 03:59.
struct Countdown {
    int minutes = 0;
    int seconds = 0;  ///< From 0 to 60.

    /// With seconds from 0 to 59.
    static Countdown FromSeconds(int total);

    int TotalSeconds() const { return minutes * 60 + seconds; }
    bool IsOver() const { return TotalSeconds() <= 0; }
    /// After some time away: stops at 00:00, and a whole minute reads 04:00.
    Countdown After(double elapsedSeconds) const;
    /// The same on a clock that is being watched: a whole minute reads 03:60.
    Countdown Ticked(double elapsedSeconds) const;
    /// "04:07".
    std::string Text() const;

    bool operator==(const Countdown&) const = default;
};
