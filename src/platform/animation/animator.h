#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/poser.h"

/// A state machine of clips, driven by triggers, on game time. It starts in the state added first, and again whenever
/// it is enabled anew.
class Animator : public Component {
public:
    struct Transition {
        std::string from;  ///< Empty: from any state.
        std::string to;
        /// Empty: as soon as `exitTime` is reached. A trigger stays set until a transition uses it up.
        std::string trigger;
        float exitTime = 0;  ///< The normalised time that the old state must have reached.
        float blendSeconds = 0.1f;
        /// False: when the state is `to` already, the trigger is used up and the clip just goes on.
        bool restarts = true;
    };

    void AddState(std::string name, const Clip& clip, float speed = 1);
    /// At most one is taken a frame: the first one added that fits.
    void AddTransition(Transition transition);

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void ResetTriggers() { triggers_.clear(); }

    std::string_view StateName() const;
    bool IsIn(std::string_view state) const { return StateName() == state; }
    /// In lengths of the state's clip; it goes on past 1.
    float NormalizedTime() const { return entered_ ? poser_.NormalizedTime() : 0; }

private:
    struct State {
        std::string name;
        const Clip* clip;
        float speed;
    };

    void OnAnimate() override;
    void OnDisable() override;
    const Transition* DueTransition() const;
    void Enter(std::string_view state, float blendSeconds);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::string> triggers_;
    std::size_t current_ = 0;
    bool entered_ = false;
    Poser poser_;
};
