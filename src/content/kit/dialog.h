#pragma once

#include "content/kit/labels.h"
#include "platform/ui/controls.h"

namespace kit {

/// Darkens all that is behind and catches its taps. It is far larger than the screen, so that it covers it while a
/// panel pops in from nothing. Use about 0.9 behind a prize shown with no frame.
Image& Dimmer(Node& parent, float opacity = 0.75f, std::string name = "Dimmer");

/// A title on a banner 110 tall. Returns the label, which is "Text".
Text& Ribbon(Node& parent, std::string name, Vec2 position, float width, Words title);

struct DialogParts {
    Image& dimmer;  ///< "Dimmer"
    Node& body;     ///< "Body", the frame. Keep content 50 inside its sides and foot, and 90 below its top.
    Text& title;    ///< "Body/Title/Text"
    Button& close;  ///< "Body/Close". Hide its node in a dialog that must be answered.
};
/// A dimmer, a frame of `size` (up to 1000 wide), a title across its top edge and a close button at its corner.
DialogParts Dialog(Node& root, Words title, Vec2 size, Vec2 position = {0, 0});

/// A white speech bubble with its "Tail" pointing down. Returns the wrapping label, which is "Text".
Text& Bubble(Node& parent, std::string name, Vec2 position, Vec2 size, Words words);

}  // namespace kit
