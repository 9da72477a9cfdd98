/*
 * Builds the endless one-second tap: 0.4 seconds out while shrinking, 0.5 held, 0.1 back.
 */
#include "hub/tutorial/tapping_hand.h"

#include "platform/scene/node.h"

namespace {

constexpr float kPressedScale = 0.45f;
constexpr float kPressSeconds = 0.4f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kLiftSeconds = 0.1f;

}  // namespace

Tween TapForever(Node& hand, Vec3 reach) {
    // Taken once, so place the hand before the call. The loop moves in local space, so moving the
    // parent carries it along.
    const Vec3 rest = hand.LocalPosition();
    return Sequence(hand)
        .Append(tween::LocalMove(hand, rest + reach, kPressSeconds).SetEase(Ease::OutCubic))
        .Join(tween::Scale(hand, kPressedScale, kPressSeconds).SetEase(Ease::OutCubic))
        .AppendInterval(kHoldSeconds)
        .Append(tween::LocalMove(hand, rest, kLiftSeconds).SetEase(Ease::Linear))
        .Join(tween::Scale(hand, kRestingHandScale, kLiftSeconds).SetEase(Ease::Linear))
        .SetLoops(kForever);
}
