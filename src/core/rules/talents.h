#pragma once

#include "core/save/player_info.h"

/// The talents, in the order of their table and of `PlayerInfo::TalentLevelList`.
enum class Talent { HitPoints, Critical, Magazine, Damage, Gold, Dodge };

inline int TalentLevel(const PlayerInfo& player, Talent talent) {
    return player.TalentLevelList[static_cast<std::size_t>(talent)];
}
