/*
 * Keeps the hub's balances, stamina and online award up to date on screen. The Shown methods take
 * rewards that are still on their way off the saved balance, and both the plain Fresh writes and
 * the rolling labels use them, so a count does not jump ahead of its fly-in. Stamina follows from
 * the saved time at which it will be full, which ComputeRecoverTime reads every frame until that
 * time is reached.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/game_manager/game_manager.h"
#include "core/panels/tween_help.h"
#include "core/panels/ui_manager.h"
#include "core/rules/countdown.h"
#include "core/rules/saturating.h"
#include "core/save/save_manager.h"
#include "core/text/game_state_help.h"
#include "hub/main_screen/hub_rules.h"
#include "hub/main_screen/main_panel.h"
#include "platform/time/wall_clock.h"
#include "rewards/cash/cash_lights.h"

namespace {

constexpr float kRollSeconds = 0.3f;

/// The online award glows from this much gold on.
constexpr float kAwardWorthTaking = 100;

/// Counts `label` from the number that it shows to `end`.
Tween Roll(Text& label, double end, std::string (*write)(double)) {
    // Read once before the roll, because each step overwrites the label. A roll that starts during
    // another goes on from the number on screen.
    const double start = GameStateHelp::STRTOINT(label.text);
    // Interpolated in double, as a float cannot hold every whole number above 16,777,216. The
    // label is held by reference and must outlive the tween.
    const auto show = [=, &label](float share) { label.text = write(std::lerp(start, end, double{share})); };
    return TweenHelp::AddTweenKillEase(tween::Value(label, 0, 1, kRollSeconds, show));
}

std::string ShortAmount(double amount) {
    return GameStateHelp::INTToK(SaturateToInt(amount));
}

std::string CashAmount(double amount) {
    return fmt::format("{:.2f}", amount);
}

}  // namespace

void UiMainPanel::InfoComponent() {
    FreshGold();
    FreshDiamond();
    FreshCash();
    FreshFight();
    tili->text = std::to_string(SavedPlayer().tili);
}

int UiMainPanel::ShownGold() const {
    // Won gold is already in the save. It counts as coming first through balanceMoney, and once
    // waitToFlyMoney has emptied that, through goldFlying_. With 500 saved and 120 coming, 380 is
    // shown.
    const GameMananger& game = GameMananger::Get();
    const int coming =
        goldFlying_ + (holdingWonGold_ ? game.balanceMoney : 0) + game.HeldBack(GameMananger::kGoldReward);
    return std::max(SavedPlayer().gold - std::max(coming, 0), 0);
}

int UiMainPanel::ShownDiamonds() const {
    const int coming = GameMananger::Get().HeldBack(GameMananger::kDiamondReward);
    return std::max(SavedPlayer().diamond - coming, 0);
}

int UiMainPanel::ShownCash() const {
    const int coming = GameMananger::Get().HeldBack(GameMananger::kCashReward);
    return std::max(SavedPlayer().cash - coming, 0);
}

void UiMainPanel::FreshGold() {
    gold->text = GameStateHelp::INTToK(ShownGold());
}

void UiMainPanel::FreshDiamond() {
    Diamond->text = GameStateHelp::INTToK(ShownDiamonds());
}

void UiMainPanel::FreshCash() {
    Cash->text = GameStateHelp::INTTOFloatStr(ShownCash());
}

void UiMainPanel::FreshFight() {
    _zhanli->text = std::to_string(SavedPlayer().fighting);
}

void UiMainPanel::AddGoldAndDiamondAndCash(bool) {
    // The target is fixed when the roll starts, so FreshGold writes the balance again at the end
    // and picks up any change made meanwhile. CountInWonGold clears goldFlying_ before it calls
    // this, or the won gold would be missing from the target.
    Roll(*gold, ShownGold(), ShortAmount).OnComplete([this] { FreshGold(); });
    Roll(*Diamond, ShownDiamonds(), ShortAmount).OnComplete([this] { FreshDiamond(); });
    // Cash is saved in hundredths: 1234 rolls to 12.34.
    Roll(*Cash, ShownCash() / 100.0, CashAmount).OnComplete([this] { FreshCash(); });
}

void UiMainPanel::OnPhysicsStep() {
    const float award = GameMananger::Get().GetSetAwared();
    DifAwared->text = GameStateHelp::INTToK(SaturateToInt(std::lround(award)));
    Node& glow = light_Award->GetNode();
    glow.SetActive(award >= kAwardWorthTaking);
    if (glow.ActiveSelf()) glow.Turn(ro);
}

void UiMainPanel::AddTiLi() {
    PlayClik();
    if (SavedPlayer().tili < kFullStamina) UiMananger::Get().OpenUi(ClassEnum::UIType::UIAddTiLiPanel);
}

void UiMainPanel::TiLiADCallBack() {
    DateText& full = SavedPlayer().RecoverTime;
    // Bringing the full time forward by one recovery period grants one point of stamina, since the
    // count is derived from that time.
    full = calendar::Read(full).AddSeconds(-hub::kSecondsPerStamina).ToString();
    RestartRecovery();
}

void UiMainPanel::RestartRecovery() {
    // Without this, two loops would write the same save and labels.
    recovery_.Stop();
    recovery_ = Start(ComputeRecoverTime());
}

// Ends once stamina is full, so a full time set after that needs RestartRecovery to bring the
// countdown back.
Routine UiMainPanel::ComputeRecoverTime() {
    PlayerInfo& player = SavedPlayer();
    // Writes the save and the label together, so the two agree.
    const auto show = [&](int stamina) {
        const bool recovering = stamina < kFullStamina;
        player.tili = stamina;
        tili->text = std::to_string(stamina);
        tili->format.align = recovering ? Align::Left : Align::Centre;
        text_Recover->GetNode().SetActive(recovering);
    };

    while (true) {
        const DateTime now = wall_clock::Now();
        // Looked at every frame, for the local clock can fall back while the hub is up: a flight west takes none of
        // the stamina that the save holds, nor lengthens its countdown.
        const DateTime full = calendar::Read(player.RecoverTime);
        // Must come before show, which overwrites the saved stamina that this reads.
        FutureTime = hub::StaminaFullBy(player.tili, full, now);
        // The save's text is rewritten only when the time was corrected, not at every frame.
        if (FutureTime != full) player.RecoverTime = FutureTime.ToString();
        if (now >= FutureTime) break;
        const double secondsLeft = (FutureTime - now).TotalSeconds();
        show(hub::StaminaWhileRecovering(secondsLeft));
        text_Recover->text = fmt::format("({})", Countdown::FromSeconds(SaturateToInt(secondsLeft)).Text());
        co_await NextFrame{};
    }
    show(kFullStamina);
}

void UiMainPanel::OnLoadingEnd() {
    const bool cashIsOn = GameMananger::Get().GetIsPackB();
    ADDCash->GetNode().Parent()->SetActive(cashIsOn);
    btnGetCash->GetNode().SetActive(cashIsOn);
    btnReedem->GetNode().SetActive(cashIsOn);
    for (Node* light : {rect_lightA, rect_lightB, rect_lightC}) light->SetActive(cashIsOn);
    if (cashIsOn) StartRotateCashBGLight();
}

void UiMainPanel::StartRotateCashBGLight() {
    cashGlow_.Stop();
    cashGlow_ = Start(AutoAniamteLight());
}

// Not a coroutine itself: it hands on the routine that StartRotateCashBGLight runs and can stop.
Routine UiMainPanel::AutoAniamteLight() {
    return AnimateCashLights(rect_lightA, rect_lightB, rect_lightC);
}
