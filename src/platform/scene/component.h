#pragma once

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

class Node;
class Painter;

/// Behaviour attached to a node, which owns it. Make one with `node.Add<T>()` and override the hooks it needs; the
/// node is not known yet in the constructor.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *node_; }

    /// A disabled component gets no frame hooks, is not drawn and is not hit. Its routines go on.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    /// Enabled, on an active node.
    bool Running() const { return running_; }

    /// Runs `routine` up to its first wait. It stops when the node is hidden or destroyed, and on a hidden node it
    /// does not start.
    RoutineHandle Start(Routine routine) { return routines::Start(*this, std::move(routine)); }
    void StopAllRoutines() { ++routineEpoch_; }

    /// Takes the component off its node and destroys it, at the end of the frame.
    void Remove();

private:
    friend class Node;
    friend class World;
    friend class Painter;
    friend struct RunningRoutine;

    /// Once, as soon as the node is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnPhysicsStep` or `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() { unusedHooks_ |= kPhysicsHook; }
    virtual void OnFrame() { unusedHooks_ |= kFrameHook; }
    /// Every frame, after routines and tweens have moved things.
    virtual void OnAnimate() { unusedHooks_ |= kAnimateHook; }
    /// Not called when nothing is drawn, so it must not change the game.
    virtual void OnDraw(Painter&) {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Everything that is destroyed together still exists.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Runs the hooks that bring `created_` and `running_` in line with the node.
    void Synchronise();
    void Finish();

    // A per-frame hook that is not overridden reports so on its first call, and is not called again.
    enum Hook : unsigned char { kPhysicsHook = 1, kFrameHook = 2, kAnimateHook = 4 };

    Node* node_ = nullptr;
    unsigned routineEpoch_ = 0;
    unsigned char unusedHooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool finished_ = false;
};
