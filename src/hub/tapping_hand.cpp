/*
 * Builds an endless one-second loop: the hand glides out while shrinking, holds, then slips back.
 */
#include "hub/tapping_hand.h"

namespace {

constexpr float kRestScale = 0.5f;
constexpr float kPressScale = 0.45f;
constexpr float kReachSeconds = 0.4f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kReturnSeconds = 0.1f;

}  // namespace

Tween TapForever(Node& hand, Vec2 reach) {
    // Read once, when the loop is built, so the hand must already be at its resting place and at
    // rest scale.
    const Vec3 rest = hand.LocalPosition();
    return Sequence(hand)
        .Append(tween::LocalMove(hand, rest + Vec3(reach, 0), kReachSeconds).SetEase(Ease::OutCubic))
        .Join(tween::Scale(hand, kPressScale, kReachSeconds).SetEase(Ease::OutCubic))
        .AppendInterval(kHoldSeconds)
        .Append(tween::LocalMove(hand, rest, kReturnSeconds).SetEase(Ease::Linear))
        .Join(tween::Scale(hand, kRestScale, kReturnSeconds).SetEase(Ease::Linear))
        .SetLoops(kForever);
}
