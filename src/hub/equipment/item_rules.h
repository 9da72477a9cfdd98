#pragma once

#include "core/rules/equipment.h"

namespace equipment {

struct Item {
    int id = kEmpty;
    int level = 0;

    bool Empty() const { return id == kEmpty; }
    int Tier() const { return TierOf(id); }
    /// It can grow no further, so it swaps places rather than merge.
    bool Maxed() const { return Tier() == kTierCount && level == kMaxLevel; }
    bool operator==(const Item&) const = default;
};

/// A cell of the bag or an equipped slot, numbered from 1.
struct Place {
    bool equipped = false;
    int number = 0;

    bool operator==(const Place&) const = default;
};

Item ItemAt(const PlayerInfo& player, Place place);
/// Leaves the combat power to the caller.
void Put(PlayerInfo& player, Place place, Item item);

bool CanMerge(Item a, Item b);
/// Whether the player is asked before it is thrown away.
bool IsValuable(Item item);

/// All that is left to chance in a merge.
struct MergeLuck {
    int levels = 0;     ///< From 0 to just below the lower level: what different kinds of one tier gain.
    Kind kind{};        ///< What different kinds turn into.
    float percent = 0;  ///< From 0 to 100: decides a rise in tier, and whether a level 1 item adds anything.
};

MergeLuck DrawMergeLuck(Item a, Item b);
/// Items of one tier may rise a tier, the likelier the higher their level; a rise halves the level. A lower tier only
/// feeds the higher, which rises if it was at the top level already.
Item Merge(Item a, Item b, MergeLuck luck);

}  // namespace equipment
