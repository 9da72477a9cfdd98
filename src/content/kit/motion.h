#pragma once

#include <optional>

#include "platform/ui/pointer.h"

// Small movements that keep a screen alive: `node.Add<kit::Floating>()`. All go on while the game is paused.

namespace kit {

/// Turns its node clockwise.
class Turning : public Component {
public:
    explicit Turning(float degreesPerSecond = 20) : degreesPerSecond_(degreesPerSecond) {}

private:
    void OnAnimate() override;

    float degreesPerSecond_;
};

/// Lets its node drift up and down around wherever it is put.
class Floating : public Component {
public:
    explicit Floating(float height = 8) : height_(height) {}

private:
    void OnAnimate() override;

    float height_;
    float offset_ = 0;
};

/// Makes its node sink under a finger, unless its control is switched off, and swell to draw the eye. The node has
/// its own scale back while frame hooks and tweens run, so game code can animate it too.
class Springy : public Component, public PressHandler {
public:
    float swell = 0;

private:
    void OnFrame() override { Restore(); }
    void OnAnimate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void Restore();

    bool held_ = false;
    float depth_ = 0;
    Vec3 ownScale_{1};
    std::optional<Vec3> shownScale_;
};

/// Makes `node` swell and shrink: for the one button that a screen wants tapped.
inline void Pulse(Node& node, float swell = 0.05f) {
    node.GetOrAdd<Springy>().swell = swell;
}

}  // namespace kit
