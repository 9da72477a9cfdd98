#pragma once

#include <string>
#include <string_view>

#include "content/kit/palette.h"
#include "platform/ui/image.h"

namespace kit {

// An empty `sprite` leaves the image blank for game code to fill. Any other must exist.

/// A sprite stretched over the box, as a nine-slice if it is one.
Image& Stretched(Node& parent, std::string name, Vec2 position, Vec2 size, std::string_view sprite,
                 Color tint = kWhite);
/// A sprite fitted inside the box, in its own proportions.
Image& Picture(Node& parent, std::string name, Vec2 position, Vec2 size, std::string_view sprite, Color tint = kWhite);
/// A picture in a square. The icons stay sharp up to about 200, the piles 300 and the boxes 500.
Image& Icon(Node& parent, std::string name, Vec2 position, float size, std::string_view sprite);

enum class Surface {
    Dark,   ///< A steel plate, on the backdrop or over the 3D view.
    Light,  ///< A row or tile, on a dialog or in an inset.
    Gold,   ///< The row or tile that matters: today's, the player's own.
    Inset,  ///< A dark well: behind a list, or an empty slot.
    Pill,   ///< A dark capsule behind one line of text.
};
/// A surface to put things on, so it returns the node; its `Image` is on that node.
Node& Plate(Node& parent, std::string name, Vec2 position, Vec2 size, Surface surface = Surface::Dark);

/// A bright outline around the whole of `parent`, to mark it as chosen.
Image& Highlight(Node& parent, std::string name, Color color = kAmber);
/// A thin rule that fades out at both ends.
Image& Divider(Node& parent, Vec2 position, float width);
/// Goes from `color` at the bottom to nothing at the top. Turn its node to fade another way.
Image& Fade(Node& parent, std::string name, Vec2 position, Vec2 size, Color color = kBackdrop);
Image& Glow(Node& parent, std::string name, Vec2 position, float size, Color color = kGold);
/// A sunburst that turns slowly.
Image& Rays(Node& parent, std::string name, Vec2 position, float size, Color color = kGold);
/// A prize on show: a picture that floats before turning rays. Returns the picture, which is "Icon" beside "Rays".
Image& Showcase(Node& parent, std::string name, Vec2 position, float size, std::string_view sprite,
                Color light = kGold);
/// At the top right corner of `parent`. It starts shown.
Node& RedDot(Node& parent, std::string name = "Red");

}  // namespace kit
