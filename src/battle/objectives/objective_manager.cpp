/*
 * Tracks an objective's health and, on one type of level, a countdown; the level is lost when
 * either runs out. Physics steps drive the clock, while hits move the bar and drop a number. Both
 * endings meet in one exit, which stops the clock and reports the loss.
 */
#include "battle/objectives/objective_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/hud/hud.h"
#include "battle/player/player_body.h"
#include "core/game_manager/game_manager.h"
#include "core/tables/data.h"
#include "platform/time/game_time.h"
#include "platform/ui/ui_tweens.h"

namespace {

constexpr int kWarningSeconds = 10;
constexpr float kBarSeconds = 0.5f;
constexpr float kNumberScale = 2.3f;
/// Wide enough for "- 99.9" with room between; the lanes run leftwards, away from the medals.
constexpr float kLaneWidth = 110;
/// A little further under the countdown than it starts, over the world, where no text of the HUD is.
constexpr float kNumberEndHeight = -130;
constexpr float kNumberDropSeconds = 1;
constexpr float kNumberFadeSeconds = 0.5f;

}  // namespace

void SpecificWaveMananger::OnCreate() {
    _instance = this;
    const SceneData& level = *Data::GetSceneData(GameMananger::Get().GetSceneIndex());
    counting_ = level.Type == ClassEnum::Type::ChaiDan;
    _icon->sprite = counting_ ? _caidan : _zhiliao;
    _timeImage->GetNode().SetActive(counting_);
    _time_Text->GetNode().SetActive(counting_);
    timeLeft_ = Countdown{.minutes = level.WaveTime}.Ticked(0);
    _time_Text->text = timeLeft_.Text();
}

void SpecificWaveMananger::OnPhysicsStep() {
    if (!counting_) return;
    // Counting steps avoids the rounding error of summing them: with a step of 0.25 s, the fourth
    // completes the second.
    if (++stepsIntoSecond_ * game_time::kPhysicsStep >= 1) {
        stepsIntoSecond_ = 0;
        timeLeft_ = timeLeft_.Ticked(1);
        _time_Text->text = timeLeft_.Text();
    }
    // Asked for in each step of the last 10 s; the HUD ignores it while a flash is running, so the
    // edge pulses.
    if (timeLeft_.TotalSeconds() <= kWarningSeconds) UICon::instance->HitSpnieShow2();
    if (timeLeft_.IsOver()) Exit();
}

void SpecificWaveMananger::SetHp(float Hp) {
    _Maxhp = Hp;
    _hp = Hp;
    _slider->fillAmount = 1;
}

void SpecificWaveMananger::Damage(float damage) {
    if (_hp <= 0) return;
    // The bar first jumps to where the last hit was taking it: after 100 to 80 to 50 of 100, it
    // slides from 0.8 to 0.5.
    _hpTween.Complete();
    _hp = std::clamp(_hp - damage, 0.0f, _Maxhp);
    _hpTween = tween::Fill(*_slider, _hp / _Maxhp, kBarSeconds).SetEase(Ease::Linear);
    DropNumber(damage);
    if (_hp <= 0) Exit();
}

void SpecificWaveMananger::DropNumber(float damage) {
    // They all come to rest at one height, so each has a lane of its own. With none free, the oldest makes way.
    auto lane = std::ranges::find(numbers_, nullptr, &Ref<Node>::Get);
    if (lane == numbers_.end()) {
        // Numbers sink as they age, so the lowest has been falling longest. Among equals at rest,
        // the first lane gives way.
        lane = std::ranges::min_element(numbers_, {}, [](const Node* shown) { return shown->LocalPosition().y; });
        (*lane)->Destroy();
    }
    Node& number = GetNode().Instantiate(_damageprefab);
    // Lane 0 keeps the template's place; lane 2 lies 220 to its left.
    const auto across = -static_cast<float>(lane - numbers_.begin()) * kLaneWidth;
    number.SetLocalPosition(number.LocalPosition() + Vec3{across, 0, 0});
    number.SetLocalScale(kNumberScale);
    number.Get<TextMoveSpacal>()->Info(damage);
    *lane = number;
}

void SpecificWaveMananger::Exit() {
    counting_ = false;
    // Health and clock can both run out, but the exchange lets only the first report the loss.
    if (!std::exchange(lost_, true)) PlayerMove::playerMove->SpecialWaveExit();
}

void TextMoveSpacal::Info(float damage) {
    // Only exactly 0 is a miss; 0.04 reads "- 0.0".
    _Text->text = damage == 0 ? "MISS" : fmt::format("- {:.1f}", damage);
    // A number holds its lane for 1.5 s: 1 s of falling, then 0.5 s of fading.
    Sequence(*this)
        .Append(tween::LocalMoveY(GetNode(), kNumberEndHeight, kNumberDropSeconds))
        .Append(tween::Fade(*_Text, 0, kNumberFadeSeconds))
        .OnComplete([this] { GetNode().Destroy(); });
}
