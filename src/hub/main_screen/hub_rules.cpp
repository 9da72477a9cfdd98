#include "hub/main_screen/hub_rules.h"

#include <algorithm>
#include <cmath>

#include "core/rules/sections.h"
#include "core/save/player_info.h"

namespace hub {

int StaminaWhileRecovering(double secondsLeft) {
    return static_cast<int>(std::max(kFullStamina - 1 - std::floor(secondsLeft / kSecondsPerStamina), 0.0));
}

int Progress(const PlayerInfo& player, ClassEnum::GameType mode) {
    switch (mode) {
    case ClassEnum::GameType::Start: return player.wave;
    case ClassEnum::GameType::Hero: return player.herowave;
    case ClassEnum::GameType::True: return player.trueWave;
    }
    return player.wave;
}

int HeroLevelsWon(int herowave, int section) {
    return std::clamp(herowave - sections::FirstLevelOf(section), 0, sections::kLevelsPerSection);
}

}  // namespace hub
