/*
 * Offers a gun on trial for a video. m_Info stores the gun's id in the weapon data manager and
 * shows its figures; the tap only starts the video. When AdCutWeapon arrives, CutWeapon reads the
 * stored id back, broadcasts it with TryOutNewWeapons and closes the panel.
 */
#include "hub/popups/weapon_trial_panel.h"

#include <fmt/format.h>

#include "battle/hud/pause_while_shown.h"
#include "battle/weapons/weapon_data_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/resources/resource_manager.h"
#include "core/tables/data.h"
#include "core/text/shown_names.h"
#include "platform/particles/particle_system.h"

namespace {

constexpr float kIconScale = 0.9f;

}  // namespace

void UiWeaponTryOut::AddEeve() {
    _CloseBtton->onClick.Add(*this, [this] { Close(); });
    _getBtton->onClick.Add(*this, [this] {
        _par->Stop();
        GameMananger::Get().ShowRewardAd(AdPlace::GunTrial);
    });
    EventManager::AddEvent(UIButtonEvent::AdCutWeapon, *this, &UiWeaponTryOut::CutWeapon);
}

void UiWeaponTryOut::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::AdCutWeapon);
}

void UiWeaponTryOut::m_Info(int GunId) {
    // Reuses the component if the panel is filled in again, so there is just one pause on it.
    GetNode().GetOrAdd<PauseWhileShown>();
    WeaponDataMnanger::Get().SetTrialWeaponId(GunId);
    const GunData gun = Data::GetGunData(GunId).value();
    // Grades count from 1 and sprites from 0: grade 3 takes sprite 2.
    _houyanImage->sprite = _huoyanSprite.at(gun.Grade - 1);
    _par->Play();
    _name->text = text::GunName(gun.gunType);
    _icon->sprite = ResourceMananger::GetWeaponIconSprite(gun.gunType);
    _icon->GetNode().SetLocalScale(kIconScale);

    const auto statistics = WeaponDataMnanger::Get().M_GetGunData(GunId, true);
    // Rounds to a whole number, so 12.6 is shown as 13.
    _damage_text->text = fmt::format("{:.0f}", statistics.damage);
    _bulletcount_text->text = std::to_string(statistics.bulletcount);
}

void UiWeaponTryOut::CutWeapon() {
    EventManager::Broadcast(UIButtonEvent::TryOutNewWeapons, WeaponDataMnanger::Get().GetTrialWeaponId());
    Close();
}

void UiWeaponTryOut::Close() {
    // Runs for the close button and for CutWeapon alike, so game time is at full speed again
    // either way.
    game_time::SetScale(1);
    UiBasic::Close();
}
