#include "platform/time/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

namespace wall_clock {
namespace {

constexpr double kBehindSeconds = 60;

/// What `Set` put in place of the system's time.
std::optional<DateTime> setTime;
/// Kept in seconds, so that sixty frames of 1/60 s add up to a whole second.
double offsetSeconds = 0;
/// The time that really passed on a clock that was `Set`: what `Advance` was given.
double advancedSeconds = 0;
std::optional<double> zoneSeconds;

/// The game's own clock, and the reading of the running time at which it was last moved.
std::optional<DateTime> gameTime;
double gameTimeRunning = 0;

DateTime SystemUtc() {
    using namespace std::chrono;
    return DateTime() + TimeSpan(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

/// Seconds that really passed, whatever the device's clock was made to say meanwhile.
double RunningSeconds() {
    if (setTime) return advancedSeconds;
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

long SystemZoneSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

double ZoneSeconds() {
    if (zoneSeconds) return *zoneSeconds;
    return setTime ? 0 : static_cast<double>(SystemZoneSeconds());
}

/// What the device's clock reads.
DateTime DeviceUtc() {
    return std::min((setTime ? *setTime : SystemUtc()).AddSeconds(offsetSeconds), DateTime::Last());
}

}  // namespace

DateTime UtcNow() {
    const double running = RunningSeconds();
    const DateTime device = DeviceUtc();
    const DateTime ranOn = gameTime ? gameTime->AddSeconds(running - gameTimeRunning) : device;
    gameTime = std::min(std::max(ranOn, device), DateTime::Last());
    gameTimeRunning = running;
    return *gameTime;
}

DateTime Now() {
    return std::min(UtcNow().AddSeconds(ZoneSeconds()), DateTime::Last());
}

std::int64_t UnixSeconds() {
    return static_cast<std::int64_t>((UtcNow() - DateTime()).TotalSeconds());
}

void BeginRun() {
    gameTime.reset();
}

void SeenUpTo(DateTime utc) {
    gameTime = std::min(std::max(UtcNow(), utc), DateTime::Last());
}

bool IsBehind() {
    return (UtcNow() - DeviceUtc()).TotalSeconds() > kBehindSeconds;
}

void Set(DateTime now) {
    setTime = now;
    offsetSeconds = 0;
    advancedSeconds = 0;
    zoneSeconds.reset();
    gameTime.reset();
}

void Advance(double seconds) {
    if (!setTime) return;
    advancedSeconds += seconds;
    offsetSeconds += seconds;
}

void Shift(double seconds) {
    offsetSeconds += seconds;
}

void SetZone(double secondsAhead) {
    zoneSeconds = secondsAhead;
}

}  // namespace wall_clock
