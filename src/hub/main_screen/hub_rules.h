#pragma once

#include "core/tables/class_enum.h"
#include "platform/time/date_time.h"

struct PlayerInfo;

/// The rules behind the hub's stamina and stage.
namespace hub {

inline constexpr double kSecondsPerStamina = 300;

/// From 0 to 9, while stamina still needs that long to be full.
int StaminaWhileRecovering(double secondsLeft);
/// When a bar that holds `stamina` is full at the latest, counted from `now`: `full`, unless that is further off than
/// the bar needs, as a local clock behind the one that spent it leaves it. A bar never holds less than it did.
DateTime StaminaFullBy(int stamina, DateTime full, DateTime now);

/// The level that a mode plays next.
int Progress(const PlayerInfo& player, ClassEnum::GameType mode);
/// How many of a section's levels the hero chain has won, from 0 to 11.
int HeroLevelsWon(int herowave, int section);

}  // namespace hub
