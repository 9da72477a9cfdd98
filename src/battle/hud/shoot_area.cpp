/*
 * Sets up the controls for manual or automatic fire and decides when their guides appear. In
 * manual fire a press or release hides the guide, and a release starts a 10 s wait that brings it
 * back. Covering the guides is kept apart from this.
 */
#include "battle/hud/hud.h"
#include "core/game_manager/game_manager.h"
#include "core/save/save_manager.h"
#include "platform/input/input.h"
#include "platform/time/game_time.h"

namespace {

constexpr float kSecondsBeforeGuide = 10;
/// The fire mark sinks and darkens a little while it is held.
constexpr float kPressedScale = 0.88f;
constexpr Color kPressedTint = Color::Bytes(190, 190, 190);

}  // namespace

void UICon::SetUpShootArea() {
    const bool byHand = GameMananger::Get().GetIsManual();
    HardShootArea->SetActive(byHand);
    HardGuide->SetActive(byHand && SavedPlayer().trueWave == 1);
    _shoot_guide->SetActive(!byHand && SavedPlayer().wave == 1);
    if (!byHand) return;

    input::SetSecondFingerPosition(Canvas::WorldToScreen(shootMark->Position()));
    _HardGuide = Start(ShowGuideLater());
}

void UICon::ShootInHard(bool isDown) {
    shootMark->SetLocalScale(isDown ? kPressedScale : 1);
    shootMark->Get<Image>()->color = isDown ? kPressedTint : kWhite;
    // Without this, a wait begun 9 s ago would bring the guide up 1 s into the hold.
    _HardGuide.Stop();
    if (!isDown) _HardGuide = Start(ShowGuideLater());
    HardGuide->SetActive(false);
}

Routine UICon::ShowGuideLater() {
    co_await Seconds{kSecondsBeforeGuide};
    HardGuide->SetActive(true);
}

void UICon::KeepGuidesUnderDialogs() {
    const bool covered = game_time::Scale() == 0 || skillButonConObj->GetNode().Active() ||
                         ResurrectionPanel.node->Active() || HeroExitPanel.node->Active();
    // Only alpha changes, so a guide comes back afterwards just as its active state left it.
    for (CanvasGroup* guide : {hardGuideGroup_.Get(), shootGuideGroup_.Get()}) guide->alpha = covered ? 0 : 1;
}
