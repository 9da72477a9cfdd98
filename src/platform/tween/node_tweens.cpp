/*
 * Builds the tweens that move, turn, scale, resize, punch and shake a node. Most give Follow a
 * getter and setter of the node and a path from start value and progress to a new value, and
 * Follow wraps them as a Custom tween. Single axes and the size go through To instead. Punches and
 * shakes work out their offsets when the tween is made.
 */
#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace tween {
namespace {

/// One of a node's vectors.
struct Property {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};

constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kAngles{&Node::Angles, &Node::SetAngles};
constexpr Property kLocalAngles{&Node::LocalAngles, &Node::SetLocalAngles};
constexpr Property kScale{&Node::LocalScale, &Node::SetLocalScale};

/// Sets the property to `path(start, progress)`.
template <typename Path>
Tween Follow(Node& node, Property property, float seconds, Path path) {
    // The outer lambda runs when the tween begins, so a delayed or sequenced one starts from the
    // value the node has then. The node is held by reference and is also the target, since a tween
    // whose target is gone applies nothing.
    return Custom(node, seconds, [=, &node]() -> Applier {
        return [=, &node, start = (node.*property.get)()](float t) { (node.*property.set)(path(start, t)); };
    });
}

Tween Whole(Node& node, Property property, Vec3 end, float seconds) {
    return Follow(node, property, seconds, [end](Vec3 start, float t) { return t == 1 ? end : Lerp(start, end, t); });
}

/// Leaves the other axes to whoever else moves them.
Tween Axis(Node& node, Property property, int axis, float end, float seconds) {
    const auto get = [=, &node] { return (node.*property.get)()[axis]; };
    const auto set = [=, &node](float value) {
        // Read afresh on each call, so that tweens of x and y running together don't write back
        // old values of each other's axis.
        Vec3 vector = (node.*property.get)();
        vector[axis] = value;
        (node.*property.set)(vector);
    };
    return To(node, get, set, end, seconds);
}

Tween ShorterWay(Node& node, Property property, Vec3 end, float seconds) {
    return Follow(node, property, seconds, [end](Vec3 start, float t) {
        // Moves by the difference DeltaAngle gives for each axis, so the last value is the start
        // plus that difference, not necessarily the number in `end`.
        return start + t * Vec3(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z));
    });
}

Tween Arcs(Node& node, Property property, Vec3 end, float height, int jumps, float seconds) {
    const auto path = [=](Vec3 start, float t) {
        // Two jumps at t = 0.25 give phase 0.5 and the full height, since 4 * 0.5 * 0.5 is 1. At t
        // = 1 the phase is 0 and no height is left.
        const float phase = glm::fract(t * std::max(jumps, 1));
        return Lerp(start, end, t) + kUp * (height * 4 * phase * (1 - phase));
    };
    return Follow(node, property, seconds, path).SetEase(Ease::Linear);
}

/// Passes through `count` - 1 offsets from the start value, each weaker than the last, and comes back to it.
template <typename Offset>
Tween Wobble(Node& node, Property property, float seconds, int vibrato, Offset offset) {
    // At least 2, so that one offset lies between the two zero ends. A vibrato of 10 over 0.5 s
    // gives 5 legs, with offsets weighted 1, 0.8, 0.6 and 0.4.
    const int count = std::max(2, static_cast<int>(vibrato * seconds));
    std::vector<Vec3> points(count + 1, Vec3(0));
    for (int i = 1; i < count; ++i) points[i] = offset(i) * (1 - (i - 1.0f) / count);
    const auto path = [points, count](Vec3 start, float t) {
        const float place = Clamp01(t) * count;
        // At t = 1 the place equals `count`; staying on the last leg keeps `leg + 1` inside the
        // list.
        const int leg = std::min(static_cast<int>(place), count - 1);
        return start + Lerp(points[leg], points[leg + 1], Eased(Ease::OutQuad, place - leg));
    };
    // Each leg is eased by itself, so the whole runs evenly instead of with the default OutQuad.
    return Follow(node, property, seconds, path).SetEase(Ease::Linear);
}

