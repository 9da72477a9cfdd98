#pragma once

#include "platform/scene/component.h"

// What stands in front on a screen: whatever came up last. A dialog inside a panel keeps to that too, although its
// panel came up before the tips and banners now passing over the screen: when it comes up, they go behind that panel.
// A tip that the dialog itself gives comes up after it, and so stands in front.

/// Marks a tip or banner that passes over the screen by itself and is soon gone.
class PassingPopUp : public Component {};

/// Marks a dialog. When it comes up, the passing pop-ups already up on the canvas go behind the panel that holds it.
class DialogLayer : public Component {
public:
    void OnEnable() override;
};
