/*
 * Routes taps on the hub's buttons to the panels behind them. WireNavigation registers the
 * handlers once, and they then run whenever a button is tapped; except for the online award they
 * go through OnTap, which plays the click sound before the handler. Several handlers also report
 * the visit to the log or to attribution, or change shared state in GameMananger and the save,
 * such as a red dot flag or the count of waiting boxes, so that the hub is already up to date when
 * the player returns to it.
 */
#include <algorithm>

#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/save/save_manager.h"
#include "hub/main_screen/main_panel.h"
#include "rewards/cards/card_panel.h"
#include "rewards/cash/cash_reward_manager.h"
#include "services/attribution/attribution_event_manager.h"
#include "services/server/log_server_manager.h"

using Panel = ClassEnum::UIType;

namespace {

constexpr float kRockDegrees = 13;
constexpr float kRockSeconds = 0.05f;
constexpr int kBoughtBoxKind = 2;

}  // namespace

void UiMainPanel::WireNavigation() {
    OnTap(*setting, [this] { Setting(); });
    OnTap(*zhuanpan, [this] { PrizePanel(); });
    OnTap(*task, [this] { MissionPanel(); });
    OnTap(*signIn, [this] { SignInPanel(); });
    OnTap(*parShop, [this] { ParShopPanel(); });
    OnTap(*rank, [this] { OpenRanking(); });
    OnTap(*ADDGlod, [this] { AddGold(); });
    OnTap(*ADDDiamond, [this] { AddDiamond(); });
    OnTap(*ADDCash, [this] { AddCash(); });
    OnTap(*ADDTiLi, [this] { AddTiLi(); });
    OnTap(*btnStore, [this] { OpenStore(); });
    OnTap(*btnGetCash, [this] { OpenGetCash(); });
    OnTap(*btnReedem, [this] { OpenCashout(); });
    OnTap(*_storeBox, [this] { OpenBoughtBox(); });
    // A tap on the background passes null, which drops the current box selection without making a
    // new one.
    OnTap(*cutboxBg, [this] { CutBox(nullptr); });
    // Bypasses OnTap because this button plays its click sound itself, once the sack has stopped
    // rocking.
    GetAwared->onClick.Add(*this, [this] { OpenOnlineAward(); });
}

void UiMainPanel::Setting() {
    UiMananger::Get().OpenUi(Panel::UISettingPanel);
}

void UiMainPanel::PrizePanel() {
    LogServerManager::LogStringEvent("转盘入口");
    AttributionEventManager::EventNoPram(AttributionEventType::PrizeButton);
    UiMananger::Get().OpenUi(Panel::UIPrizePanel);
}

void UiMainPanel::MissionPanel() {
    LogServerManager::LogStringEvent("任务入口");
    AttributionEventManager::EventNoPram(AttributionEventType::TaskButton);
    UiMananger::Get().OpenUi(Panel::UITaskPanel);
}

void UiMainPanel::SignInPanel() {
    UiMananger::Get().OpenUi(Panel::UISignInPanel);
}

void UiMainPanel::ParShopPanel() {
    // Reads and clears the flag in one step. The dot is put out on the first visit, and later
    // visits skip SetParShop until something raises the flag again.
    if (std::exchange(GameMananger::Get().ShowParRed, false)) SetParShop(false);
    UiMananger::Get().OpenUi(Panel::UIParShopPanel);
}

void UiMainPanel::AddGold() {
    FreshGold();
    OpenStore();
}

void UiMainPanel::AddDiamond() {
    FreshDiamond();
    OpenStore();
}

void UiMainPanel::AddCash() {
    FreshCash();
    OpenCashout();
}

void UiMainPanel::OpenCashout() {
    LogServerManager::LogStringEvent("提现入口");
    UiMananger::Get().OpenUi(Panel::UiCashoutPanel);
}

void UiMainPanel::OpenGetCash() {
    CashRewardManager::SetRewardCashNotStartGame(false);
    UiMananger::Get().OpenUi(Panel::UiGetCashPanel);
}

void UiMainPanel::OpenRanking() {
    GameMananger& game = GameMananger::Get();
    // Both checks come before the button animation, so a refused tap neither moves the button nor
    // reaches the log. The click sound has already played in OnTap.
    if (!game.CanClick) return;
    if (!game.GteIsNet()) return game.ShowTips(STR::Tip_CheckNet);

    game.ItemDoScale(rank->GetNode());
    // A player whose data was never modified is sent to the player data panel instead of the
    // ranking. The log text is picked by the same flag, so the two outcomes stay apart in the log.
    const bool hasProfile = SavedPlayer().IsModifyPlayerData;
    UiMananger::Get().OpenUi(hasProfile ? Panel::UiRankPanel : Panel::UiPlayerDataPanel);
    LogServerManager::LogStringEvent(hasProfile ? "排行榜入口-排行榜" : "排行榜入口-输入信息");
}

void UiMainPanel::OpenOnlineAward() {
    Node& sack = GetAwared->GetNode();
    const Sequence rocking(*this);
    // Swings to 13, -13, 13 and back to 0 degrees, one step after the other at 0.05 seconds each,
    // so the panel opens about 0.2 seconds after the tap. The last step has to be 0, or the sack
    // would stay tilted.
    for (const float degrees : {kRockDegrees, -kRockDegrees, kRockDegrees, 0.0f}) {
        rocking.Append(tween::LocalRotate(sack, {0, 0, degrees}, kRockSeconds).SetEase(Ease::OutCubic));
    }
    rocking.OnComplete([] {
        PlayClik();
        LogServerManager::LogStringEvent("在线奖励入口");
        AttributionEventManager::EventNoPram(AttributionEventType::ClickOnlineRewards);
        UiMananger::Get().OpenUi(Panel::UIOffLinePanel);
    });
}

void UiMainPanel::OpenBoughtBox() {
    // Bound by reference, so the decrement below changes the saved count itself.
    int& waiting = SavedPlayer()._purchasingBoxCount;
    if (waiting <= 0) return;
    --waiting;
    CardPanel::OpenBox(kBoughtBoxKind);
    // Has to follow the decrement: when the last box is opened the count is 0 by now, and the box
    // button is hidden.
    ResetStoreBoxShow();
}

Node* UiMainPanel::GetAwaredRoot(ClassEnum::AwaredType kind) const {
    // Compares by the awaredType member and takes the first match. A kind without an entry gives
    // null, so callers must check the result.
    const auto found = std::ranges::find(awardRoot, kind, &AwardRoot::awaredType);
    return found == awardRoot.end() ? nullptr : found->Root.Get();
}
