#pragma once

class Node;

/// Tells the player, in a dialog on the hub, what went wrong with the save: that it could not be read and a new game
/// began, or that it cannot be written. Each is told once in a run. Lives on the managers' node.
void AddSaveNotices(Node& managers);
