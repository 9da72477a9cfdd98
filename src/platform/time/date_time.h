#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The distance between two moments; negative when it points back in time.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t microseconds) : microseconds_(microseconds) {}
    static TimeSpan FromSeconds(double seconds);

    constexpr std::int64_t Microseconds() const { return microseconds_; }
    double TotalSeconds() const { return static_cast<double>(microseconds_) / 1e6; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    // The parts as a clock would show them, each with the sign of the whole: 90 minutes is 1 hour and 30 minutes.
    int Days() const { return static_cast<int>(WholeSeconds() / 86400); }
    int Hours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
    int Minutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
    int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t WholeSeconds() const { return microseconds_ / 1'000'000; }

    std::int64_t microseconds_ = 0;
};

/// A moment on the local calendar and clock. It knows no time zone: every day has 24 hours.
class DateTime {
public:
    /// The first moment of 1970.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "03/01/2026 22:05:00", "3/1/2026 10:05:00 PM", "2026/3/1 22:05:00" and "2026-03-01 22:05:00"; the
    /// seconds, or the whole time of day, may be left out. Nothing for any other text or an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);
    /// As "MM/dd/yyyy HH:mm:ss". A moment outside the years 1 to 9999, which that text cannot hold, is written as the
    /// nearest one inside them, so that whatever is written can be read.
    std::string ToString() const;
    /// The last second that a date's text holds: 31 December 9999, 23:59:59.
    static DateTime Last();
    /// The first: 1 January of the year 1, at midnight.
    static DateTime First();

    int Year() const;
    int Month() const;      ///< From 1.
    int Day() const;        ///< From 1.
    int DayOfYear() const;  ///< From 1.
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// The midnight that began this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }

    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(DateTime earlier) const { return TimeSpan(microseconds_ - earlier.microseconds_); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t microseconds_ = 0;  ///< Since the first moment of 1970.
};
