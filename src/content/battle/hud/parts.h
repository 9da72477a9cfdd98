#pragma once

class Node;
class UICon;

// The layers of the HUD, from the back. Each adds its widgets to `root` and hands them to `hud`.

/// The scope, and the flashes that fill the screen.
void AddOverlays(Node& root, UICon& hud);
/// All that follows an enemy, and the crosshair.
void AddAimingMarks(Node& root, UICon& hud);
void AddShootArea(Node& root, UICon& hud);
/// The kill feed and the medals.
void AddKillNews(Node& root, UICon& hud);
/// The objective, the gold counter and the banner of special levels.
void AddLevelNotices(Node& root, UICon& hud);
/// The counters and buttons along the top and the bottom.
void AddReadouts(Node& root, UICon& hud);
void AddHeroReadouts(Node& root, UICon& hud);
void AddDeathFade(Node& root, UICon& hud);
void AddHeroDialogs(Node& root, UICon& hud);
