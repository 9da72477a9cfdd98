#pragma once

#include <cmath>
#include <string>

#include "platform/tween/tween.h"
#include "platform/ui/text.h"

/// A whole number that a label counts to, rather than jumps to.
class RunningNumber : public Tracked {
public:
    int Goal() const { return goal_; }

    /// From the number being shown, which is 0 at first.
    void CountTo(Text& label, int goal, float seconds) {
        goal_ = goal;
        count_.Kill();
        count_ = tween::Value(label, shown_, goal, seconds, [this, &label](float value) {
            shown_ = value;
            label.text = std::to_string(std::lround(value));
        });
        count_.SetEase(Ease::Linear).OwnedBy(*this);
    }
    void JumpTo(Text& label, int goal) {
        CountTo(label, goal, 0);
        count_.Complete();
    }

private:
    int goal_ = 0;
    float shown_ = 0;
    Tween count_;
};
