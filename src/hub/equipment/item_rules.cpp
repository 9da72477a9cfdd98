/*
 * Reads and writes items in the save's paired id and level lists, and works out what two items
 * merge into. Merge sends equal tiers to MergeEquals and unequal ones to Feed, and both settle
 * kind and level cap in Blend before a possible rise. Chance enters through MergeLuck alone, so
 * the same items and luck give the same result.
 */
#include "hub/equipment/item_rules.h"

#include <algorithm>

#include "core/save/player_info.h"
#include "platform/random.h"

namespace equipment {
namespace {

constexpr int kHighestCheapLevel = 19;
/// The luck that a level 1 item needs to add a level to one that is one, two or three tiers above it.
constexpr float kLuckToFeed[] = {50, 35, 15};

// The next id is the same kind one tier up, so callers first check that a higher tier exists.
// Level 9 becomes 4, and level 1 stays 1.
Item Raised(Item item) {
    return {item.id + 1, std::max(1, item.level / 2)};
}

Item Blend(Item higher, Item other, int level, Kind drawn) {
    const bool sameKind = KindOf(higher.id) == KindOf(other.id);
    return {sameKind ? higher.id : IdOf(drawn, higher.Tier()), std::min(level, kMaxLevel)};
}

Item MergeEquals(Item a, Item b, MergeLuck luck) {
    // Twins of levels 7 and 5 make 12; different kinds with a luck of 3 make 10.
    const int level = a.id == b.id ? a.level + b.level : std::max(a.level, b.level) + luck.levels;
    const Item result = Blend(a, b, level, luck.kind);
    // The capped level is the chance in percent: level 30 rises on a draw below 30.
    return result.Tier() < kTierCount && luck.percent < static_cast<float>(result.level) ? Raised(result) : result;
}

Item Feed(Item higher, Item lower, MergeLuck luck) {
    const int gap = higher.Tier() - lower.Tier();
    // Each tier of difference loses a quarter of the levels.
    int gain = lower.level * (4 - gap) / 4;
    // One level would round down to nothing, so luck decides. Level 10 fed one tier up gives 10 *
    // 3 / 4 = 7.
    if (lower.level == 1) gain = luck.percent >= kLuckToFeed[gap - 1] ? 1 : 0;
    const Item result = Blend(higher, lower, higher.level + gain, luck.kind);
    return higher.Tier() < kTierCount && higher.level == kMaxLevel ? Raised(result) : result;
}

}  // namespace

Item ItemAt(const PlayerInfo& player, Place place) {
    const int index = place.number - 1;
    if (place.equipped) return {player.EquipList.at(index), player.EquipLevelList.at(index)};
    return {player.GridList.at(index), player.GridLevelList.at(index)};
}

void Put(PlayerInfo& player, Place place, Item item) {
    (place.equipped ? player.EquipList : player.GridList).at(place.number - 1) = item.id;
    (place.equipped ? player.EquipLevelList : player.GridLevelList).at(place.number - 1) = item.level;
}

bool CanMerge(Item a, Item b) {
    return !a.Empty() && !b.Empty() && !a.Maxed() && !b.Maxed();
}

bool IsValuable(Item item) {
    return item.level > kHighestCheapLevel || item.Tier() > 1;
}

MergeLuck DrawMergeLuck(Item a, Item b) {
    return {.levels = rng::Int(0, std::min(a.level, b.level)),
            .kind = static_cast<Kind>(rng::Int(0, kKindCount)),
            .percent = rng::Float(0, 100)};
}

Item Merge(Item a, Item b, MergeLuck luck) {
    if (a.Tier() == b.Tier()) return MergeEquals(a, b, luck);
    return a.Tier() > b.Tier() ? Feed(a, b, luck) : Feed(b, a, luck);
}

}  // namespace equipment
