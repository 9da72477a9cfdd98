/*
 * Turns saved times and level numbers into what the hub shows, as pure functions that change no
 * state.
 */
#include "hub/main_screen/hub_rules.h"

#include <algorithm>
#include <cmath>

#include "core/rules/sections.h"
#include "core/save/player_info.h"

namespace hub {

// With a full bar of 10, 299 seconds left give 9 and 300 give 8; from 3000 on the result stays at
// 0.
int StaminaWhileRecovering(double secondsLeft) {
    return static_cast<int>(std::max(kFullStamina - 1 - std::floor(secondsLeft / kSecondsPerStamina), 0.0));
}

DateTime StaminaFullBy(int stamina, DateTime full, DateTime now) {
    // For 7 points, latest is 899 seconds away, which reads as 7 again, where 900 would read as 6.
    if (stamina >= kFullStamina) return std::min(full, now);
    // A second short of the moment at which the bar would show one less.
    const DateTime latest = now.AddSeconds((kFullStamina - stamina) * kSecondsPerStamina - 1);
    return full > latest.AddSeconds(1) ? latest : full;
}

int Progress(const PlayerInfo& player, ClassEnum::GameType mode) {
    switch (mode) {
    case ClassEnum::GameType::Start: return player.wave;
    case ClassEnum::GameType::Hero: return player.herowave;
    case ClassEnum::GameType::True: return player.trueWave;
    }
    return player.wave;
}

// The chain's next level counts as not won, so standing at the section's first level gives 0.
int HeroLevelsWon(int herowave, int section) {
    return std::clamp(herowave - sections::FirstLevelOf(section), 0, sections::kLevelsPerSection);
}

}  // namespace hub
