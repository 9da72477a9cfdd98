#pragma once

#include <vector>

#include "platform/animation/clip.h"
#include "platform/scene/node.h"

/// Plays one clip at a time on the nodes under a root, and eases from the old pose into each new clip. A node that
/// some earlier clip moved, and this one does not, goes back to its rest pose.
class Poser {
public:
    void Begin(Node& root, const Clip& clip, float blendSeconds);
    /// Moves on by `delta` seconds played at `speed`, poses the nodes, then tells `root` of the events it passed.
    void Advance(Node& root, float delta, float speed, bool loop, const std::vector<ClipEvent>& events);

    /// In lengths of the clip; it goes on past 1.
    float NormalizedTime() const { return clip_ && clip_->length > 0 ? time_ / clip_->length : 1; }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Joint {
        std::string name;
        Ref<Node> node;
        Pose rest, blendFrom;
        const Clip::Track* track = nullptr;
    };

    static Pose PoseOf(const Node& node);
    void Apply(float time);

    std::vector<Joint> joints_;
    const Clip* clip_ = nullptr;
    float time_ = 0;
    float blendSeconds_ = 0;
    float blendLeft_ = 0;
};
