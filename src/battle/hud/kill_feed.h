#pragma once

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

/// The kill feed: a row for each recent kill, the newest first.
class GridPanel : public Component {
public:
    void ShowKillMsg(std::string playerName, std::string enemyName, bool isHeadShot);

    Template gridPrefabs;  ///< With a `GridCon`.
    Ref<Node> gridParent;
};

/// A row of the kill feed, which fades and goes by itself.
class GridCon : public Component {
public:
    void SetGrid(std::string playerName, std::string enemyName, bool isHeadShot);

    Ref<Text> playerText, EnemyText;
    Ref<Node> headShotImage;
    Ref<::CanvasGroup> CanvasGroup;
};
