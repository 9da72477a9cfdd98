/*
 * Makes image nodes, from plain sprites to animated prize displays. The helpers other than
 * Highlight get their Image through Stretched, either directly or by way of Picture, which adds
 * the aspect fitting. Rays and Showcase also attach motion components, which then run without
 * further calls.
 */
#include "content/kit/pictures.h"

#include "content/kit/motion.h"

namespace kit {
namespace {

std::string_view SpriteOf(Surface surface) {
    switch (surface) {
    case Surface::Dark: return "kit/plate";
    case Surface::Light: return "kit/plate_light";
    case Surface::Gold: return "kit/plate_gold";
    case Surface::Inset: return "kit/inset";
    case Surface::Pill: return "kit/pill";
    }
    // Reached just for a value outside the enum. The empty name then gives a blank image.
    return {};
}

}  // namespace

Image& Stretched(Node& parent, std::string name, Vec2 position, Vec2 size, std::string_view sprite, Color tint) {
    return parent.AddRect(std::move(name), position, size)
        .Add<Image>(sprite.empty() ? nullptr : LoadSprite(sprite), tint);
}

Image& Picture(Node& parent, std::string name, Vec2 position, Vec2 size, std::string_view sprite, Color tint) {
    Image& picture = Stretched(parent, std::move(name), position, size, sprite, tint);
    picture.preserveAspect = true;
    return picture;
}

Image& Icon(Node& parent, std::string name, Vec2 position, float size, std::string_view sprite) {
    return Picture(parent, std::move(name), position, Vec2(size), sprite);
}

Node& Plate(Node& parent, std::string name, Vec2 position, Vec2 size, Surface surface) {
    // For a pill the sprite's height is read back from the loaded sprite: one 100 tall in a box 50
    // tall gets a border scale of 0.5.
    Image& plate = Stretched(parent, std::move(name), position, size, SpriteOf(surface));
    // A capsule's ends stay half circles at any height.
    if (surface == Surface::Pill) plate.borderScale = size.y / plate.sprite->size.y;
    return plate.GetNode();
}

Image& Highlight(Node& parent, std::string name, Color color) {
    return parent.AddStretched(std::move(name), Vec2(-8)).Add<Image>(LoadSprite("kit/frame"), color);
}

Image& Divider(Node& parent, Vec2 position, float width) {
    return Stretched(parent, "Divider", position, {width, 3}, "kit/divider", kQuietText.WithAlpha(0.6f));
}

Image& Fade(Node& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    return Stretched(parent, std::move(name), position, size, "kit/fade", color);
}

Image& Glow(Node& parent, std::string name, Vec2 position, float size, Color color) {
    return Stretched(parent, std::move(name), position, Vec2(size), "kit/glow", color);
}

Image& Rays(Node& parent, std::string name, Vec2 position, float size, Color color) {
    Image& rays = Stretched(parent, std::move(name), position, Vec2(size), "kit/rays", color);
    rays.additive = true;
    rays.GetNode().Add<Turning>();
    return rays;
}

Image& Showcase(Node& parent, std::string name, Vec2 position, float size, std::string_view sprite, Color light) {
    // The rays are made before the icon so that they lie behind it, and at 1.9 times its size they
    // show all round: 570 for an icon of 300. Floating goes on the icon alone, which leaves the
    // rays' centre still. The caller's name belongs to this outer node, while the returned image
    // is on the child, so hiding the image's node leaves the rays on show.
    Node& showcase = parent.AddRect(std::move(name), position, Vec2(size));
    Rays(showcase, "Rays", {0, 0}, size * 1.9f, light);
    Image& icon = Icon(showcase, "Icon", {0, 0}, size, sprite);
    icon.GetNode().Add<Floating>();
    return icon;
}

Node& RedDot(Node& parent, std::string name) {
    // The corner is read once, so size the parent first. On a centred parent 200 by 100 the corner
    // is {100, 50} and the dot's centre {88, 38}; being 40 across, the dot reaches 8 past both
    // edges.
    return Icon(parent, std::move(name), parent.LocalRect().max - 12.0f, 40, "kit/red_dot").GetNode();
}

}  // namespace kit