Tween Punch(Node& node, Property property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // With elasticity 0.5 and 5 legs the offsets are 1, -0.4, 0.6 and -0.2 times the punch.
    return Wobble(node, property, seconds, vibrato, [=](int i) { return i % 2 == 1 ? punch : -punch * elasticity; });
}

Tween Shake(Node& node, Property property, Vec3 strength, float seconds, int vibrato, float randomness) {
    float heading = rng::Float(0, 360);
    // `heading` can be captured by reference because Wobble calls this only while it builds the
    // points. The random draws are thus made up front, and a looping shake repeats its path.
    return Wobble(node, property, seconds, vibrato, [&](int i) {
        // Turns about, give or take `randomness` degrees; with 0 the shake swings along a single
        // line.
        heading += 180 + rng::Float(-randomness, randomness);
        const float radians = glm::radians(heading);
        return strength * Vec3(std::cos(radians), std::sin(radians), i % 2 == 1 ? 1 : -1);
    });
}

}  // namespace

Tween Move(Node& node, Vec3 position, float seconds) {
    return Whole(node, kPosition, position, seconds);
}

Tween MoveX(Node& node, float x, float seconds) {
    return Axis(node, kPosition, 0, x, seconds);
}

Tween MoveY(Node& node, float y, float seconds) {
    return Axis(node, kPosition, 1, y, seconds);
}

Tween MoveZ(Node& node, float z, float seconds) {
    return Axis(node, kPosition, 2, z, seconds);
}

Tween LocalMove(Node& node, Vec3 position, float seconds) {
    return Whole(node, kLocalPosition, position, seconds);
}

Tween LocalMoveX(Node& node, float x, float seconds) {
    return Axis(node, kLocalPosition, 0, x, seconds);
}

Tween LocalMoveY(Node& node, float y, float seconds) {
    return Axis(node, kLocalPosition, 1, y, seconds);
}

Tween Scale(Node& node, Vec3 scale, float seconds) {
    return Whole(node, kScale, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds) {
    return Scale(node, Vec3(scale), seconds);
}

Tween ScaleX(Node& node, float x, float seconds) {
    return Axis(node, kScale, 0, x, seconds);
}

Tween ScaleY(Node& node, float y, float seconds) {
    return Axis(node, kScale, 1, y, seconds);
}

Tween Resize(Node& node, Vec2 size, float seconds) {
    return To(
        node, [&node] { return node.Size(); }, [&node](Vec2 value) { node.SetSize(value); }, size, seconds);
}

Tween Rotate(Node& node, Vec3 angles, float seconds) {
    return ShorterWay(node, kAngles, angles, seconds);
}

Tween LocalRotate(Node& node, Vec3 angles, float seconds) {
    return ShorterWay(node, kLocalAngles, angles, seconds);
}

// Degrees count in full, unlike in LocalRotate: 720 makes two turns.
Tween Spin(Node& node, Vec3 degrees, float seconds) {
    return Follow(node, kLocalAngles, seconds, [degrees](Vec3 start, float t) { return start + degrees * t; });
}

Tween Jump(Node& node, Vec3 position, float height, int jumps, float seconds) {
    return Arcs(node, kPosition, position, height, jumps, seconds);
}

Tween LocalJump(Node& node, Vec3 position, float height, int jumps, float seconds) {
    return Arcs(node, kLocalPosition, position, height, jumps, seconds);
}

Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, kLocalAngles, punch, seconds, vibrato, elasticity);
}

// The punch is added to the scale, not multiplied: 0.2 on a scale of 2 first reaches 2.2.
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, kScale, punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(Node& node, Vec3 strength, float seconds, int vibrato, float randomness) {
    return Shake(node, kLocalPosition, strength, seconds, vibrato, randomness);
}

Tween ShakeRotation(Node& node, Vec3 strength, float seconds, int vibrato, float randomness) {
    return Shake(node, kLocalAngles, strength, seconds, vibrato, randomness);
}

Tween ShakeScale(Node& node, Vec3 strength, float seconds, int vibrato, float randomness) {
    return Shake(node, kScale, strength, seconds, vibrato, randomness);
}

}  // namespace tween
