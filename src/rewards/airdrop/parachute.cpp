/*
 * Moves the crate with three tweens: a life timer, a rocking motion and a crossing, the last two
 * restarting themselves on completion. Info starts them, a tap pauses them through StopMove, and
 * the panel's callbacks either resume them or end in CloseMove.
 */
#include "rewards/airdrop/parachute.h"

#include "core/panels/ui_event_listener.h"
#include "core/panels/ui_manager.h"
#include "platform/random.h"
#include "rewards/airdrop/airdrop_panel.h"

namespace {

constexpr float kLifeSeconds = 60;
constexpr float kNextCrateDelay = 10;
constexpr float kStartHeight = 604;
constexpr float kCrossingSeconds = 20;
constexpr float kRockDegrees = 9;
constexpr float kRockSeconds = 2;

}  // namespace

void UiParachute::OnFirstFrame() {
    _instance = this;
    UIEventListener::Get(*_get_button).AddClick(*this, [this] { Get(); });
}

void UiParachute::Info() {
    if (std::exchange(Isopen, true)) return;

    _con->SetActive(true);
    MoveTime = tween::After(*this, kLifeSeconds, [this] { Vanish(); });
    // The draw is 0 or 1, so both sides are equally likely. From the left the crate starts at x =
    // -667 and heads for Rpos.
    const bool fromLeft = rng::Int(0, 2) == 1;
    GetNode().SetLocalPosition({fromLeft ? _Tip_X : -_Tip_X, kStartHeight, 0});
    Rock(kRockDegrees);
    Cross(fromLeft);
}

void UiParachute::Rock(float degrees) {
    roTween = tween::LocalRotate(GetNode(), {0, 0, degrees}, kRockSeconds).SetEase(Ease::InOutSine);
    // Swings to 9 degrees, then -9, then 9 again, until the tween is killed.
    roTween.OnComplete([this, degrees] { Rock(-degrees); });
}

void UiParachute::Cross(bool rightwards) {
    Node& node = GetNode();
    // Puts the crate back at height 604 and keeps its x, so that each crossing sinks to 500 anew.
    node.SetLocalPosition({node.LocalPosition().x, kStartHeight, 0});
    moveTween = tween::LocalMove(node, rightwards ? Rpos : Lpos, kCrossingSeconds).SetEase(Ease::Linear);
    moveTween.OnComplete([this, rightwards] { Cross(!rightwards); });
}

void UiParachute::Get() {
    StopMove(false);
    if (auto* panel = UiMananger::Open<UiParadropPanel>(ClassEnum::UIType::UiParadropPanel)) {
        panel->MInfo([this] { StopMove(true); }, [this] { CloseMove(); });
    }
}

void UiParachute::StopMove(bool resume) {
    // The life timer pauses too, so time spent on the offer doesn't use up the crate's minute.
    for (const Tween& motion : {MoveTime, roTween, moveTween}) {
        if (resume) {
            motion.Play();
        } else {
            motion.Pause();
        }
    }
}

void UiParachute::CloseMove() {
    Vanish();
    // Not one of the tweens that Vanish kills, so the next crate still comes.
    tween::After(*this, kNextCrateDelay, [this] { Info(); });
}

void UiParachute::Vanish() {
    Isopen = false;
    _con->SetActive(false);
    for (const Tween& motion : {MoveTime, roTween, moveTween}) motion.Kill();
}
