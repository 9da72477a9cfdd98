#pragma once

#include "core/tables/class_enum.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls.h"

/// One button of the mode carousel.
struct GameButtonComponent {
    GameButtonComponent(Node& node, ClassEnum::GameType mode);

    Ref<Node> obj;
    Ref<Image> image;
    Ref<CanvasGroup> group;
    ClassEnum::GameType GameType;
};

/// The marker on the picked tile: a ring that pulses and a spot that blinks.
class SeleLevel : public Component {
public:
    /// Plays one round, which starts the next.
    void Open();

    Ref<Image> spot;
    Ref<Node> Rotate;

private:
    void OnEnable() override;
    void OnDisable() override { round_.Kill(); }

    Sequence round_;
};

namespace ClassEnum {

/// One of the eleven level tiles.
struct LevelComponet {
    /// Shows this tile's icon and hides the other's.
    void CutSeleIcon(const LevelComponet* other) const;

    int wave = 0;       ///< The level that it stands for.
    Ref<Image> online;  ///< The path from the tile before.
    Ref<Image> icon;    ///< A tick or a lock. It catches the tile's taps.
    Ref<Node> di;       ///< The number plate.
    Ref<Text> num;
    Ref<Node> badge;  ///< Of a gold or drone level.
    Ref<Image> Special;
    Ref<Node> select;  ///< Covers the icon of the newest level, with the four images below.
    Ref<Image> scale, bg, rotate, target;
    Ref<Node> seleLevel;  ///< The marker.
};

}  // namespace ClassEnum

/// The label of the damage that a level calls for.
class WaveRecommend : public Component {
public:
    static inline Ref<WaveRecommend> _instance;

    void Info(int id);

    Ref<Text> _ATKDes, _ATK;

private:
    void OnCreate() override { _instance = this; }
    void OnFirstFrame() override;
};
