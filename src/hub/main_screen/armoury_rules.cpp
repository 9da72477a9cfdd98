/*
 * Works out upgrade prices, fragment needs and shown gains for the hub from saved levels and table
 * rows. BuyStar alone changes a saved record, and it shares its price and fragment rules with the
 * functions that the gun cards use.
 */
#include "hub/main_screen/armoury_rules.h"

#include <algorithm>

#include "core/rules/talents.h"

namespace armoury {
namespace {

constexpr int kGoldPerStar = 100;
constexpr float kDpsPerStar = 20;

}  // namespace

int StarPrice(int level) {
    return kGoldPerStar * (level + 1);
}

int FragmentsFor(int level) {
    // Level 1 takes 1 fragment, level 2 takes 4, and each later level 5.
    if (level == 1) return 1;
    return level <= 2 ? 4 : 5;
}

bool HasFragments(const ClassEnum::WeaponData& weapon) {
    return weapon.count >= FragmentsFor(weapon.lv + 1);
}

bool BuyStar(ClassEnum::WeaponData& weapon, int& gold) {
    const int price = StarPrice(weapon.lv);
    if (gold < price || !HasFragments(weapon) || weapon.lv >= kTopStarLevel) return false;
    gold -= price;
    ++weapon.lv;
    // The level has already gone up, so this takes the same number that HasFragments checked for
    // lv + 1.
    weapon.count -= FragmentsFor(weapon.lv);
    return true;
}

float ShownDps(const GunData& gun, int level) {
    // Level 1 shows the table's figure, and level 3 shows 40 more.
    return gun.Dps + kDpsPerStar * static_cast<float>(level - 1);
}

void SortGuns(std::span<ClassEnum::WeaponData> guns) {
    std::ranges::stable_sort(guns, std::greater(), [](const auto& gun) { return std::pair(gun.grade, gun.lv); });
}

int TalentPrice(const TalentData& talent, int level) {
    return talent.Money + level * talent.AddMoney;
}

float TalentBonus(const TalentData& talent, int index, int level) {
    const bool countsHalf = static_cast<Talent>(index) == Talent::Dodge;
    // Dodge at level 3 with an Add of 1 gives 1.5.
    return static_cast<float>(level * talent.Add) * (countsHalf ? 0.5f : 1);
}

int ArmourPrice(const ArmorData& armour, int level) {
    return armour.Upgrade + level * armour.PriceAdd;
}

int DamagePrice(const GunData& gun, int level) {
    return gun.DamageMoney + level * gun.DamageMoneyAdd;
}

int MagazinePrice(const GunData& gun, int level) {
    return gun.Money + level * gun.MoneyAdd;
}

float EasedDifficulty(float difficulty, const DiffData& rules) {
    // The reduction stops at RLimit.
    return std::max(difficulty - rules.LevelUpReduce, rules.RLimit);
}

}  // namespace armoury
