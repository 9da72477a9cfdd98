#pragma once

#include "playtest/driver.h"

class Node;

/// Reads the game's pointing hands as a player does: by where the fingertip goes.
namespace pointing_hand {

/// One that points pivots on its fingertip, unlike the same picture beside a hint.
bool IsPointingHand(const Node& node);
/// The topmost hand that no panel covers; null when there is none.
Node* Find();
/// Waits for a hand, watches one round of its movement, and makes the tap or the drag that it shows.
void Follow(Driver& driver);

}  // namespace pointing_hand
