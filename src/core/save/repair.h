#pragma once

#include "core/save/player_info.h"

namespace save {

/// Makes any record one that every screen can show, and says whether it had to change a value. A number out of range
/// goes to the nearest one allowed, an item without a place to a free cell of the bag, and only a value with nothing
/// better gets its default. A field that an older save lacks is filled in, and is no change.
bool Repair(PlayerInfo& player);

}  // namespace save
