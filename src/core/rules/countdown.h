#pragma once

#include <string>

/// What a clock of the game shows first: the minutes, which then go past 59, or the hours.
enum class ClockFrom { Minutes, Hours };

/// A span of time as a clock shows it: "04:07" and "61:00", or "03:00:00" from the hours. Every countdown of the game
/// is written by it, and it never grows wider than its clock: from 100 minutes a clock of minutes shows hours and
/// minutes ("23h59"), and from 100 hours either clock shows days and hours ("4d07"), up to "99d23".
std::string ClockText(int totalSeconds, ClockFrom from = ClockFrom::Minutes);

/// Time left, as the timers of the game count it. The seconds go first, and a minute is borrowed only when they run
/// out, so a running clock holds 04:01, 03:60, 03:59; it still reads 04:00 at the second between.
struct Countdown {
    int minutes = 0;
    int seconds = 0;  ///< From 0 to 60.

    /// With seconds from 0 to 59.
    static Countdown FromSeconds(int total);

    int TotalSeconds() const { return minutes * 60 + seconds; }
    bool IsOver() const { return TotalSeconds() <= 0; }
    /// After some time away: stops at 00:00, and a whole minute reads 04:00. Time that runs backwards, as a clock set
    /// back makes it, leaves it as it is.
    Countdown After(double elapsedSeconds) const;
    /// The same on a clock that is being watched: a whole minute reads 03:60.
    Countdown Ticked(double elapsedSeconds) const;
    /// "04:07"; 03:60 reads "04:00".
    std::string Text() const { return ClockText(TotalSeconds()); }

    bool operator==(const Countdown&) const = default;
};
