/*
 * Keeps one hero record and one list of perks for the whole run. `StartHeroRun` resets both,
 * `AddState` creates or stacks perks, and the perks write their effects into the record through a
 * reference. Some take effect when picked, others when `InfoData` runs at the start of a level.
 */
#include "battle/perks/skill_manager.h"

#include <algorithm>

#include "battle/perks/skills.h"
#include "core/game_manager/game_manager.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"

namespace Skill {
namespace {

constexpr float kBaseHitPoints = 100;
constexpr float kHitPointsPerTalentLevel = 0.01f;
constexpr int kStartingMagazines = 3;

std::unique_ptr<SkillBasic> MakePerk(const SkillData& row, ClassEnum::HeroData& hero) {
    switch (row.Type) {
    case SkillType::Hp: return std::make_unique<SkillHp>(row, hero);
    case SkillType::AddHp: return std::make_unique<SkillAddHo>(row, hero);
    case SkillType::AddDamage: return std::make_unique<SkillAddDamage>(row, hero);
    case SkillType::Gold: return std::make_unique<SkillGold>(row, hero);
    case SkillType::Bullet: return std::make_unique<SkillBullet>(row, hero);
    case SkillType::Dodge: return std::make_unique<SkillDodge>(row, hero);
    case SkillType::Seckill: return std::make_unique<SkillSeckill>(row, hero);
    }
    return nullptr;
}

}  // namespace

// Clearing comes first, since it would wipe whatever had been written to the record.
void SkillMananger::StartHeroRun() {
    Clear();
    GameMananger& game = GameMananger::Get();
    game.GetEquipInfo();

    const PlayerInfo& player = SavedPlayer();
    const float talentBonus = player.TalentLevelList.at(0) * kHitPointsPerTalentLevel;
    // The bonuses multiply: talent level 5 and an equipment bonus of 0.1 give 100 * 1.05 * 1.1 =
    // 115.5.
    HeroData->hp = kBaseHitPoints * (1 + talentBonus) * (1 + game.GethpEquipAdd());
    // `hp` stays the unraised base from which `SkillAddHo` works out `maxhp`, so two picks of 30
    // on 100 give 160, not 169.
    HeroData->maxhp = HeroData->hp;
    HeroData->CurrentHp = HeroData->hp;
    HeroData->weaponId = player.HandA;
    HeroData->bulletcount = kStartingMagazines;
}

void SkillMananger::Clear() {
    skillObjs->clear();
    *HeroData = {};
}

// The pointer leads to the perk itself, not to its list entry, so it survives the list growing,
// but not `Clear`.
SkillBasic* SkillMananger::GetSkillobj(SkillType type) {
    const auto taken = std::ranges::find(*skillObjs, type, &ClassEnum::SkillObj::SkillType);
    return taken == skillObjs->end() ? nullptr : taken->SkillBasic.get();
}

SkillBasic* SkillMananger::AddState(SkillType type) {
    if (!GetSkillobj(type)) {
        const SkillData* row = Data::GetSkillData(type);
        if (!row) return nullptr;
        skillObjs->push_back({type, MakePerk(*row, *HeroData)});
    }
    SkillBasic* perk = GetSkillobj(type);
    // A new perk starts with a count of 0, so the first pick is counted here too. This must come
    // before `Activate`, which reads the count.
    perk->OverlayData();
    if (type == SkillType::Hp || type == SkillType::AddHp) perk->Activate();
    return perk;
}

// The healing perk is left out because each `Activate` of it heals again.
void SkillMananger::InfoData() {
    for (const auto& [type, perk] : *skillObjs) {
        if (type == SkillType::Dodge || type == SkillType::Seckill) perk->Activate();
    }
}

void SkillMananger::OnUpdate() {
    if (SkillBasic* boostedShot = GetSkillobj(SkillType::Seckill)) boostedShot->OnUpdate();
}

}  // namespace Skill
