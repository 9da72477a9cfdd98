/*
 * Runs the revive offer on real time and turns three endings into a refusal: the countdown
 * reaching zero, a tap on give-up, or a video that brings no reward. A tap on revive with a video
 * ready ends the offer and leaves `refusalAfterVideo_` pending, which an `Isresurgence` event of
 * either value cancels. `Refuse` closes the panel, lets game time run again and broadcasts the
 * event with false.
 */
#include "rewards/settlement/revive_panel.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/text/my_game.h"
#include "platform/time/game_time.h"
#include "services/ads/ad_manager.h"

namespace {

constexpr float kGiveUpDelaySeconds = 2;

}  // namespace

void UiResurgencePanel::OnFirstFrame() {
    ShowTimeLeft(_Countdown_count);
    _des->text = _Resurgence_ButtonText->text = MyGame::GetStrLanguage(STR::Resurgence);
    _GiveUp_Text->text = MyGame::GetStrLanguage(STR::GiveUp);

    _GiveUp_Buttn->GetNode().SetActive(false);
    _giveupTween = tween::After(*this, kGiveUpDelaySeconds, [this] { _GiveUp_Buttn->GetNode().SetActive(true); });
    // A scaled delay would not advance in the paused game, and give-up would stay hidden.
    _giveupTween.SetUnscaled();
    AddEeve();
}

void UiResurgencePanel::AddEeve() {
    _Resurgence_Buttn->onClick.Add(*this, [this] { Resurgence(); });
    _GiveUp_Buttn->onClick.Add(*this, [this] { Refuse(); });
    EventManager::AddEvent(UIButtonEvent::Isresurgence, *this, [this](bool) { refusalAfterVideo_.Kill(); });
}

void UiResurgencePanel::WaitInfo() {
    if (!GetNode().Active()) return;
    // Linear easing takes one off per second, so with 4 seconds left the bar stands at 4 / 10 =
    // 0.4.
    _dieTween = tween::Value(*this, _Countdown_count, 0, _Countdown_count, [this](float left) { ShowTimeLeft(left); });
    _dieTween.SetEase(Ease::Linear).SetUnscaled().OnComplete([this] { Refuse(); });
}

void UiResurgencePanel::ShowTimeLeft(float seconds) {
    _Slider->fillAmount = seconds / _Countdown_count;
    _Countdown_Text->text = fmt::format("{:.0f}", seconds);
}

void UiResurgencePanel::Resurgence() {
    // Without a ready video the offer stays open and its countdown runs on, though the request
    // still goes out.
    if (AdManager::IsVideoReady()) {
        EndOffer();
        // Game time stands still until the video is over, and by then its reward has called this off.
        refusalAfterVideo_ = tween::After(*this, game_time::kFrameSeconds, [this] { Refuse(); });
    }
    GameMananger::Get().ShowRewardAd(AdPlace::Revive);
}

void UiResurgencePanel::EndOffer() {
    _giveupTween.Kill();
    _dieTween.Kill();
    Close();
}

void UiResurgencePanel::Refuse() {
    EndOffer();
    game_time::SetScale(1);
    EventManager::Broadcast(UIButtonEvent::Isresurgence, false);
}
