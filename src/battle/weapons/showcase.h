#pragma once

#include "platform/scene/node.h"

class Image;
class Text;
struct Sprite;

/// Announces the next gun that the player's progress unlocks and that the player does not own yet, and hides its node
/// once there is none.
class LevelGunShowMananager : public Component {
public:
    const Sprite *_AK47 = nullptr, *_AWM = nullptr, *_MG34 = nullptr;  ///< The guns' names, as pictures.
    Ref<Image> _icon;
    Ref<Image> _name;
    Ref<Text> _des;

private:
    void OnFirstFrame() override;
    void ShowNextGun();
};

/// Spins a thing on show about the upright axis.
class Rotate : public Component {
private:
    void OnFirstFrame() override { angle = GetNode().Angles(); }
    void OnFrame() override;

    Vec3 angle{0};
};
