/*
 * Works out what items are worth and places new ones in the bag. An item is stored as an id in one
 * list and its level at the same index of a second list, so the two must be changed together.
 */
#include "core/rules/equipment.h"

#include <algorithm>

#include "core/save/player_info.h"
#include "core/tables/data.h"

namespace equipment {

float Bonus(int id, int level) {
    const EquipData* row = Data::GetEquipData(id);
    return row ? row->Add * static_cast<float>(level) / 100 : 0;
}

float EquippedBonus(const PlayerInfo& player, Kind kind) {
    float sum = 0;
    for (std::size_t slot = 0; slot < player.EquipList.size(); ++slot) {
        const int id = player.EquipList[slot];
        // `IsItem` must come first: `KindOf(0)` is -1 / 4 = 0, which would count an empty place as
        // `HitPoints`.
        if (IsItem(id) && KindOf(id) == kind) sum += Bonus(id, player.EquipLevelList[slot]);
    }
    return sum;
}

int Power(int id, int level) {
    const EquipData* row = Data::GetEquipData(id);
    return row ? row->Rate * level : 0;
}

bool IsFull(std::span<const int> bag) {
    return std::ranges::find(bag, kEmpty) == bag.end();
}

void Grant(PlayerInfo& player, int id, int level) {
    std::vector<int>& bag = player.GridList;
    auto cell = std::ranges::find(bag, kEmpty);
    if (cell == bag.end()) {
        cell = std::ranges::min_element(bag, {}, RankOf);
        // Only a higher tier displaces an item: if the lowest in the bag is tier 2, a new tier 2
        // item is dropped whatever its kind or level.
        if (TierOf(*cell) >= TierOf(id)) return;
    }
    *cell = id;
    player.GridLevelList[cell - bag.begin()] = level;
}

}  // namespace equipment
