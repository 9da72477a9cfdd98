#pragma once

class Node;

/// Adds the ad network with its adapter, and the attribution service. They come after the game manager.
void AddAdServices(Node& scene);

/// The game's own advertisement, shown for every video and interstitial: "AdCard", closed by "AdClose".
void BuildAdCard(Node& root);
