/*
 * Holds the shop tab together: it wires the buttons and the reward events, refreshes the display
 * and hands out gold. A tap passes the `CanClick` gate and goes to its handler; a reward that
 * needs a video comes back later as a `Store_` event. The gold handlers change the save first and
 * redraw from it afterwards, so the labels follow the saved counters. `InfoComponent` redraws the
 * refill and gold offers when the tab is shown, when the game regains focus and when a countdown
 * ends.
 */
#include "rewards/shop/shop_panel.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/rules/saturating.h"
#include "core/save/save_manager.h"
#include "rewards/shop/shop_rules.h"

void UIStorePanel::OnEnable() {
    ShowGuarantees();
    InfoComponent();
    Start(Shake());
    SetBoxDiamond();
}

void UIStorePanel::OnApplicationFocus(bool focused) {
    // Time goes on while the game is in the background, so the offers are worked out afresh from
    // the save.
    if (focused) InfoComponent();
}

void UIStorePanel::InfoComponent() {
    SetAdDiamondTime();
    SetSmallBoxTime();
    SetFreeDiamondTime();
    SetOthers();
}

void UIStorePanel::AddEeve() {
    const auto onTap = [this](Button& button, void (UIStorePanel::*action)()) {
        button.onClick.Add(*this, [this, action] {
            // Asked at each tap, not when the handler is added, because a press locks the next
            // one.
            if (GameMananger::Get().CanClick) (this->*action)();
        });
    };
    onTap(*btn_AdDiamonds, &UIStorePanel::TapAdDiamonds);
    onTap(*btn_AdBox, &UIStorePanel::TapAdBox);
    onTap(*btn_DiamondBox, &UIStorePanel::TapDiamondBox);
    onTap(*btn_FreeDiamond, &UIStorePanel::TapFreeDiamond);
    onTap(*btn_AdGold, &UIStorePanel::TapAdGold);
    onTap(*btn_DiamondGold, &UIStorePanel::TapDiamondGold);

    EventManager::AddEvent(UIButtonEvent::Store_AdDaimond, *this, &UIStorePanel::GetAdDiamond);
    EventManager::AddEvent(UIButtonEvent::Store_AdBox, *this, &UIStorePanel::GetAdBox);
    EventManager::AddEvent(UIButtonEvent::Store_AdGold, *this, &UIStorePanel::GetAdGold);
    // Midnight makes the big box free again under an open shop.
    EventManager::AddEvent(UIButtonEvent::DayTurned, *this, &UIStorePanel::SetBoxDiamond);
}

void UIStorePanel::RemoveEeve() {
    using enum UIButtonEvent;
    for (const UIButtonEvent id : {Store_AdDaimond, Store_AdBox, Store_AdGold}) EventManager::Removemag(id);
}

void UIStorePanel::ClosePanel() {
    PlayClik();
    Close();
    // Ends the countdowns and the shake; `OnEnable` starts them again when the tab is next shown.
    StopAllRoutines();
    EventManager::Broadcast(UIButtonEvent::FreshStoreRed);
}

void UIStorePanel::Press(Button& button) {
    PlayClik();
    GameMananger::Get().ItemDoScale(button.GetNode());
}

bool UIStorePanel::CanPay(int diamonds) {
    // Holding exactly the price is enough.
    if (SavedPlayer().diamond >= diamonds) return true;
    GameMananger::Get().ShowTips(STR::TiP_DiamondNotEnough);
    return false;
}

void UIStorePanel::SetPlate(Image& plate, const Sprite* sprite, bool shining) {
    plate.sprite = sprite;
    plate.material->SetFloat("_OpenLine", shining ? 1 : 0);
}

void UIStorePanel::SetOthers() {
    const PlayerInfo& player = SavedPlayer();
    // `FreeGoldTime` counts the video claims too, so this can fall below zero; anything under 1
    // means not free.
    const int freeClaims = shop::_maxFreeGoldNum - player.FreeGoldTime;
    const bool isFree = freeClaims > 0;
    SetPlate(*ADgold, isFree ? Gratis : Ad, isFree);
    _Goldtext->SetActive(isFree);
    _GoldtextCon->SetActive(!isFree);
    text_FreeGoldNum->text = std::to_string(freeClaims);
    text_AdGold->text = shop::AmountText(shop::VideoGold(player));
    text_DiamondGold->text = shop::AmountText(shop::DiamondGold(player));
}

void UIStorePanel::TapAdGold() {
    Press(*btn_AdGold);
    if (SavedPlayer().FreeGoldTime < shop::_maxFreeGoldNum) {
        // A free claim takes the same path as a finished video, so both are counted and paid in
        // `GetAdGold`.
        GetAdGold();
    } else {
        GameMananger::Get().ShowRewardAd(AdPlace::ShopGold);
    }
}

void UIStorePanel::GetAdGold() {
    PlayerInfo& player = SavedPlayer();
    // Saturates, because a counter that overflowed to a negative number would make the gold free
    // again.
    player.FreeGoldTime = SaturatingAdd(player.FreeGoldTime, 1);
    shop::GrantVideoGold();
    SetOthers();
}

void UIStorePanel::TapDiamondGold() {
    if (!CanPay(_diamondGoldPrice)) return;

    Press(*btn_DiamondGold);
    PlayerInfo& player = SavedPlayer();
    GameMananger::Get().AddDiamond(-_diamondGoldPrice);
    // Worked out before `DiamondGoldTime` goes up, so the payment rests on the same count as the
    // amount that `SetOthers` displayed.
    GameMananger::Get().AddGold(shop::DiamondGold(player));
    player.DiamondGoldTime = SaturatingAdd(player.DiamondGoldTime, 1);
    SetOthers();
}
