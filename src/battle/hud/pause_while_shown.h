#pragma once

#include "platform/scene/component.h"
#include "platform/time/game_time.h"

/// Keeps the level paused for as long as its node is shown, also when an ad or another dialog resumes it meanwhile.
/// Whoever hides the node sets the time scale back.
class PauseWhileShown : public Component {
private:
    void OnEnable() override { game_time::SetScale(0); }
    void OnAnimate() override { game_time::SetScale(0); }
};
