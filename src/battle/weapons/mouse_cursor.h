#pragma once

#include "platform/scene/component.h"

struct Sprite;

/// Replaces the system's cursor with a small picture. Its node belongs on top of a canvas.
class ChangeMouseCursor : public Component {
public:
    const Sprite* mouseTexture = nullptr;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
};
