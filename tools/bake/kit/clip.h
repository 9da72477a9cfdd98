#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/math.h"

namespace bake {

/// Where a node is within its parent.
struct Transform {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Mat4 Matrix() const { return ComposeMatrix(position, rotation, scale); }
    /// Exact while scales are the same along all axes, as is `Inverse`.
    Transform operator*(const Transform& child) const;
    Transform Inverse() const;
};

Transform Blend(const Transform& from, const Transform& to, float t);

/// A transform for each node of a model, in the order of its nodes.
using Pose = std::vector<Transform>;

/// How a key is approached from the one before: `In` starts slowly, `Out` arrives slowly, `Overshoot` swings a
/// little past it and settles.
enum class Ease { Linear, In, Out, InOut, Overshoot };

float Eased(Ease ease, float t);

/// A transform over time. It holds its first key before that key's time and its last one after.
class Track {
public:
    /// Keys are added in order of time.
    Track& Key(float time, const Transform& transform, Ease ease = Ease::InOut);
    Transform At(float time) const;
    std::vector<float> KeyTimes() const;

private:
    struct Keyframe {
        float time;
        Transform transform;
        Ease ease;
    };
    std::vector<Keyframe> keys_;
};

/// A call that the game makes when a clip passes `time`.
struct ClipEvent {
    float time = 0;
    std::string function;
    std::string argument;
};

/// One named motion of a model. A node with no track stays at rest.
struct Clip {
    std::string name;
    float duration = 1;
    bool loop = false;
    std::map<int, Track> tracks;  ///< By node.
    std::vector<ClipEvent> events;

    /// Keys every node at once.
    Clip& Key(float time, const Pose& pose, Ease ease = Ease::InOut);
    /// Keys the whole clip from a function of time, for motion that is computed (reaching limbs, spinning rotors).
    Clip& Sample(const std::function<Pose(float time)>& poseAt, float keysPerSecond = 30);
};

}  // namespace bake
