#include "rewards/wheel/wheel_rules.h"

#include <algorithm>

#include "core/rules/calendar.h"
#include "core/rules/countdown.h"
#include "core/rules/weighted_draw.h"
#include "platform/random.h"

namespace wheel {
namespace {

/// The slots' weights.
constexpr int ro[kSlotCount] = {3, 14, 14, 14, 14, 14};
/// A draw of the gift slot that comes too early goes to this slot or a later one.
constexpr int kFirstStandInSlot = 3;
constexpr float kStopSpread = 25;
constexpr float kFastDegreesPerFrame = 20;

constexpr int kRefillsPerDay = 3;
constexpr int kMinute = 60;
constexpr Countdown kFullWait{60, 0};

void SetCountdown(State& state, Countdown left) {
    state.Mincdtime = left.minutes;
    state.Seccdtime = left.seconds;
}

/// Moves the clock's mark to `now` and answers how far that was. A mark still to come, as a flight west leaves it,
/// stays where it is: no time has passed since, and flying back east gains none.
TimeSpan TakeElapsed(State& state, DateTime now) {
    const DateTime mark = calendar::Read(state._CdTimeDateTime);
    if (now < mark) return {};
    state._CdTimeDateTime = now.ToString();
    return now - mark;
}

void StartClock(State& state, DateTime now) {
    state._CdTimeDateTime = now.ToString();
    SetCountdown(state, kFullWait);
}

/// No more spins are kept than refills were still to come, so those that are not spent in time can be lost.
void Refill(State& state, int spins) {
    const int toCome = std::max(kRefillsPerDay - state.CdClickCount, 0);
    state.cdcount = std::clamp(state.cdcount + spins, 0, toCome);
    state.CdClickCount = std::clamp(state.CdClickCount + spins, 0, kRefillsPerDay);
}

int WholeHours(TimeSpan span) {
    return static_cast<int>(span.TotalHours());
}

Countdown RestOfHour(TimeSpan elapsed) {
    return {kFullWait.minutes - elapsed.Minutes(), kMinute - elapsed.Seconds()};
}

void SkipMinutes(State& state, TimeSpan elapsed) {
    if (elapsed.Minutes() < state.Mincdtime) {
        SetCountdown(state, {state.Mincdtime - elapsed.Minutes(), kMinute - elapsed.Seconds()});
    } else {
        SetCountdown(state, RestOfHour(elapsed));
        Refill(state, 1);
    }
}

void RollOver(State& state) {
    if (state.Seccdtime > 0) return;
    if (state.Mincdtime <= 0) {
        SetCountdown(state, kFullWait);
        Refill(state, 1);
    }
    SetCountdown(state, {state.Mincdtime - 1, kMinute});
}

}  // namespace

void StartDay(State& state) {
    state.FrizeCount = kVideoSpins;
    state.cdcount = 0;
    state.CdClickCount = 0;
}

int SpinsLeft(const State& state) {
    return state.FrizeCount > 0 ? state.FrizeCount : state.cdcount;
}

bool IsRefilling(const State& state) {
    return state.FrizeCount <= 0 && state.CdClickCount < kRefillsPerDay;
}

void UseSpin(State& state, DateTime now) {
    if (state.FrizeCount <= 0) {
        state.cdcount = std::max(state.cdcount - 1, 0);
    } else if (--state.FrizeCount == 0) {
        StartClock(state, now);
    }
}

void CatchUp(State& state, DateTime now) {
    if (state.FrizeCount > 0) return;
    if (state._CdTimeDateTime.empty()) return StartClock(state, now);

    const TimeSpan away = TakeElapsed(state, now);
    if (away.TotalHours() > 1) {
        SetCountdown(state, RestOfHour(away));
    } else {
        const int left = (state.Mincdtime - away.Minutes()) * kMinute + state.Seccdtime - away.Seconds();
        SetCountdown(state, Countdown::FromSeconds(left >= 0 ? left : left + kFullWait.TotalSeconds() + kMinute));
    }
    Refill(state, WholeHours(away));
}

void Tick(State& state, DateTime now) {
    if (!IsRefilling(state) || (now - calendar::Read(state._CdTimeDateTime)).Seconds() == 0) return;

    const TimeSpan elapsed = TakeElapsed(state, now);
    if (elapsed.TotalHours() > 1) {
        SetCountdown(state, RestOfHour(elapsed));
        return Refill(state, WholeHours(elapsed));
    }
    if (elapsed.Minutes() > 1) {
        SkipMinutes(state, elapsed);
    } else {
        state.Seccdtime -= elapsed.Seconds();
    }
    RollOver(state);
}

int DrawSlot(bool forVideo, bool& giftSpinDone) {
    const int slot = static_cast<int>(PickWeighted(ro));
    if (giftSpinDone) return slot;
    if (forVideo) {
        giftSpinDone = true;
        return kGiftSlot;
    }
    return slot == kGiftSlot ? rng::Int(kFirstStandInSlot, kSlotCount) : slot;
}

float DrawStopAngle(int slot) {
    return static_cast<float>(slot) * kSlotDegrees + rng::Float(-kStopSpread, kStopSpread);
}

float AngleAfter(int frames, float stopAngle) {
    const int fast = std::min(frames, kFastFrames);
    // Each slowing frame turns as many shares as there are frames to go, so the shares to come are a triangular number.
    const int toGo = kSlowingFrames - (frames - fast);
    const float shareToCome = static_cast<float>(toGo * (toGo + 1)) / (kSlowingFrames * (kSlowingFrames + 1));
    return static_cast<float>(fast) * kFastDegreesPerFrame + (stopAngle + 360) * (1 - shareToCome);
}

}  // namespace wheel
