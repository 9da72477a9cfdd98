/*
 * Animates a copy of a box picture from its place to the middle of the hub, then hands control
 * back through a callback. A sequence does the moving, and a separate timer ends it. Without a hub
 * nothing plays and the callback doesn't run.
 */
#include "rewards/boxes/box_flight.h"

#include "core/panels/tween_help.h"
#include "core/panels/ui_manager.h"
#include "hub/main_screen/main_panel.h"
#include "platform/ui/ui_tweens.h"

namespace {

constexpr float kSwollenScale = 1.2f;
constexpr Vec3 kRattle{10, 10, 0};
constexpr float kFullRattleSeconds = 1;
constexpr int kRattleVibrato = 20;

}  // namespace

void BoxFlight::Play(const Image& source, Pace pace, std::function<void()> opened) {
    const auto* hub = UiMananger::Find<UiMainPanel>(ClassEnum::UIType::UiMainPanel);
    if (!hub) return;

    Node& node = GetNode();
    node.SetParent(*UiMananger::Get().GetCan(), Keep::LocalPose);
    node.MoveToFront();
    node.SetActive(true);
    _Mask->alpha = 0;

    Node& flier = box->GetNode();
    box->sprite = source.sprite;
    flier.SetPosition(source.GetNode().Position());
    // Starts the copy at the source's width: a source 72 wide and a flier 144 wide give 0.5.
    flier.SetLocalScale(source.GetNode().Size().x / flier.Size().x);

    using TweenHelp::AddTweenKillEase;
    const Sequence flight(*this);
    flight.Append(AddTweenKillEase(tween::Move(flier, hub->middleRoot->Position(), pace.fly)))
        .Join(tween::Scale(flier, 1, pace.fly))
        .Join(tween::Fade(*_Mask, 1, pace.fly))
        .Append(AddTweenKillEase(tween::Scale(flier, kSwollenScale, pace.swell)))
        .Append(tween::PunchPosition(flier, kRattle, kFullRattleSeconds, kRattleVibrato));

    // The timer cuts the rattle off at pace.rattle, however long the punch is. The node is
    // switched off before the callback, so IsFlying is already false inside it.
    tween::After(*this, pace.fly + pace.swell + pace.rattle, [&node, flight, opened = std::move(opened)] {
        flight.Kill();
        node.SetActive(false);
        opened();
    });
}
