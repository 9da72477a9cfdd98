#include "platform/time/wall_clock.h"

#include <chrono>
#include <ctime>

namespace wall_clock {
namespace {

/// What `Set` put in place of the system's time.
std::optional<DateTime> setTime;
/// Kept in seconds, so that sixty frames of 1/60 s add up to a whole second.
double offsetSeconds = 0;

DateTime SystemUtc() {
    using namespace std::chrono;
    return DateTime() + TimeSpan(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

long ZoneOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

}  // namespace

DateTime UtcNow() {
    return (setTime ? *setTime : SystemUtc()).AddSeconds(offsetSeconds);
}

DateTime Now() {
    return setTime ? UtcNow() : UtcNow().AddSeconds(static_cast<double>(ZoneOffsetSeconds()));
}

std::int64_t UnixSeconds() {
    return static_cast<std::int64_t>((UtcNow() - DateTime()).TotalSeconds());
}

void Set(DateTime now) {
    setTime = now;
    offsetSeconds = 0;
}

void Advance(double seconds) {
    if (setTime) offsetSeconds += seconds;
}

void Shift(double seconds) {
    offsetSeconds += seconds;
}

}  // namespace wall_clock
