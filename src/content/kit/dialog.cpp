/*
 * Builds the frame that panels share: a shade over the screen, a body with a ribbon and a close
 * button, and the speech bubble. `Dialog` puts the pieces together and leaves the content to the
 * caller, who adds it to `body`.
 */
#include "content/kit/dialog.h"

#include <algorithm>

#include "content/kit/buttons.h"
#include "content/kit/pictures.h"
#include "core/panels/layering.h"

namespace kit {
namespace {

// Thirty times the screen: a panel that has grown to only a thirtieth of its size already covers
// the screen with its shade.
constexpr Vec2 kDimmerSize = kScreenSize * 30.0f;
constexpr float kRibbonHeight = 110;
constexpr float kWidestTitle = 700;

}  // namespace

Image& Dimmer(Node& parent, float opacity, std::string name) {
    const Color shade = kBackdrop.Shaded(0.5f).WithAlpha(opacity);
    Image& dimmer = Stretched(parent, std::move(name), {0, 0}, kDimmerSize, "kit/white", shade);
    dimmer.raycastTarget = true;
    return dimmer;
}

Text& Ribbon(Node& parent, std::string name, Vec2 position, float width, Words title) {
    Node& banner = Stretched(parent, std::move(name), position, {width, kRibbonHeight}, "kit/ribbon").GetNode();
    return Label(banner, "Text", {0, 8}, {width - 140, 76}, std::move(title), kTitle.Sized(52));
}

DialogParts Dialog(Node& root, Words title, Vec2 size, Vec2 position) {
    root.Add<DialogLayer>();
    // Added before the body, so that it lies behind it and does not take the taps meant for the
    // dialog.
    Image& dimmer = Dimmer(root);
    Node& body = Stretched(root, "Body", position, size, "kit/dialog").GetNode();
    // The ribbon straddles the top edge, 45 above it and 65 below. Its width leaves 190 free, up
    // to a limit: a dialog 600 wide gets 410, and from 890 on it stays at 700.
    Text& label = Ribbon(body, "Title", {0, size.y / 2 - 10}, std::min(size.x - 190, kWidestTitle), std::move(title));
    return {dimmer, body, label, CloseButton(body, size / 2.0f - Vec2(28, 20)).button};
}

Text& Bubble(Node& parent, std::string name, Vec2 position, Vec2 size, Words words) {
    Node& bubble = Stretched(parent, std::move(name), position, size, "kit/bubble").GetNode();
    // The tail's middle is 9 below the bubble's foot. At 35 tall it overlaps the bubble by 8.5,
    // which hides the seam, and sticks out by 26.5.
    Picture(bubble, "Tail", {0, -size.y / 2 - 9}, {52, 35}, "kit/bubble_tail");
    return Paragraph(bubble, "Text", {0, 0}, size - Vec2(56, 28), std::move(words), kInk);
}

}  // namespace kit
