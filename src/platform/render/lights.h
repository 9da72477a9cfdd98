#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

/// The light and air of a scene. The default is a neutral daylight, which also lights the models inside panels.
struct Lighting {
    Color skyTop = Color::Hex(0x3F7FC8);
    Color skyHorizon = Color::Hex(0xC6DDEE);
    Color skyBottom = Color::Hex(0x8A8578);

    Color fogColor = Color::Hex(0xC6DDEE);
    float fogStart = 1000;
    float fogEnd = 2000;

    Vec3 toSun{-0.35f, 0.75f, -0.56f};
    Color sunColor{0.70f, 0.66f, 0.58f};
    Color skyLight{0.62f, 0.67f, 0.76f};
    Color groundLight{0.40f, 0.38f, 0.36f};
};

/// Gives its scene a sky, a sun and fog.
class Atmosphere : public Component {
public:
    Lighting lighting;

private:
    void OnDraw(Painter& painter) override;
};

/// Brightens lit meshes near its node. One is shown at a time: the last in hierarchy order.
class PointLight : public Component {
public:
    Color color = kWhite;
    float intensity = 1;
    float range = 10;  ///< The distance at which it has fallen to half.

private:
    void OnDraw(Painter& painter) override;
};
