/*
 * Converts between calendar dates, their text and a `DateTime`, which counts microseconds from the
 * start of 1970 with no time zone applied. For parsing, one `Scanner` moves along the text, first
 * through `ReadDate` and then through `ReadTimeOfDay`. The getters work the other way, from the
 * count back to a calendar day.
 */
#include "platform/time/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;

chrono::year_month_day CalendarDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

chrono::year_month_day CalendarDay(DateTime moment) {
    const chrono::microseconds sinceStart((moment - DateTime()).Microseconds());
    // Rounds down rather than toward zero: one microsecond before the start is day -1, 31 December
    // 1969, not day 0.
    return chrono::sys_days(chrono::floor<chrono::days>(sinceStart));
}

/// Takes a date's text apart from the left.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }

    // A failed try consumes nothing, so callers can test one alternative after another.
    bool Skip(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    /// Up to four digits, and no sign.
    bool Read(int& number) {
        // With no other character left, the search gives `npos` and the whole rest is taken. Five
        // digits in a row are refused, not split, and four cannot overflow an int.
        const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789"));
        if (digits.empty() || digits.size() > 4) return false;
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return Skip(digits);
    }

    bool SkipDateSeparator() { return Skip("/") || Skip("-"); }

private:
    std::string_view rest_;
};

std::optional<DateTime> ReadDate(Scanner& scanner) {
    int first = 0;
    int second = 0;
    int third = 0;
    const bool read = scanner.Read(first) && scanner.SkipDateSeparator() && scanner.Read(second) &&
                      scanner.SkipDateSeparator() && scanner.Read(third);
    if (!read) return std::nullopt;

    // 2024-3-5 starts with more than 31, so it is year first; 3/5/2024 is 5 March. 13/5/2024 is
    // refused as month 13, not read day first.
    const bool yearFirst = first > 31;
    const int year = yearFirst ? first : third;
    const int month = yearFirst ? second : first;
    const int day = yearFirst ? third : second;
    // The upper bounds come before the conversion, since chrono need not keep a month or day above
    // 255 intact. `ok` then refuses zeros and days such as 30 February.
    const bool inRange = year >= 1 && year <= kLastYear && month <= 12 && day <= 31;
    if (!inRange || !CalendarDay(year, month, day).ok()) return std::nullopt;
    return DateTime(year, month, day);
}

std::optional<TimeSpan> ReadTimeOfDay(Scanner& scanner) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!scanner.Read(hour) || !scanner.Skip(":") || !scanner.Read(minute)) return std::nullopt;
    if (scanner.Skip(":") && !scanner.Read(second)) return std::nullopt;

    // With a marker, 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. Without one, the hour
    // runs from 0 to 23.
    const bool afternoon = scanner.Skip(" PM");
    if (afternoon || scanner.Skip(" AM")) {
        if (hour > 12) return std::nullopt;
        hour = hour % 12 + (afternoon ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounds to the nearest microsecond, as a product just short of a whole number would otherwise
    // lose one.
    return TimeSpan(std::llround(seconds * 1e6));
}

// Checks nothing: the time is simply added to midnight, so hour 24 gives the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto midnight = chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch();
    const auto sinceStart = midnight + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    microseconds_ = chrono::microseconds(sinceStart).count();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const auto date = ReadDate(scanner);
    // A date alone means its midnight.
    if (!date || scanner.AtEnd()) return date;
    if (!scanner.Skip(" ")) return std::nullopt;
    const auto time = ReadTimeOfDay(scanner);
    if (!time || !scanner.AtEnd()) return std::nullopt;
    return *date + *time;
}

std::string DateTime::ToString() const {
    // Keeps the year within the four digits that `Parse` can read back.
    const DateTime held = std::clamp(*this, First(), Last());
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", held.Month(), held.Day(), held.Year(), held.Hour(),
                       held.Minute(), held.Second());
}

DateTime DateTime::Last() {
    return {kLastYear, 12, 31, 23, 59, 59};
}

DateTime DateTime::First() {
    return {1, 1, 1};
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::Date() const {
    return {Year(), Month(), Day()};
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime later = *this;
    later.microseconds_ += span.Microseconds();
    return later;
}
