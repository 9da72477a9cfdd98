#pragma once

#include <span>

struct PlayerInfo;

/// An item's id is kind x 4 + tier, from 1 to 24; 0 is an empty place.
namespace equipment {

enum class Kind { HitPoints, Damage, CriticalDamage, Magazine, Gold, Dodge };

inline constexpr int kEmpty = 0;
inline constexpr int kKindCount = 6;
inline constexpr int kTierCount = 4;
inline constexpr int kItemCount = kKindCount * kTierCount;
inline constexpr int kMaxLevel = 100;
inline constexpr int kBagCells = 19;
inline constexpr int kSlots = 5;

constexpr bool IsItem(int id) {
    return id >= 1 && id <= kItemCount;
}

constexpr Kind KindOf(int id) {
    return static_cast<Kind>((id - 1) / kTierCount);
}

/// From 1 to 4.
constexpr int TierOf(int id) {
    return (id - 1) % kTierCount + 1;
}

constexpr int IdOf(Kind kind, int tier) {
    return static_cast<int>(kind) * kTierCount + tier;
}

/// Where an item stands when all are ordered by tier, then by kind: 0 to 23.
constexpr int RankOf(int id) {
    return (TierOf(id) - 1) * kKindCount + static_cast<int>(KindOf(id));
}

/// What one item adds to its statistic, as a fraction (0.25 is +25 %); 0 for an empty place.
float Bonus(int id, int level);
/// The sum over the player's equipped items of one kind.
float EquippedBonus(const PlayerInfo& player, Kind kind);
/// What one equipped item adds to the combat power; 0 for an empty place.
int Power(int id, int level);

bool IsFull(std::span<const int> bag);
/// Puts an item into the bag's first empty cell. In a full bag it replaces the lowest-ranking item if that is of a
/// lower tier, and is lost otherwise.
void Grant(PlayerInfo& player, int id, int level);

}  // namespace equipment
