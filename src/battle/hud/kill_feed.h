#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tables/class_enum.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// The kill feed: a row for each recent kill, the newest first.
class GridPanel : public Component {
public:
    void ShowKillMsg(std::string playerName, std::string enemyName, bool isHeadShot);
    /// The newest row shows this kind of gun.
    void ShowGun(GunProp kind);

    Template gridPrefabs;  ///< With a `GridCon`.
    Ref<Node> gridParent;
    std::array<const Sprite*, kEnumCount<GunProp>> gunSprites{};  ///< By kind of gun.
};

/// A row of the kill feed, which fades and goes by itself.
class GridCon : public Component {
public:
    void SetGrid(std::string playerName, std::string enemyName, bool isHeadShot);

    Ref<Text> playerText, EnemyText;
    Ref<Image> gunImage;
    Ref<Node> headShotImage;
    Ref<::CanvasGroup> CanvasGroup;
};

/// Deals the names of the enemy-name table so that none comes back before every other one has been used.
class NameDeck {
public:
    /// The next name; empty when the table has none.
    std::string Draw();

private:
    std::vector<int> left_;  ///< Rows not dealt since the deck was last filled.
    int last_ = -1;          ///< The row dealt last.
};
