#pragma once

#include "platform/random.h"
#include "platform/scene/node.h"

class Collider;
class NpcBasic;

/// A finger on the screen, which acts through the input queue.
class Finger {
public:
    explicit Finger(int id) : id_(id) {}

    void Press(Vec2 point);
    void MoveBy(Vec2 offset);
    void Lift();

    bool Down() const { return down_; }
    Vec2 Position() const { return position_; }
    /// Frames since it came down or lifted.
    long Age() const;

private:
    int id_;
    bool down_ = false;
    Vec2 position_{0};
    long changed_ = 0;
};

/// The eyes and thumbs of a fair player: slow to react, limited in speed and a little off in his aim. He shoots only at
/// enemies who have come out of cover, and acts through touches alone.
class Marksman {
public:
    /// One frame of a battle that is running.
    void Play();
    void LiftFingers();
    bool HasTarget() const { return target_ != nullptr; }

private:
    void ChooseTarget();
    void Waver();
    void Steer();
    void WorkTrigger();
    void WorkScope();

    Finger thumb_{2};
    Finger trigger_{3};
    Ref<NpcBasic> target_;
    bool aimsAtHead_ = false;
    long reactsAt_ = 0;
    Vec2 error_{0};  ///< In degrees of yaw and pitch.
    int framesOnTarget_ = 0, framesOffTarget_ = 0;
    Random dice_{1};  ///< His own, so that he does not disturb the game's draws.
};
