#pragma once

#include "core/rules/countdown.h"
#include "platform/time/date_time.h"

struct BoxData;

/// The rules of the timed boxes, whose kinds go from 1 to 3.
namespace boxes {

inline constexpr int kNone = 0;
inline constexpr int kElite = 2;
inline constexpr int kLegendary = 3;

const BoxData& Row(int kind);
/// The kind that a won level brings, for a roll from 0 to 99.
int ArrivingKind(int roll);

/// Whole seconds from one moment to a later one; none when `to` comes first, so that time never runs a box down
/// backwards.
int SecondsBetween(DateTime from, DateTime to);
/// A watched timer after `seconds`. A whole minute lingers: 05:00 is followed by 04:60.
Countdown Tick(Countdown left, int seconds);
/// What opening at once costs in diamonds. It falls with the whole minutes left, down to a floor.
int DiamondPrice(const BoxData& box, float minutesLeft);

}  // namespace boxes
