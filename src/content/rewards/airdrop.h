#pragma once

class Node;

/// The drifting crate, on a layer as large as the screen.
void BuildAirdropCrate(Node& layer);
void BuildAirdropPanel(Node& root);
