/*
 * Counts frames against the real clock and, once the interval is up, stores their average rate and
 * starts the next count.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/time/game_time.h"

/// Measures the frames of each second.
class exampleFPS : public Component {
public:
    float _updateRateTime = 1;
    float _finalFPS = 0;

private:
    void OnFirstFrame() override { _lastUpdateShowTime = game_time::RealNow(); }
    void OnFrame() override {
        ++_frameCount;
        const double elapsed = game_time::RealNow() - _lastUpdateShowTime;
        if (elapsed < _updateRateTime) return;
        // Divided by the time that really passed, which can overshoot the interval: 63 frames in
        // 1.05 s give 60.
        _finalFPS = static_cast<float>(_frameCount / elapsed);
        _lastUpdateShowTime = game_time::RealNow();
        _frameCount = 0;
    }

    double _lastUpdateShowTime = 0;
    int _frameCount = 0;
};
