#pragma once

#include "platform/scene/component.h"

/// What the game manager saves of one of the hub's box slots. The slot's view derives from it.
class BoxSlot : public Component {
public:
    int ID = 0;     ///< The kind of box; 0 while the slot is empty.
    int inedx = 0;  ///< The slot's number, from 1.
    float Min = 0;  ///< Minutes left.
    float secondsTime = 0;
};
