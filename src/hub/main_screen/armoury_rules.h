#pragma once

#include <span>

#include "core/save/player_info.h"
#include "core/tables/battle_rows.h"
#include "core/tables/progress_rows.h"
#include "core/tables/saved_records.h"

/// What the upgrades of the hub cost and give.
namespace armoury {

/// The gold that takes a gun from `level` to the next.
int StarPrice(int level);
/// The fragments that reaching `level` costs.
int FragmentsFor(int level);
/// Enough for the gun's next level.
bool HasFragments(const ClassEnum::WeaponData& weapon);
/// Takes a gun to its next level, if the gold and the fragments are there and it has one. Otherwise nothing changes.
bool BuyStar(ClassEnum::WeaponData& weapon, int& gold);
/// The damage a second that the hub credits a gun with.
float ShownDps(const GunData& gun, int level);
/// The highest grade first, and within a grade the highest level. Equal guns keep their order.
void SortGuns(std::span<ClassEnum::WeaponData> guns);

int TalentPrice(const TalentData& talent, int level);
/// In percent, for the talent in row `index`.
float TalentBonus(const TalentData& talent, int index, int level);
int ArmourPrice(const ArmorData& armour, int level);
int DamagePrice(const GunData& gun, int level);
int MagazinePrice(const GunData& gun, int level);

/// The enemies' damage factor after an upgrade.
float EasedDifficulty(float difficulty, const DiffData& rules);

}  // namespace armoury
