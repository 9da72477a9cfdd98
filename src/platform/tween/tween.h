#pragma once

#include <functional>

#include "platform/math.h"
#include "platform/scene/ref.h"
#include "platform/tween/ease.h"

class Node;
struct TweenState;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// A handle to a running animation of a value. Every call is harmless when the handle is empty or the tween is over.
///
/// A tween starts by itself, eases out quadratically unless told otherwise, reads its start value when it begins, runs
/// on while its node is hidden, and is freed when it completes. It dies, with its callbacks unrun, when its target
/// does.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or `kForever`.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    /// Runs on real time, so also while the game is paused.
    Tween SetUnscaled(bool unscaled = true) const;
    /// Also dies with `owner`. Needed when a callback uses something that may go before the target does.
    Tween OwnedBy(const Tracked& owner) const;

    // Each replaces the callback set before.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    /// At the end of every pass.
    Tween OnLoop(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    void Pause() const;
    void Play() const;
    /// Stops where it is, without `OnComplete`.
    void Kill() const;
    /// Jumps to the end and runs `OnComplete`. An endless tween is left alone.
    void Complete() const;

    /// Neither completed nor killed.
    bool Active() const;
    bool Playing() const;

protected:
    friend class Sequence;
    TweenState* State() const;

private:
    Ref<TweenState> state_;
};

/// Tweens and callbacks on one timeline. Set a tween up before adding it: from then on the sequence drives it.
/// A sequence can be added to while it runs.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked& owner);

    /// After everything added so far.
    Sequence Append(Tween tween) const;
    /// Together with the tween appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
};

/// Makes tweens. Those of colours, opacity and fill are in "platform/ui/ui_tweens.h".
namespace tween {

/// Shows the eased progress, which is 0 at the start and 1 at the end but may lie outside.
using Applier = std::function<void(float progress)>;
/// The general form: `begin` is called once, when the tween begins.
Tween Custom(const Tracked& target, float seconds, std::function<Applier()> begin);

/// From whatever `get` answers when the tween begins, to `end`.
template <typename T, typename Get, typename Set>
Tween To(const Tracked& target, Get get, Set set, T end, float seconds) {
    return Custom(target, seconds, [=]() -> Applier {
        return [=, start = T(get())](float t) { set(t == 1 ? end : Lerp(start, end, t)); };
    });
}
/// Of a field of `target`: `tween::Field(camera, camera.fieldOfView, 60.0f, 0.1f)`.
template <typename T>
Tween Field(const Tracked& target, T& field, std::type_identity_t<T> end, float seconds) {
    return To<T>(
        target, [&field] { return field; }, [&field](const T& value) { field = value; }, end, seconds);
}
Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> set);
/// A timer that, unlike a routine, goes on while its owner is hidden.
Tween After(const Tracked& owner, float seconds, std::function<void()> callback = {});

Tween Move(Node& node, Vec3 position, float seconds);
Tween MoveX(Node& node, float x, float seconds);
Tween MoveY(Node& node, float y, float seconds);
Tween MoveZ(Node& node, float z, float seconds);
Tween LocalMove(Node& node, Vec3 position, float seconds);
Tween LocalMoveX(Node& node, float x, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);
Tween Scale(Node& node, Vec3 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
Tween ScaleX(Node& node, float x, float seconds);
Tween ScaleY(Node& node, float y, float seconds);
Tween Resize(Node& node, Vec2 size, float seconds);
/// Each angle goes the shorter way round.
Tween Rotate(Node& node, Vec3 angles, float seconds);
Tween LocalRotate(Node& node, Vec3 angles, float seconds);
/// Adds `degrees` to the local angles, however many turns that is.
Tween Spin(Node& node, Vec3 degrees, float seconds);

/// Goes to `position` in `jumps` arcs that rise `height` above the straight line. Linear unless told otherwise.
Tween Jump(Node& node, Vec3 position, float height, int jumps, float seconds);
Tween LocalJump(Node& node, Vec3 position, float height, int jumps, float seconds);

/// Swings out by `punch` and dies away, `vibrato` half swings a second. `elasticity` (0..1) is how far it swings to
/// the other side. Ends where it began.
Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Jerks to and fro `vibrato` times a second, each time up to `randomness` degrees off the way back, and dies away.
/// Ends where it began.
Tween ShakePosition(Node& node, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Node& node, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Node& node, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);

void KillAll(const Tracked& target);
void CompleteAll(const Tracked& target);

/// The part of a frame that runs tweens.
void Advance();
void Clear();

}  // namespace tween
