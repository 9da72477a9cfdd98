#pragma once

#include "core/tables/saved_records.h"
#include "platform/time/date_time.h"

/// The prize wheel. A day brings one free spin and three for videos; once those are gone, up to three more come back,
/// one an hour.
namespace wheel {

using State = ClassEnum::FrizeData;

inline constexpr int kSlotCount = 6;
inline constexpr float kSlotDegrees = 360.0f / kSlotCount;
/// The slot that also pays a gun effect, once.
inline constexpr int kGiftSlot = 1;
inline constexpr int kGiftEffect = 6;
inline constexpr int kVideoSpins = 3;

// ---- Spins left ----

void StartDay(State& state);
/// For videos: the day's own or, after those, the refilled ones.
int SpinsLeft(const State& state);
/// Whether the clock is counting down to another spin.
bool IsRefilling(const State& state);
/// Using the last of the day's own starts the clock. Its moments are in UTC, so that a change of zone moves nothing.
void UseSpin(State& state, DateTime now);

/// Brings the clock up to date on a new visit to the hub. Only whole hours away earn spins.
void CatchUp(State& state, DateTime now);
/// Runs the clock while it is watched.
void Tick(State& state, DateTime now);

// ---- A spin ----

/// The gift slot is held back for the first video spin of a player's life, which sets `giftSpinDone`.
int DrawSlot(bool forVideo, bool& giftSpinDone);
/// Somewhere in the slot, clear of its edges.
float DrawStopAngle(int slot);

inline constexpr int kFastFrames = 72;
inline constexpr int kSlowingFrames = 79;
inline constexpr int kSpinFrames = kFastFrames + kSlowingFrames;
/// The degrees turned after `frames`: four fast turns, and then one turn and `stopAngle` more while it slows evenly.
float AngleAfter(int frames, float stopAngle);

}  // namespace wheel
