/*
 * Turns a walker with a tween that counts down the seconds left and blends towards the new heading
 * as they run out.
 */
#include "battle/turning.h"

Tween TurnLate(Node& walker, const Quat& rotation, float seconds) {
    if (seconds == 0) return {};
    const Quat heading = glm::normalize(Quat(rotation.w, 0, rotation.y, 0));
    const auto turn = [&walker, heading, seconds](float secondsLeft) {
        // For a turn of 0.7 s the weight stays 0 until 0.49 s are left and ends at 0.7; OnComplete
        // closes any remaining gap.
        walker.SetRotation(Lerp(walker.Rotation(), heading, Clamp01(seconds - secondsLeft / seconds)));
    };
    return tween::Value(walker, seconds, 0, seconds, turn).OnComplete([&walker, rotation] {
        walker.SetRotation(rotation);
    });
}
