/*
 * Takes diamonds or starts a video for stamina. Buy charges the price and broadcasts TiLiCallBack;
 * the panel adds no stamina itself.
 */
#include "hub/popups/stamina_panel.h"

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/save/save_manager.h"

void UIAddTiLiPanel::Info() {
    btn_Diamond->onClick.Add(*this, [this] { Buy(); });
    btn_RewardAd->onClick.Add(*this, [] { GameMananger::Get().ShowRewardAd(AdPlace::Stamina); });
    btn_Close->onClick.Add(*this, [this] { Close(); });
}

void UIAddTiLiPanel::Buy() {
    GameMananger& game = GameMananger::Get();
    // Exactly 10 diamonds are enough and leave 0; 9 are refused.
    if (SavedPlayer().diamond < kDiamondPrice) return game.ShowTips(STR::TiP_DiamondNotEnough);

    game.AddDiamond(-kDiamondPrice);
    EventManager::Broadcast(UIButtonEvent::TiLiCallBack);
    Close();
}
