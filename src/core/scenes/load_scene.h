#pragma once

#include <string>
#include <string_view>

#include "core/text/text_keys.h"
#include "platform/error.h"
#include "platform/scene/component.h"

class Image;
class Slider;
class Text;

/// The loading screen of a level: its picture, a tip, and a bar that fills while the battle scene loads.
class LoadScene : public Component {
public:
    static constexpr int kTipCount = 12;
    /// `index` counts from 0.
    static STR Tip(int index) { return static_cast<STR>(static_cast<int>(STR::Hita) + index); }

    /// Starts a new level's tallies and changes to the scene.
    static void CutScene(std::string_view Scenename);
    /// Changes to the scene and keeps them.
    static void NotClearDataCutScene(std::string_view SceneName);
    /// For a scene that a missing or damaged file keeps from being made: says which file on standard error, and
    /// takes the player back to the hub with a tip. At start, or when the hub itself fails, there is nothing to go
    /// back to, and the error is passed on.
    static void GiveUpScene(std::string_view scene, const FatalError& error);

    /// Loads the scene in the background, and lets it start once the bar has counted to 100.
    Routine AsyLoadScene(std::string sceneName);

    Ref<Slider> PercentSlider;
    Ref<Text> text_Percent;
    Ref<Image> image_Scene;
    Ref<Image> icon;
    Ref<Text> _describleText;

protected:
    static void SizeLogo(Image& logo);

private:
    void OnFirstFrame() override;
    void ShowProgress(float share);
};

/// The loading screen of the boot scene, which leads to the hub.
class Scene : public LoadScene {
public:
    /// Goes to the hub without waiting.
    void Click();

    Ref<Image> newicon;

private:
    void OnFirstFrame() override;
};
