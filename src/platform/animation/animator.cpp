/*
 * Chooses the clip a node plays by taking at most one due transition a frame, then has the poser
 * move the nodes. Triggers wait as a set of names until they are used, reset or dropped on
 * disabling. `entered_` tells whether the current state's clip has begun.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cassert>

#include "platform/time/game_time.h"

// Only the clip's address is kept, so the clip must outlive the animator.
void Animator::AddState(std::string name, const Clip& clip, float speed) {
    states_.push_back({std::move(name), &clip, speed});
}

void Animator::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
}

void Animator::SetTrigger(std::string_view trigger) {
    if (std::ranges::find(triggers_, trigger) == triggers_.end()) triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(triggers_, trigger);
}

std::string_view Animator::StateName() const {
    return states_.empty() ? std::string_view{} : states_[current_].name;
}

void Animator::OnAnimate() {
    if (states_.empty()) return;
    if (const Transition* transition = DueTransition()) {
        ResetTrigger(transition->trigger);
        if (transition->restarts || !IsIn(transition->to))
            Enter(transition->to, entered_ ? transition->blendSeconds : 0);
    }
    // Comes after the transitions, so one that is due on the first frame leads straight to its
    // state, without a blend and without beginning the first state's clip.
    if (!entered_) Enter(states_.front().name, 0);
    const State& state = states_[current_];
    poser_.Advance(GetNode(), game_time::Delta(), state.speed, state.clip->loop, state.clip->events);
}

void Animator::OnDisable() {
    ResetTriggers();
    current_ = 0;
    entered_ = false;
}

const Animator::Transition* Animator::DueTransition() const {
    // Order of adding is priority. An `exitTime` of 0.8 on a clip of 2 seconds is met at 1.6.
    for (const Transition& transition : transitions_) {
        const bool triggered =
            transition.trigger.empty() || std::ranges::find(triggers_, transition.trigger) != triggers_.end();
        if (triggered && (transition.from.empty() || IsIn(transition.from)) &&
            NormalizedTime() >= transition.exitTime) {
            return &transition;
        }
    }
    return nullptr;
}

void Animator::Enter(std::string_view state, float blendSeconds) {
    current_ = std::ranges::find(states_, state, &State::name) - states_.begin();
    assert(current_ < states_.size() && "a transition leads to a state that was never added");
    entered_ = true;
    poser_.Begin(GetNode(), *states_[current_].clip, blendSeconds);
}
