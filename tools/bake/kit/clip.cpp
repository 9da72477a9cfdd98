/*
 * Composes and blends node transforms, and turns timed keys into motion. Keying a pose hands each
 * node's transform to that node's own track, made on first use; reading a track back finds the two
 * keys around a time and blends them by the later key's easing. Tracks search by time, so keys
 * must be added in ascending order.
 */
#include "bake/kit/clip.h"

#include <cmath>

namespace bake {

Transform Transform::operator*(const Transform& child) const {
    return {position + rotation * (scale * child.position), rotation * child.rotation, scale * child.scale};
}

Transform Transform::Inverse() const {
    const Quat back = glm::inverse(rotation);
    return {back * -position / scale, back, 1.0f / scale};
}

Transform Blend(const Transform& from, const Transform& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

float Eased(Ease ease, float t) {
    constexpr float kSwing = 1.4f;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Starts at 0 and ends at 1, passing 1 on the way: at t = 0.5 it gives 1 + 0.25 * (1.4 - 2.4 *
    // 0.5) = 1.05.
    case Ease::Overshoot: return 1 + left * left * (kSwing - (kSwing + 1) * left);
    }
    return t;
}

Track& Track::Key(float time, const Transform& transform, Ease ease) {
    keys_.push_back({time, transform, ease});
    return *this;
}

Transform Track::At(float time) const {
    if (keys_.empty()) return {};
    // Finds the first key strictly later than `time`, so a time equal to a key's yields that key
    // and, with sorted keys, the division below never meets two equal times.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    if (next == keys_.begin()) return next->transform;
    const Keyframe& last = *std::prev(next);
    if (next == keys_.end()) return last.transform;
    return Blend(last.transform, next->transform, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

std::vector<float> Track::KeyTimes() const {
    std::vector<float> times;
    for (const Keyframe& key : keys_) times.push_back(key.time);
    return times;
}

Clip& Clip::Key(float time, const Pose& pose, Ease ease) {
    for (int node = 0; node < std::ssize(pose); ++node) tracks[node].Key(time, pose[node], ease);
    return *this;
}

Clip& Clip::Sample(const std::function<Pose(float)>& poseAt, float keysPerSecond) {
    const int steps = std::max(1, static_cast<int>(std::lround(duration * keysPerSecond)));
    for (int step = 0; step <= steps; ++step) {
        const float time = duration * step / steps;
        Key(time, poseAt(time), Ease::Linear);
    }
    return *this;
}

}  // namespace bake
