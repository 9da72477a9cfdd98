#pragma once

class Node;
struct PlayerPath;
struct WaveLayout;

/// The wave manager, with a child "Wave1", "Wave2" and so on that holds each wave's soldiers and their path points.
void BuildWaves(Node& root, const WaveLayout& layout);
/// The path manager, with a child "1", "2" and so on for each point.
void BuildPlayerPath(Node& root, const PlayerPath& path);
