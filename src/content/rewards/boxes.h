#pragma once

#include "platform/render/material.h"
#include "platform/scene/node.h"

class BoxFlight;

/// Three timed slots across `row`, as its only children.
void BuildBoxSlots(Node& row);
/// The same for the three video slots.
void BuildVideoSlots(Node& row);
void BuildBoxArrivalPanel(Node& root);
void BuildCardPanel(Node& root);

/// A hidden layer in which a box can fly to the middle of the screen.
BoxFlight& AddBoxFlight(Node& parent);
/// Sweeps a band of light over an image.
Material ShineMaterial();
