/*
 * Shows tips, changes of combat power and button presses. The first two share one life cycle: a
 * pop-up is taken from its idle node or built, put on the canvas, animated, and parked under the
 * idle node again by a timer. Without a canvas neither is shown.
 */
#include <cmath>

#include "core/game_manager/game_manager.h"
#include "core/panels/layering.h"
#include "core/panels/tween_help.h"
#include "core/panels/ui_manager.h"
#include "core/text/my_game.h"
#include "platform/device.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

// All of this runs on real time, because it is also asked for while the game is paused.

namespace {

constexpr float kRiseHeight = 100;
constexpr float kRiseSeconds = 0.5f;
constexpr float kTipRestSeconds = 0.2f;
constexpr float kPowerCountSeconds = 1;
constexpr float kPowerLingerSeconds = 0.5f;

constexpr float kClickLockSeconds = 0.1f;
constexpr float kPressScale = 0.8f;
constexpr float kPressDownSeconds = 0.06f;

/// An idle pop-up, or a new one, in the middle of the canvas and in front of everything.
Node& TakePopUp(Node& idle, const Template& content, Node& canvas) {
    // A pop-up still on the screen is not idle, so a second tip gets its own copy and does not cut
    // the first short.
    Node& popUp = idle.ChildCount() > 0 ? idle.Child(0) : canvas.Instantiate(content);
    if (!popUp.Get<PassingPopUp>()) popUp.Add<PassingPopUp>();
    popUp.SetParent(canvas, Keep::LocalPose);
    popUp.SetLocalPosition({});
    for (Graphic* graphic : popUp.GetAllInChildren<Graphic>()) graphic->color.a = 1;
    popUp.SetActive(true);
    return popUp;
}

void RiseAndFade(Node& popUp, float delay) {
    const auto late = [delay](Tween tween) { tween.SetDelay(delay).SetEase(Ease::InQuart).SetUnscaled(); };
    late(tween::LocalMoveY(popUp, kRiseHeight, kRiseSeconds));
    for (Graphic* graphic : popUp.GetAllInChildren<Graphic>()) late(tween::Fade(*graphic, 0, kRiseSeconds));
}

void ParkAfter(Node& popUp, Node& idle, float seconds) {
    tween::After(popUp, seconds, [&popUp, &idle] {
        // Tweens left over would go on changing the parked pop-up or its next use. `ShowPower`
        // with equal numbers leaves some: it parks after 0.5 seconds, before the rise begins at 1.
        TweenHelp::KillAllUnder(popUp);
        popUp.SetActive(false);
        popUp.SetParent(idle, Keep::LocalPose);
    }).SetUnscaled();
}

}  // namespace

void GameMananger::ShowTips(STR key) {
    ShowTips(MyGame::GetStrLanguage(key));
}

void GameMananger::ShowTips(std::string content) {
    Node* canvas = UiMananger::Get().GetCan();
    if (!canvas) return;

    Node& tip = TakePopUp(*idleTips_, TipsContent, *canvas);
    tip.At<Text>("Text").text = std::move(content);
    RiseAndFade(tip, kTipRestSeconds);
    // The fade is over at 0.2 + 0.5 = 0.7 seconds, within the tip's 1 second.
    ParkAfter(tip, *idleTips_, GameMananger::kTipSeconds);
}

void GameMananger::ShowPower(int index, int last) {
    ReportPower();
    Node* canvas = UiMananger::Get().GetCan();
    if (!canvas) return;

    Node& popUp = TakePopUp(*idlePowers_, PowerContent, *canvas);
    popUp.At("Power/Image").SetLocalAngles({0, 0, index < last ? 0 : 180});
    RiseAndFade(popUp, kPowerCountSeconds);

    Text& number = popUp.At<Text>("Text");
    number.text = std::to_string(index);
    // From 100 to 250, a share of 0.5 shows 175, and a share of 1 gives exactly `last`.
    tween::Value(number, 0, 1, kPowerCountSeconds, [&number, index, last](float share) {
        number.text = std::to_string(std::llround(std::lerp(index, last, share)));
    }).SetUnscaled();
    ParkAfter(popUp, *idlePowers_, (index == last ? 0 : kPowerCountSeconds) + kPowerLingerSeconds);
}

void GameMananger::ItemDoScale(Node& obj) {
    // A second press during the lock ends here and does not extend it; the first one's timer still
    // lifts it.
    if (!std::exchange(CanClick, false)) return;

    tween::After(*this, kClickLockSeconds, [this] { CanClick = true; }).SetUnscaled();
    // It takes 0.06 seconds down and 0.1 - 0.06 = 0.04 back, as long as the lock lasts.
    Sequence(obj)
        .Append(tween::Scale(obj, kPressScale, kPressDownSeconds).SetEase(Ease::OutQuart))
        .Append(tween::Scale(obj, 1, kClickLockSeconds - kPressDownSeconds).SetEase(Ease::OutQuart))
        .SetUnscaled();
}

void GameMananger::Vibrate(int virbrateTime) {
    device::Vibrate(virbrateTime);
}
