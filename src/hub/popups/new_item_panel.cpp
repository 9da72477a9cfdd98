/*
 * Presents a won item and grants it as it is shown, so closing the panel does not give it up. Info
 * stores the id and kind, fills in the texts and shrinks the icon to nothing; WaitInfo then grows
 * it to the scale Info chose. The use button only equips what is already owned.
 */
#include "hub/popups/new_item_panel.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/resources/resource_manager.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "core/text/shown_names.h"
#include "platform/particles/particle_system.h"

using ClassEnum::TxAwaredType;

namespace {

constexpr float kGunScale = 1.5f;
constexpr float kGunTilt = 10;
constexpr float kExtraScale = 0.2f;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

void UiNewEquip::OnCreate() {
    _getbutton->onClick.Add(*this, [this] { UseNow(); });
    _close->onClick.Add(*this, [this] {
        PlayClik();
        Close();
        if (_txAwaredType == TxAwaredType::Gun) EventManager::Broadcast(UIButtonEvent::ResetWeapon);
    });
}

void UiNewEquip::Info(int itemId, TxAwaredType txAwaredType) {
    // ShowGun and ShowGunEffect read the id from the member, so it is set before either runs.
    id = itemId;
    _txAwaredType = txAwaredType;
    if (txAwaredType == TxAwaredType::Gun) {
        ShowGun();
    } else {
        ShowGunEffect();
    }
    tween::KillAll(_icon->GetNode());
    _icon->GetNode().SetLocalScale(0);
}

void UiNewEquip::ShowGun() {
    // An id without a gun row throws here, before anything is granted.
    const GunType type = Data::GetGunData(id).value().gunType;
    SavedPlayer().OwnWeapon(id);
    _des->text = MyGame::GetStrLanguage(STR::newWeapon);
    _name->text = text::GunName(type);
    _icon->sprite = ResourceMananger::GetWeaponIconSprite(type);
    _icon->GetNode().SetLocalAngles({0, 0, kGunTilt});
    scale = kGunScale;
}

void UiNewEquip::ShowGunEffect() {
    PlayerInfo& player = SavedPlayer();
    player.PadGunEffects();
    // Effect ids start at 1 and the unlock slots at 0, so effect 3 sets slot 2. The list is padded
    // first because at() throws if the slot is not there.
    player.ParticleUnlock.at(id - 1) = 1;
    _des->text = MyGame::GetStrLanguage(STR::GUN_EFFECTS);
    _name->text = fmt::format(" + {} % ", Data::GetParticleData(id)->Power);
    _icon->sprite = ResourceMananger::GetParShopSprites(id);
    // Straightens the icon, which may still have the tilt of a gun shown earlier.
    _icon->GetNode().SetLocalAngles({});
    scale = Image::kLayoutScale;
}

void UiNewEquip::WaitInfo() {
    _par->Play();
    // OutBack overshoots and then settles on the target, which for a gun is 1.5 + 0.2 = 1.7.
    tween::Scale(_icon->GetNode(), scale + kExtraScale, kGrowSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

void UiNewEquip::UseNow() {
    PlayerInfo& player = SavedPlayer();
    if (_txAwaredType == TxAwaredType::Gun) {
        player.HandA = id;
        EventManager::Broadcast(UIButtonEvent::ResetWeapon);
    } else {
        // Holds the id itself, counted from 1, not the slot used in ParticleUnlock.
        player.ParticleIndex = id;
    }
    _par->Stop();
    Close();
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::ChooseGun);
    GameMananger::Get().ShowTips(STR::Equipped);
}
