/*
 * Shows the figures that fit the level's objective, starts their animations and keeps them in
 * front of the current stop. `Info` comes first, and `MoveTo` then follows the fight.
 */
#include "battle/player/escorted_figure.h"

#include <algorithm>

#include "battle/waves/path_manager.h"
#include "platform/animation/animator.h"
#include "platform/tween/tween.h"

using ClassEnum::Type;

namespace {

/// From the stop: low in the player's view, and clear of his gun.
constexpr Vec3 kPlace{-0.33f, PlayerAuxiliary::kHeight, 4.4f};
constexpr float kAppearSeconds = 0.25f;

}  // namespace

// For a type other than these two, all three figures stay hidden.
void PlayerAuxiliary::Info(Type objective) {
    type = objective;
    _player->GetNode().SetActive(type == Type::ZhiLiao);
    _shangyuanAndZhadan->GetNode().SetActive(type == Type::ZhiLiao);
    _caidan->GetNode().SetActive(type == Type::ChaiDan);

    const auto& path = PathPosMananger::_instance->pathRedacts;
    // The path must hold at least one point with `ActiveWave`, since the result is used without a
    // check.
    const auto firstStop = std::ranges::find_if(path, [](const PathRedact* point) { return point->ActiveWave; });
    MoveTo((*firstStop)->GetNode());
    Active();
}

void PlayerAuxiliary::Active() {
    if (type == Type::ZhiLiao) {
        _player->SetTrigger("jiuzhi");
        _shangyuanAndZhadan->SetTrigger("tangzhe");
    } else if (type == Type::ChaiDan) {
        _caidan->SetTrigger("chaibao");
    }
}

void PlayerAuxiliary::MoveTo(const Node& stop) {
    if (stop_ == &stop) return;
    // The offset is in the stop's own space, so it turns with the stop.
    GetNode().SetPosition(stop.ToWorld(kPlace));
    GetNode().SetRotation(stop.Rotation());
    // `exchange` returns the previous stop, which is empty the first time. The figures therefore
    // stand at full size when the level opens, and grow from nothing at later stops.
    if (std::exchange(stop_, stop)) {
        GetNode().SetLocalScale(0);
        tween::Scale(GetNode(), 1, kAppearSeconds);
    }
}

void PlayerAuxiliary::BlowUp() {
    _caidan->GetNode().SetActive(false);
}
