#pragma once

#include <array>

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

class ParticleSystem;

/// Shows the gold that gathers while the game runs, pays it, and raises its rate for a video.
class UIOffLinePanel : public UiBasic {
public:
    static constexpr int kTopLevel = 100;

    void Info() override;
    void AddEeve() override;
    void RemoveEeve() override;

    void Get();
    void Double();
    void LevelUp();
    void ClosePanel();

    Ref<Button> btn_Get, btn_Double, btn_Close, btn_LevelUp;
    Ref<Text> text_Money, text_DoubleMoney;
    Ref<Text> text_Money1, text_Money2;  ///< The rate now, and at the next level.
    Ref<Text> text_Level;
    Ref<Image> Image_Box;
    std::array<const Sprite*, 5> sprite_Box{};  ///< The levels take these in turn.
    Ref<ParticleSystem> celebration;

private:
    void OnFirstFrame() override { Info(); }
    void OnFrame() override;

    /// The ad adapter has paid the doubled award by then.
    void OffLineAddCallBack() { Close(); }
    void LevelUpCallBack();
    void ShowLevel();
    /// The award as the panel shows it.
    static int Shown();
};
