/*
 * Samples a clip's keys and writes the poses to the nodes. `Begin` ties tracks to joints by name
 * and notes the pose to blend from; `Advance`, which needs a clip begun before, moves the clock,
 * poses the nodes and then tells of events. Joints outlast their clip and keep the rest pose taken
 * when they were first met.
 */
#include "platform/animation/poser.h"

#include <algorithm>
#include <cmath>

namespace {

// Times must ascend. Outside them the nearest end key holds; without keys the value stays as
// passed in, which is the rest pose. Between keys at 0 and 0.5, time 0.2 gives a share of 0.4.
template <typename T>
void Sample(const Clip::Keys<T>& keys, float time, T& value) {
    if (keys.times.empty()) return;
    const std::size_t next = std::ranges::upper_bound(keys.times, time) - keys.times.begin();
    if (next == 0 || next == keys.times.size()) {
        value = next == 0 ? keys.values.front() : keys.values.back();
        return;
    }
    const float share = (time - keys.times[next - 1]) / (keys.times[next] - keys.times[next - 1]);
    value = Lerp(keys.values[next - 1], keys.values[next], share);
}

void Tell(const Node& root, const ClipEvent& event) {
    for (std::size_t i = 0; i < root.Components().size(); ++i) {
        if (auto* listener = dynamic_cast<ClipEventListener*>(root.Components()[i].get())) listener->OnClipEvent(event);
    }
}

}  // namespace

void Poser::Begin(Node& root, const Clip& clip, float blendSeconds) {
    // The first clip has no older one to ease from, so it starts unblended.
    blendSeconds_ = blendLeft_ = clip_ ? blendSeconds : 0;
    clip_ = &clip;
    time_ = 0;

    for (Joint& joint : joints_) joint.track = nullptr;
    for (const Clip::Track& track : clip.tracks) {
        if (const auto known = std::ranges::find(joints_, track.node, &Joint::name); known != joints_.end()) {
            known->track = &track;
        } else if (Node* node = root.FindDeep(track.node)) {
            joints_.push_back({.name = track.node, .node = node, .rest = PoseOf(*node), .track = &track});
        }
    }
    // Drops joints whose node is gone before the next line reads their poses.
    std::erase_if(joints_, [](const Joint& joint) { return !joint.node; });
    for (Joint& joint : joints_) joint.blendFrom = PoseOf(*joint.node);
    if (blendLeft_ == 0) Apply(0);
}

void Poser::Advance(Node& root, float delta, float speed, bool loop, const std::vector<ClipEvent>& events) {
    if (delta == 0) return;
    const float length = clip_->length;
    const bool repeats = loop && length > 0;
    const float before = time_;
    const float after = time_ += delta * speed;
    // Once past its end and blended, a clip that does not repeat stops writing, which leaves its
    // nodes free for others to move.
    const bool settled = !repeats && before > length && blendLeft_ == 0;
    // A blend ends with its clip at the latest, so that the last pose is the clip's own.
    blendLeft_ = !repeats && after >= length ? 0 : std::max(blendLeft_ - delta, 0.0f);
    if (!settled) Apply(repeats ? std::fmod(after, length) : after);

    for (std::size_t i = 0; i < events.size(); ++i) {
        // Finds the event's first moment at or after `before`. With length 2, an event at 0.5 and
        // a step from 2.4 to 2.6, the lap is 1 and the moment 2.5.
        const float lap = repeats ? std::ceil((before - events[i].time) / length) : 0;
        const float moment = events[i].time + lap * length;
        // The end is left out, so an event on the border of two frames is told once.
        if (moment >= before && moment < after) Tell(root, ClipEvent(events[i]));
    }
}

Poser::Pose Poser::PoseOf(const Node& node) {
    return {node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
}

void Poser::Apply(float time) {
    for (const Joint& joint : joints_) {
        Node* node = joint.node;
        if (!node) continue;
        Pose pose = joint.rest;
        if (joint.track) {
            Sample(joint.track->position, time, pose.position);
            Sample(joint.track->rotation, time, pose.rotation);
            Sample(joint.track->scale, time, pose.scale);
        }
        if (blendLeft_ > 0) {
            // The old pose's share falls from 1 to 0: with 0.025 of 0.1 seconds left it is a
            // quarter.
            const float old = blendLeft_ / blendSeconds_;
            pose = {Lerp(pose.position, joint.blendFrom.position, old),
                    Lerp(pose.rotation, joint.blendFrom.rotation, old), Lerp(pose.scale, joint.blendFrom.scale, old)};
        }
        node->SetLocalPose(pose.position, pose.rotation, pose.scale);
    }
}
