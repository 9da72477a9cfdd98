#pragma once

#include <algorithm>

#include "core/rules/talents.h"

namespace body_rules {

/// Outside the hero mode. `equipmentBonus` is a fraction.
inline float StartingHitPoints(const PlayerInfo& player, float equipmentBonus) {
    return (1 + equipmentBonus) * (1 + static_cast<float>(TalentLevel(player, Talent::HitPoints)) * 0.02f) * 100;
}

/// The chance, out of 100, that a hit does nothing.
inline float DodgeChance(const PlayerInfo& player) {
    return std::clamp(static_cast<float>(TalentLevel(player, Talent::Dodge)) * 0.5f, 0.0f, 50.0f);
}

}  // namespace body_rules
