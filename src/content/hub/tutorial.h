#pragma once

#include "content/kit/labels.h"
#include "platform/ui/image.h"

/// Puts the first-steps tutorial on `node`, which must be drawn above the hub's screen.
void BuildTutorialOverlay(Node& node);
void BuildWalkThroughPanel(Node& root);

/// A pointing hand with its fingertip at `position`, which comes from the lower right unless it is `turned`.
Node& PointingHand(Node& parent, std::string name, Vec2 position, float turned = 0);
/// What the sergeant says, in a bubble beside his portrait. Returns the label, whose parent is the bubble.
Text& SergeantBubble(Node& parent, std::string name, Vec2 position, kit::Words words);
/// A full-screen shade that catches taps, for a guidance controller to cut a hole into.
Image& GuidanceMask(Node& parent, std::string name);
