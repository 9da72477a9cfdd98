#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/rules/sections.h"
#include "core/save/player_info.h"
#include "core/tables/cell_formats.h"
#include "core/tables/loading/checks.h"

namespace tables {
namespace {

constexpr int kGradeCount = 4;
/// The starting pistol is never offered on trial, and boxes hold the four gift guns only once they are owned.
constexpr std::array kUndrawnGuns{GunType::XDM, GunType::AK47, GunType::MG34, GunType::AWM, GunType::M249};
/// The hub shows the whole section of the last level.
constexpr int kLastTile = sections::LastLevelOf(sections::SectionOf(sections::kLastLevel));

bool HasGunToDraw(const std::vector<GunData>& guns, int grade) {
    return std::ranges::any_of(guns, [&](const GunData& gun) {
        return gun.Grade == grade && std::ranges::count(kUndrawnGuns, gun.gunType) == 0;
    });
}

void CheckGuns(const TableReader& reader, const std::vector<GunData>& guns) {
    reader.RequireKeys(guns, &GunData::ID, 1, kGunCount);
    for (const GunData& gun : guns) {
        reader.Require(gun.gunType, GunId(gun.gunType) == gun.ID, "belongs to another ID");
        reader.RequireModel(gun.HeroesName, "guns/");
        reader.RequireModel(gun.HeroesName, "display/");
        reader.RequireSprite(gun.HeroesName, "guns/");
        reader.RequirePositive(gun.Interval, gun.BulletCount, gun.FirePointNum, gun.Dps, gun.ReloadTime);
        reader.RequireNotNegative(gun.DamageAdd, gun.BulletAdd, gun.MoneyAdd, gun.Money, gun.Unlock, gun.DamageMoney,
                                  gun.DamageMoneyAdd);
        reader.RequireBetween(gun.Grade, 1, kGradeCount);
    }
    for (int grade = 1; grade <= kGradeCount; ++grade) {
        reader.RequireOfTable(guns, HasGunToDraw(guns, grade),
                              fmt::format("grade {} has no gun that boxes and trials may draw", grade));
    }
}

void CheckLevel(const TableReader& reader, const SceneData& level) {
    reader.RequireNotNegative(level.Gold, level.DunPai, level.HuoJianPao, level.UAV);
    reader.RequirePositive(level.Hp, level.Attack);
    reader.RequireTextKey(level.SceneDesA);
    reader.RequireTextKey(level.SceneDesB);
    if (level.Type == ClassEnum::Type::ChaiDan) reader.RequirePositive(level.WaveTime);
    reader.RequireBetween(level.WaveID, 1, sections::kLayoutCount);
}

void CheckLevels(const TableReader& reader, const std::vector<SceneData>& levels) {
    reader.RequireKeys(levels, &SceneData::Scene, 0, kLastTile);
    for (const SceneData& level : levels) {
        CheckLevel(reader, level);
        if (level.Scene <= sections::kLayoutCount) reader.RequireSprite(level.SceneName, "places/");
        reader.Require(level.SceneName, level.SceneName == levels[level.WaveID].SceneName,
                       "must be the place of the layout WaveID");
    }
}

void CheckGaits(const TableReader& reader, const std::vector<AniData>& gaits) {
    using enum ClassEnum::MoveType;
    reader.RequireRowForEach(gaits, &AniData::Name, std::array{Walk, Run, Jump});
    for (const AniData& gait : gaits) reader.RequirePositive(gait.MoveSpeed, gait.AniRate, gait.Rate);
}

void CheckPerks(const TableReader& reader, const std::vector<SkillData>& perks) {
    reader.RequireRowForEach(perks, &SkillData::Type, EnumValues<SkillType>());
    for (const SkillData& perk : perks) {
        const auto chances = ParseList<int>(perk.Probability, "+");
        reader.Require(perk.Probability, chances && chances->size() >= 2, "must be whole numbers joined by +");
        const auto numbers = ParseList<int>(perk.Number, "|");
        reader.Require(perk.Number, numbers && numbers->size() == 2, "must be two whole numbers joined by |");
    }
}

void CheckDifficulty(const TableReader& reader, const std::vector<DiffData>& rows) {
    reader.RequireKeys(rows, &DiffData::ID, 1, 1);
    const DiffData& row = rows.front();
    reader.RequirePositive(row.Init, row.ALimit, row.RLimit);
    reader.RequireNotNegative(row.Add, row.Reduce, row.LevelUpReduce);
}

}  // namespace

void CheckBattleTables(const TableReader& reader, const GameDB& db) {
    CheckGuns(reader, db.gunData);
    CheckLevels(reader, db.sceneDatas);
    CheckGaits(reader, db.aniDatas);
    CheckPerks(reader, db.skillDatas);
    CheckDifficulty(reader, db.diffDatas);
    reader.RequireOfTable(db.npcNames, !db.npcNames.empty(), "there must be at least one name");
}

}  // namespace tables
