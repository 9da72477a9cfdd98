/*
 * Each opening shows one of two layouts: an offer of a random sum if a reward waits, or else an
 * invitation to start a level. The claim button either pays at once, the first time, or shows an
 * ad, and both ways are meant for the same callback, which pays the sum kept since the offer was
 * drawn. The first claim then swaps the offer for a guide over the cash-out target, while later
 * ones close the panel. Closing uses up the waiting reward and picks the follow-up, so the buttons
 * and the callback leave through it.
 */
#include "rewards/cash/claim_panel.h"

#include <utility>

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_event_listener.h"
#include "core/panels/ui_manager.h"
#include "core/text/game_state_help.h"
#include "hub/tutorial/guidance_masks.h"
#include "rewards/cash/cash_lights.h"
#include "rewards/cash/cash_reward_manager.h"

namespace {

constexpr float kCloseButtonDelay = 1;
constexpr Vec3 kHandStroke{50, -100, 0};
constexpr float kHandStrokeSeconds = 0.5f;

std::string Dollars(int cash) {
    return GameStateHelp::INTTOFloatStr(cash) + " <size=68>USD</size>";
}

}  // namespace

void UiGetCashPanel::OnCreate() {
    btn_close->onClick.Add(*this, [this] { Close(); });
    btn_startGame->onClick.Add(*this, [this] { OnStartGameClick(); });
    btn_saveMoney->onClick.Add(*this, [this] { OnSaveMoneyClick(); });
    UIEventListener::Get(img_target->GetNode()).AddClick(*this, [this] { OpenCashout(); });
    EventManager::AddEvent(UIButtonEvent::GetCashReward, *this, &UiGetCashPanel::OnSaveMoneyAdCallback);
}

void UiGetCashPanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::GetCashReward);
}

void UiGetCashPanel::Active() {
    UiBasic::Active();
    // A close-button delay left from an earlier opening could otherwise show the button in this
    // one, and the lights would be animated by two routines at once.
    StopAllRoutines();
    // Undoes what PointAtCashout() hides and shows, in case the same panel opens again after the
    // guide.
    go_excludeGuide->SetActive(true);
    img_guidemask->GetNode().SetActive(false);

    const bool rewardWaits = CashRewardManager::RewardCashNotStartGame();
    go_getCashAll->SetActive(rewardWaits);
    go_startGameAll->SetActive(!rewardWaits);
    // With a reward waiting the button starts hidden. OfferReward() brings it back after a delay,
    // but only if the guide has been shown before; during the free first claim it stays hidden.
    btn_close->GetNode().SetActive(!rewardWaits);
    if (rewardWaits) OfferReward();
    Start(AnimateCashLights(rect_lightA, rect_lightB, rect_lightC));
}

void UiGetCashPanel::OfferReward() {
    int balance = 0;
    // Kept in the member because the payment comes later, perhaps after an ad, and must equal the
    // sum on show.
    rewardCashNum = CashRewardManager::GetRandomCashNum(balance);
    ShowBalance(balance);
    text_reawrdCashNum->text = Dollars(rewardCashNum);
    text_remainingNum->text = "Remaining: " + std::to_string(CashRewardManager::RewardCashTodayLeftTimes());

    if (CashRewardManager::HasShowCashoutGuide()) {
        Start(ShowCloseButtonLater());
    } else {
        // The free claim plays no ad, so the icon goes and the label moves to its parent's origin.
        go_adicon->SetActive(false);
        rect_saveMoneyText->SetLocalPosition({});
    }
}

void UiGetCashPanel::ShowBalance(int cash) {
    text_currentCashNum->text = "Balance: " + Dollars(cash);
}

Routine UiGetCashPanel::ShowCloseButtonLater() {
    co_await RealSeconds{kCloseButtonDelay};
    btn_close->GetNode().SetActive(true);
}

void UiGetCashPanel::OnStartGameClick() {
    // This button belongs to the layout without a reward, where Close() returns before its
    // follow-up, so the start event goes out alone.
    Close();
    EventManager::Broadcast(UIButtonEvent::GetCashStartGame);
}

void UiGetCashPanel::OnSaveMoneyClick() {
    if (CashRewardManager::HasShowCashoutGuide()) {
        GameMananger::Get().ShowRewardAd(AdPlace::CashReward);
    } else {
        OnSaveMoneyAdCallback();
    }
}

void UiGetCashPanel::OnSaveMoneyAdCallback() {
    GameMananger::Get().AddCash(rewardCashNum);
    CashRewardManager::SetRewardCashTodayLeftTimes(CashRewardManager::RewardCashTodayLeftTimes() - 1);
    // Tested before the flag is set below, while it still tells a later claim from the first one.
    if (CashRewardManager::HasShowCashoutGuide()) {
        Close();
        return;
    }
    // Noted with the cash it paid, so that a start after a kill does not offer the free claim again.
    CashRewardManager::SetHasShowCashoutGuide();
    // The saved flag alone would now make this opening look like a later claim. Close() reads this
    // mark to tell the two apart.
    guiding_ = true;
    PointAtCashout();
}

void UiGetCashPanel::PointAtCashout() {
    go_excludeGuide->SetActive(false);
    ShowBalance(GameMananger::Get().GetCashNum());

    Node& mask = img_guidemask->GetNode();
    auto& hole = mask.GetOrAdd<RectGuidanceController>();
    hole.SetTarget(img_target->GetNode());
    hole.MAwake();
    mask.SetActive(true);

    tween::LocalMove(*rect_guideHand, rect_guideHand->LocalPosition() + kHandStroke, kHandStrokeSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, Loop::Yoyo)
        .SetUnscaled();
}

void UiGetCashPanel::OpenCashout() {
    Close();
    UiMananger::Get().OpenUi(ClassEnum::UIType::UiCashoutPanel);
}

void UiGetCashPanel::Close() {
    UiBasic::Close();
    // Reads the mark and clears it in one step, so the next opening starts unguided whichever way
    // this one ends.
    const bool guided = std::exchange(guiding_, false);
    if (!CashRewardManager::RewardCashNotStartGame()) return;

    CashRewardManager::SetRewardCashNotStartGame(false);
    // A closing after the guide was shown in some earlier opening sends NextNov at once. The
    // guided opening itself, or a first offer closed unclaimed, takes the other branch: it leaves
    // NeedShowNextNov set and marks the guide as shown, so the free claim is not offered twice.
    if (CashRewardManager::HasShowCashoutGuide() && !guided) {
        EventManager::Broadcast(UIButtonEvent::NextNov);
    } else {
        CashRewardManager::SetHasShowCashoutGuide();
        *CashRewardManager::NeedShowNextNov = true;
    }
}
