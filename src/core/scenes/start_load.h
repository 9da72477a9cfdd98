#pragma once

#include "platform/scene/component.h"

/// Places the waves and the player's path of the level being played under its node, when a battle scene starts.
class StartLoad : public Component {
public:
    void LoadWave();

    float Y = 0;  ///< The height of the waves.

private:
    void OnCreate() override { LoadWave(); }
};
