#pragma once

#include "platform/scene/component.h"
#include "platform/time/game_time.h"

/// Measures the frames of each second.
class exampleFPS : public Component {
public:
    float _updateRateTime = 1;
    float _finalFPS = 0;

private:
    void OnFirstFrame() override { lastMeasured_ = game_time::RealNow(); }
    void OnFrame() override {
        ++frames_;
        const double elapsed = game_time::RealNow() - lastMeasured_;
        if (elapsed < _updateRateTime) return;
        _finalFPS = static_cast<float>(frames_ / elapsed);
        lastMeasured_ = game_time::RealNow();
        frames_ = 0;
    }

    double lastMeasured_ = 0;
    int frames_ = 0;
};
