/*
 * Turns the saved player's upgrades, talents, equipment and gun effect into a gun's magazine and
 * damage, and times the offers of trial guns. The bonuses are cached fields: M_GetGunData
 * refreshes them before it uses them, while the getters return what the last refresh left. Offers
 * depend on the time since the last one and on a count of finished levels.
 */
#include "battle/weapons/weapon_data_manager.h"

#include <algorithm>

#include "battle/weapons/gun_rules.h"
#include "core/game_manager/game_manager.h"
#include "core/long_lived.h"
#include "core/panels/ui_manager.h"
#include "core/rules/calendar.h"
#include "core/rules/equipment.h"
#include "core/rules/talents.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "hub/popups/weapon_trial_panel.h"
#include "platform/random.h"
#include "platform/time/game_time.h"

namespace {

constexpr float kMinutesBetweenOffers = 2;
constexpr int kLevelsBetweenOffers = 5;
constexpr float kPercent = 0.01f;

}  // namespace

WeaponDataMnanger& WeaponDataMnanger::Get() {
    return LongLived(_instance, "WeaponDataMnanger");
}

void WeaponDataMnanger::GetEquipInfo() {
    GameMananger::Get().GetEquipInfo();
    const PlayerInfo& player = SavedPlayer();
    damageEquipAdd = equipment::EquippedBonus(player, equipment::Kind::Damage);
    critEquipAdd = equipment::EquippedBonus(player, equipment::Kind::CriticalDamage);
    bulletEquipAdd = equipment::EquippedBonus(player, equipment::Kind::Magazine);
    // Index 0 means no gun effect, so the table is not asked. Power is in percent: 10 becomes 0.1.
    ParAddPower = player.ParticleIndex == 0 ? 0 : Data::GetParticleData(player.ParticleIndex)->Power * kPercent;
}

WeaponDataMnanger::GetGunData WeaponDataMnanger::M_GetGunData(int id, bool IsTryOut) {
    GetEquipInfo();
    const PlayerInfo& player = SavedPlayer();
    const GunData& gun = gun_rules::RowOf(id);

    // Ids start at 1, the list at 0.
    const int upgrades = player.WeaponLevelBulletList[id - 1];
    const float rounds = gun_rules::MagazineSize(gun, upgrades, TalentLevel(player, Talent::Magazine));
    // Cut down, not rounded: 30 rounds with a bonus of 0.25 give 37.5, so 37. The damage below is
    // worked out from this final size.
    const int magazine = static_cast<int>((1 + bulletEquipAdd) * rounds);

    const ClassEnum::WeaponData* owned = player.FindWeapon(id);
    const int level = owned && !IsTryOut ? owned->lv : kTrialLevel;
    const float talentBonus = static_cast<float>(TalentLevel(player, Talent::Damage)) * kPercent;
    // The bonuses multiply: 0.25, 0.1 and 0.2 give 1.25 * 1.1 * 1.2 = 1.65, not 1.55.
    const float factor = (1 + damageEquipAdd) * (1 + ParAddPower) * (1 + talentBonus);
    return {magazine, factor * gun_rules::HitDamage(gun, magazine, level)};
}

void WeaponDataMnanger::AddUpWave() {
    // Levels finished within two minutes of an offer do not count, and the count stops at five.
    if (LastOfferIsOld()) _addUpWave = std::min(_addUpWave + 1, kLevelsBetweenOffers);
}

void WeaponDataMnanger::TrialWeapon(bool Isvictory) {
    // A loss needs only the time to have passed; a win needs five counted levels too.
    if (!LastOfferIsOld() || (Isvictory && _addUpWave < kLevelsBetweenOffers)) return;
    _trialWeaponTime = calendar::UtcNowText();
    _addUpWave = 0;
    _trialWeaponId = GetWepaonId();
    if (auto* offer = UiMananger::Open<UiWeaponTryOut>(ClassEnum::UIType::UiWeaponTryOut)) {
        // Paused only when the panel has opened, since otherwise nothing would be there to answer.
        game_time::SetScale(0);
        offer->m_Info(_trialWeaponId);
    }
}

int WeaponDataMnanger::GetWepaonId() const {
    const std::vector<int> candidates = gun_rules::TrialCandidates(gun_rules::RowOf(SavedPlayer().HandA).Grade);
    return candidates.at(rng::Int(0, static_cast<int>(candidates.size())));
}

bool WeaponDataMnanger::LastOfferIsOld() {
    // Measured on the game's UTC clock, which never goes back, so that neither a clock set back nor a change of time
    // zone brings the next offer nearer or puts it further off.
    return _trialWeaponTime.empty() || calendar::SinceUtc(_trialWeaponTime).TotalMinutes() > kMinutesBetweenOffers;
}
