/*
 * Runs tweens and sequences from one list that owns their states. Advance adds the frame's time to
 * those that run by themselves; Seek turns the time since the delay into a pass and a place in it;
 * Show eases that and applies it, or seeks the members of a sequence. A Tween is a handle whose
 * setters do nothing once its state is no longer alive. Killing only marks a state, and Advance
 * removes it later.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "platform/time/game_time.h"

/// One tween or sequence. Its times are seconds since the end of its delay.
struct TweenState : Tracked {
    struct Member {
        Ref<TweenState> tween;
        double start;
    };

    bool Alive() const {
        return !killed && target.Alive() && owner.Alive() && (!nested || (parent && parent->Alive()));
    }
    // Infinite for an endless tween, so Seek never finds it at its end. The delay is not counted.
    double Length() const { return loops == kForever ? std::numeric_limits<double>::infinity() : duration * loops; }

    void Seek(double time);
    void Show(double timeInPass);
    void ShowMembers(double time);
    void RewindMembers();
    void Call(const std::function<void()>& callback) const;

    // The tween ends when either is gone. KillAll and CompleteAll match only the target; OwnedBy
    // changes only the owner.
    Lifeline target, owner;
    std::function<tween::Applier()> begin;
    tween::Applier apply;
    std::function<void()> onStart, onUpdate, onLoop, onComplete;
    double duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    bool unscaled = false, paused = false, killed = false;

    bool begun = false, ended = false;
    int pass = 0;
    double position = 0;

    std::vector<Member> members;
    double lastAppendTime = 0;
    double memberTime = 0;
    bool nested = false;
    Ref<TweenState> parent;
};

namespace {

/// A tween of a whole number of frames ends on the last of them, however the sums round.
constexpr double kRounding = 1e-5;

// Held by pointer, so a state stays in place when a callback adds tweens and the list grows.
std::vector<std::unique_ptr<TweenState>> all;

TweenState& NewState(const Tracked& target, float seconds) {
    TweenState& state = *all.emplace_back(std::make_unique<TweenState>());
    state.target = state.owner = target.Life();
    state.duration = std::max(seconds, 0.0f);
    return state;
}

template <typename Action>
void ForEachOf(const Tracked& target, Action action) {
    // Completing runs callbacks that may add tweens, so this goes by index and stops at the old
    // count.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        if (all[i]->target == target.Life()) action(Tween(*all[i]));
    }
}

}  // namespace

void TweenState::Seek(double time) {
    const bool atEnd = time + kRounding >= Length();
    const double clamped = atEnd ? Length() : std::max(time, 0.0);
    // `ended` matters for a member of no length: when rewound its position is 0 as before, but it
    // must stop being ended to fire again in the next pass.
    if (begun && clamped == position && atEnd == ended) return;
    position = clamped;
    if (!std::exchange(begun, true)) {
        Call(onStart);
        if (begin && Alive()) apply = begin();
    }

    // Three passes of 2 s at time 5 give pass 2, 1 s in. At the end the last pass is kept and
    // shown at its full length, instead of starting a pass 3.
    const int newPass = atEnd ? loops - 1 : duration > 0 ? static_cast<int>(position / duration) : 0;
    // A long step may cross several passes; each is shown at its end, so that its members and
    // OnLoop are not skipped.
    for (; pass < newPass; ++pass) {
        Show(duration);
        Call(onLoop);
        if (loopKind != Loop::Yoyo) RewindMembers();
    }
    pass = newPass;
    Show(atEnd ? duration : position - pass * duration);
    Call(onUpdate);

    // A member's callback may have made the sequence longer.
    ended = atEnd && position >= Length();
    if (!ended) return;
    Call(onLoop);
    if (!Alive()) return;
    // Marked before the callback, which therefore finds the tween inactive; Call would refuse to
    // run it now. A member stays alive so that its sequence can play it again.
    killed = !nested;
    if (const auto callback = onComplete) callback();
}

void TweenState::Show(double timeInPass) {
    if (!Alive()) return;
    const bool backwards = loopKind == Loop::Yoyo && pass % 2 == 1;
    const double time = backwards ? duration - timeInPass : timeInPass;
    const float progress = duration > 0 ? Eased(ease, static_cast<float>(time / duration)) : !backwards;
    // Pass 2 at progress 0.25 gives 2.25, so each pass goes on from where the last one ended.
    if (apply) apply(progress + (loopKind == Loop::Incremental ? pass : 0));
    if (!members.empty()) ShowMembers(ease == Ease::Linear ? time : progress * duration);
}

void TweenState::ShowMembers(double time) {
    // Where members share a value, the one passed last must have the last word.
    const bool forwards = time >= std::exchange(memberTime, time);
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        // Copied, because a callback in Seek may insert members and move the list's storage.
        const auto [member, start] = members[forwards ? i : count - 1 - i];
        if (!member || !member->Alive()) continue;
        // When time goes back to 0.5, a begun member with start 1 gets -0.5, which Seek clamps to
        // its first moment. One not yet begun is left alone, so it doesn't read its start value
        // early.
        if (member->begun || time + kRounding >= start) member->Seek(time - start);
    }
}

void TweenState::RewindMembers() {
    ShowMembers(-1);
}

void TweenState::Call(const std::function<void()>& callback) const {
    if (callback && Alive()) callback();
}

Tween::Tween(TweenState& state) : state_(state) {}

TweenState* Tween::State() const {
    return state_ && state_->Alive() ? state_.Get() : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* state = State()) state->ease = ease;
    return *this;
}

// Insert reads the delay once, so set it before adding the tween to a sequence.
Tween Tween::SetDelay(float seconds) const {
    if (TweenState* state = State()) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop kind) const {
    if (TweenState* state = State()) {
        state->loops = count < 0 ? kForever : std::max(count, 1);
        state->loopKind = kind;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (TweenState* state = State()) state->unscaled = unscaled;
    return *this;
}

Tween Tween::OwnedBy(const Tracked& owner) const {
    if (TweenState* state = State()) state->owner = owner.Life();
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (TweenState* state = State()) state->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (TweenState* state = State()) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnLoop(std::function<void()> callback) const {
    if (TweenState* state = State()) state->onLoop = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenState* state = State()) state->onComplete = std::move(callback);
    return *this;
}

// Advance checks this only on tweens it drives itself; a member moves with its sequence
// regardless.
void Tween::Pause() const {
    if (TweenState* state = State()) state->paused = true;
}

void Tween::Play() const {
    if (TweenState* state = State()) state->paused = false;
}

void Tween::Kill() const {
    if (TweenState* state = State()) state->killed = true;
}

void Tween::Complete() const {
    TweenState* state = State();
    if (!state || state->loops == kForever) return;
    // Moved along too, so that if a callback lengthens a sequence, Advance goes on from here.
    state->elapsed = state->delay + state->Length();
    state->Seek(state->Length());
}

bool Tween::Active() const {
    return State() != nullptr;
}

bool Tween::Playing() const {
    return Active() && !State()->paused;
}

Sequence::Sequence(const Tracked& owner) : Tween(NewState(owner, 0)) {
    // Lets members play in real time; the default OutQuad would warp it.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(Tween tween) const {
    // After a member of 1 s and a joined one of 2 s, the next one appended starts at 2 s.
    if (TweenState* state = State()) state->lastAppendTime = state->duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    return Active() ? Insert(static_cast<float>(State()->lastAppendTime), tween) : *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    TweenState* state = State();
    TweenState* member = tween.State();
    if (!state || !member) return *this;
    member->nested = true;
    member->parent = state;
    // An endless member would make the sequence's own length infinite.
    if (member->loops == kForever) member->loops = 1;
    const double start = time + member->delay;
    // Members with equal starts stay in the order they were added, so the later one writes last
    // when playing forwards.
    state->members.insert(std::ranges::upper_bound(state->members, start, {}, &TweenState::Member::start),
                          {member, start});
    state->duration = std::max(state->duration, start + member->Length());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Active() ? Append(tween::After(*State(), seconds)) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Active() ? Append(tween::After(*State(), 0, std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    return Active() ? Insert(time, tween::After(*State(), 0, std::move(callback))) : *this;
}

namespace tween {

Tween Custom(const Tracked& target, float seconds, std::function<Applier()> begin) {
    TweenState& state = NewState(target, seconds);
    state.begin = std::move(begin);
    return Tween(state);
}

Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return To(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween After(const Tracked& owner, float seconds, std::function<void()> callback) {
    return Tween(NewState(owner, seconds)).OnComplete(std::move(callback));
}

void KillAll(const Tracked& target) {
    ForEachOf(target, [](Tween tween) { tween.Kill(); });
}

void CompleteAll(const Tracked& target) {
    ForEachOf(target, [](Tween tween) { tween.Complete(); });
}

void Advance() {
    // Tweens that callbacks make begin in the next frame.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& state = *all[i];
        const float delta = state.unscaled ? game_time::kFrameSeconds : game_time::Delta();
        // Members are driven by their sequence. At scale 0 the delta is 0, which holds scaled
        // tweens but not unscaled ones.
        if (state.nested || state.paused || delta == 0 || !state.Alive()) continue;
        state.elapsed += delta;
        if (state.elapsed + kRounding >= state.delay) state.Seek(state.elapsed - state.delay);
    }
    // Done only after the loop, whose indices and references would otherwise break.
    std::erase_if(all, [](const auto& state) { return !state->Alive(); });
}

void Clear() {
    all.clear();
}

}  // namespace tween
