/*
 * Runs the hero mode's two questions, whether to revive and whether to leave the chain. An offer
 * to revive has one outcome: the first refusal or reward clears `reviveOnOffer_`, and whatever
 * comes later finds it cleared and does nothing. The callbacks of that offer wait until the dialog
 * has closed, while the one for leaving runs at once.
 */
#include "battle/hud/hud.h"
#include "battle/perks/skill_manager.h"
#include "battle/player/player_body.h"
#include "core/game_manager/game_manager.h"
#include "platform/time/game_time.h"
#include "platform/ui/ui_tweens.h"

namespace {

constexpr float kDialogSeconds = 0.1f;
constexpr float kQuickFadeSeconds = 0.07f;
constexpr float kProtectionSeconds = 5;

void Open(const HeroDialog& dialog, float dimming, Ease ease) {
    dialog.background->color.a = 0;
    dialog.node->SetLocalScale(0);
    dialog.node->SetActive(true);
    // Dismiss switched both buttons off when the dialog last closed.
    dialog.leave->interactable = true;
    dialog.stay->interactable = true;
    // Unscaled, because GameResurrection stops the game's time before it opens the dialog, and the
    // animation would stand still.
    Sequence(*dialog.node)
        .Append(tween::Fade(*dialog.background, dimming, kDialogSeconds).SetEase(ease))
        .Join(tween::Scale(*dialog.node, 1, kDialogSeconds).SetEase(ease))
        .SetUnscaled();
}

/// A dialog that is on its way out takes no second answer.
Tween Dismiss(const HeroDialog& dialog, float dimming, float fadeSeconds, Ease ease) {
    dialog.leave->interactable = false;
    dialog.stay->interactable = false;
    // An answer can come while the dialog is still opening, and two sequences would then pull at
    // the same scale.
    tween::KillAll(*dialog.node);
    return Sequence(*dialog.node)
        .Append(tween::Fade(*dialog.background, dimming, fadeSeconds))
        .Join(tween::Scale(*dialog.node, 0, kDialogSeconds).SetEase(ease))
        .AppendCallback([node = dialog.node] { node->SetActive(false); })
        .SetUnscaled();
}

}  // namespace

void UICon::BindHeroDialogs() {
    ResurrectionPanel.leave->onClick.Add(*this, [this] {
        PlayClik();
        RefuseRevive();
    });
    ResurrectionPanel.stay->onClick.Add(*this, [] {
        PlayClik();
        GameMananger::Get().ShowRewardAd(AdPlace::HeroRevive);
    });
    HeroExitPanel.leave->onClick.Add(*this, [this] { ConfirmExit(); });
    HeroExitPanel.stay->onClick.Add(*this, [this] { CancelExit(); });
}

void UICon::GameResurrection(std::function<void()> Close, std::function<void()> Resurrection) {
    onGiveUp_ = std::move(Close);
    onRevive_ = std::move(Resurrection);
    reviveOnOffer_ = true;
    // Time has to stop before the routine below starts, since that takes a scale above zero for
    // the end of the offer.
    game_time::SetScale(0);
    Open(ResurrectionPanel, 0.5f, Ease::Linear);
    Start(AwaitReviveAnswer());
}

Routine UICon::AwaitReviveAnswer() {
    // A video that ends without its reward resumes the game and says nothing more.
    co_await Until([] { return game_time::Scale() > 0; });
    // Time runs again after an answer as well, but the offer is cleared by then and this call
    // returns at once.
    RefuseRevive();
}

void UICon::RefuseRevive() {
    if (!std::exchange(reviveOnOffer_, false)) return;
    Dismiss(ResurrectionPanel, 0, kDialogSeconds, Ease::OutQuart).OnComplete([this] {
        game_time::SetScale(1);
        onGiveUp_();
    });
}

void UICon::GrantRevive() {
    if (!std::exchange(reviveOnOffer_, false)) return;
    Dismiss(ResurrectionPanel, 0, kQuickFadeSeconds, Ease::OutQuart).OnComplete([this] {
        // The order matters: the callback acts first, then the run's record takes over the body's
        // hit points, and HeroResetUiShow draws the health from that record.
        onRevive_();
        PlayerMove& body = *PlayerMove::playerMove;
        Skill::SkillMananger::GetHero().CurrentHp = body.hp;
        HeroResetUiShow();
        ResetSkillUiShow();
        game_time::SetScale(1);
        tween::After(body, kProtectionSeconds, [&body] { body.IsResurrectionCd = false; });
    });
}

void UICon::OpenHeroExitHitPanel(std::function<void()> action) {
    onExit_ = std::move(action);
    Open(HeroExitPanel, 1, Ease::OutSine);
}

void UICon::ConfirmExit() {
    PlayClik();
    HeroExitPanel.node->SetActive(false);
    GameMananger::Get().IsGameOverExit = false;
    onExit_();
}

void UICon::CancelExit() {
    PlayClik();
    Dismiss(HeroExitPanel, 0.5f, kQuickFadeSeconds, Ease::Linear).OnComplete([] {
        GameMananger::Get().IsSetting = false;
        game_time::SetScale(1);
    });
}
