/*
 * Turns identifiers from the tables into names for the player, choosing the language at each call
 * through MyGame. Guns are rewritten from their enum name and perks are looked up in a list here.
 * Items go through the equipment table to an ID, from which kind and tier select the words.
 */
#include "core/text/shown_names.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/rules/equipment.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"

namespace text {
namespace {

// By tier, which counts from 1: tier 3 is entry 2, "Rare".
constexpr struct {
    std::string_view english, chinese;
} kTiers[equipment::kTierCount] = {{"Common", "普通"}, {"Fine", "精良"}, {"Rare", "稀有"}, {"Legendary", "传奇"}};

constexpr struct {
    std::string_view english, chinese, shortChinese;
} kKinds[equipment::kKindCount] = {
    {"Helmet", "头盔", "头盔"},   {"Ammo", "弹药", "弹药"},  {"Scope", "瞄准镜", "瞄准"},
    {"Magazine", "弹夹", "弹夹"}, {"Badge", "徽章", "徽章"}, {"Boots", "军靴", "军靴"},
};

struct PerkNames {
    SkillType perk;
    std::string_view english, chinese;
};
constexpr PerkNames kPerks[] = {
    {SkillType::Hp, "First Aid", "战地急救"},        {SkillType::AddHp, "Iron Will", "钢铁意志"},
    {SkillType::AddDamage, "Firepower", "火力全开"}, {SkillType::Gold, "Bounty Hunter", "赏金猎人"},
    {SkillType::Bullet, "Resupply", "弹药补给"},     {SkillType::Dodge, "Quick Feet", "身手敏捷"},
    {SkillType::Seckill, "Dead Eye", "致命一击"},
};

}  // namespace

std::string GunName(GunType gun) {
    std::string name(EnumName(gun));
    std::ranges::replace(name, '_', '-');
    return name;
}

std::string PerkName(SkillType perk) {
    // The result of the search is used directly, so kPerks needs a row for each perk passed in.
    const PerkNames& names = *std::ranges::find(kPerks, perk, &PerkNames::perk);
    return std::string(MyGame::IsChinese() ? names.chinese : names.english);
}

std::string ItemName(std::string_view equipName, NameLength length) {
    const auto row = std::ranges::find(Data::EquipData(), equipName, &EquipData::EquipName);
    if (row == Data::EquipData().end()) return std::string(equipName);

    // Kinds count from 0 in the order of kKinds, unlike tiers.
    const auto& kind = kKinds[static_cast<int>(equipment::KindOf(row->ID))];
    if (length == NameLength::Short) return std::string(MyGame::IsChinese() ? kind.shortChinese : kind.english);
    const auto& tier = kTiers[equipment::TierOf(row->ID) - 1];
    // Chinese joins the two words without a space.
    return MyGame::IsChinese() ? fmt::format("{}{}", tier.chinese, kind.chinese)
                               : fmt::format("{} {}", tier.english, kind.english);
}

}  // namespace text
