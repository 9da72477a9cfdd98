#pragma once

#include "core/save/player_info.h"

namespace save {

/// Makes any record one that every screen can show: a field that is missing or holds an impossible value gets its
/// default, and the rest is kept.
void Repair(PlayerInfo& player);

}  // namespace save
