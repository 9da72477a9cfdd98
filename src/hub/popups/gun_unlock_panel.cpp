/*
 * Shows the gun on the chosen card and takes gold for it. Info caches the price that Buy later
 * checks and charges; Buy then broadcasts the card with BuyGuns and leaves handing over the gun to
 * the listeners.
 */
#include "hub/popups/gun_unlock_panel.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/resources/resource_manager.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "hub/main_screen/gun_views.h"
#include "platform/particles/particle_system.h"

void UIUnlockPanel::Active() {
    UiBasic::Active();
    Info();
    LightPar->Play();
}

void UIUnlockPanel::Info() {
    const ClassEnum::EquipCompnent* card = GameMananger::Get().UnlockIndexEquip;
    const std::optional<GunData> gun = card ? Data::GetGunData(card->id) : std::nullopt;
    // With no card, or a card whose id has no gun, the buy button is disabled and the old texts
    // and price stay as they were.
    btn_Yes->interactable = gun.has_value();
    if (!gun) return;

    money = gun->Unlock;
    image_Weapon->sprite = ResourceMananger::GetWeaponIconSprite(gun->gunType);
    text_Name->text = gun->HeroesName;
    text_Size->text = fmt::to_string(gun->BulletCount);
    text_Damage->text = fmt::to_string(gun->Damage);
    text_Money->Ask(money);
}

void UIUnlockPanel::AddEeve() {
    btn_Yes->onClick.Add(*this, [this] { Buy(); });
    btn_Close->onClick.Add(*this, [this] {
        PlayClik();
        Close();
    });
}

void UIUnlockPanel::Buy() {
    PlayClik();
    GameMananger& game = GameMananger::Get();
    // Gold equal to the price is enough: 500 for a gun of 500 leaves 0.
    if (SavedPlayer().gold < money) return game.ShowTips(STR::Tip_MoneyNotEnough);

    game.AddGold(-money);
    EventManager::Broadcast(UIButtonEvent::BuyGuns, game.UnlockIndexEquip.Get());
    Close();
}
