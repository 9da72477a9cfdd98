/*
 * Moves, turns and scales nodes a little on each OnAnimate. Turning and Floating add small steps
 * to whatever transform they find. Springy lays a temporary scale over the node's own: OnFrame
 * puts the own scale back, then OnAnimate reads it again and shows a changed one.
 */
#include "content/kit/motion.h"

#include <algorithm>
#include <cmath>

#include "platform/time/game_time.h"
#include "platform/ui/controls.h"

namespace kit {
namespace {

constexpr float kFloatSeconds = 2.4f;
constexpr float kPulseSeconds = 1.1f;
constexpr float kPressedScale = 0.93f;
constexpr float kReleaseSeconds = 0.1f;

/// From -1 to 1 and back in every `period` of real time.
float Wave(float period) {
    // Taking the remainder first keeps the angle within one turn, however long the clock has run.
    return std::sin(2 * kPi * static_cast<float>(std::fmod(game_time::RealNow(), period)) / period);
}

}  // namespace

void Turning::OnAnimate() {
    GetNode().Turn({0, 0, -degreesPerSecond_ * game_time::kFrameSeconds});
}

void Floating::OnAnimate() {
    const float offset = height_ * Wave(kFloatSeconds);
    // Adding just the change since the last call keeps moves made by other code: going from offset
    // 3 to 5 lifts the node by 2 from wherever it now is.
    GetNode().SetLocalPosition(GetNode().LocalPosition() + kUp * (offset - offset_));
    offset_ = offset;
}

void Springy::OnAnimate() {
    Restore();
    // A press sinks at once, as OnPointerDown sets the depth to 1. After release the depth runs
    // back to 0 over 0.1 seconds.
    if (!held_) depth_ = std::max(0.0f, depth_ - game_time::kFrameSeconds / kReleaseSeconds);
    if (depth_ == 0 && swell == 0) return;

    const float pulse = 1 + swell * (1 + Wave(kPulseSeconds)) / 2;
    ownScale_ = GetNode().LocalScale();
    // The depth blends from pulse to press. With a swell of 0.05 at its peak the pulse is 1.05, so
    // depth 1 gives a factor of 0.93 and depth 0.5 gives 0.99.
    shownScale_ = ownScale_ * Lerp(pulse, kPressedScale, depth_);
    GetNode().SetLocalScale(*shownScale_);
}

void Springy::OnDisable() {
    Restore();
    held_ = false;
    depth_ = 0;
}

void Springy::OnPointerDown(const PointerEvent&) {
    const Control* control = GetNode().Get<Control>();
    held_ = !control || control->interactable;
    if (held_) depth_ = 1;
}

void Springy::OnPointerUp(const PointerEvent&) {
    Restore();
    held_ = false;
}

// With no scale on show the optional is empty and equals nothing, so repeated calls from several
// hooks leave the node alone.
void Springy::Restore() {
    // A scale that someone else has set since is theirs to keep.
    if (shownScale_ == GetNode().LocalScale()) GetNode().SetLocalScale(ownScale_);
    shownScale_.reset();
}

}  // namespace kit
