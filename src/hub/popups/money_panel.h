#pragma once

#include <vector>

#include "core/panels/ui_basic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// Shows a gain of gold, diamonds or cash: the amount, and icons that burst out and fly to their counter. What it shows
/// is in the game manager. It closes by itself, and after a won level it may then bring on a box.
class UIMoneyPanel : public UiBasic {
public:
    /// How one currency is shown.
    struct Flock {
        Template icon;
        Vec3 counter{0};
        std::vector<Ref<Image>> icons;  ///< Made when first needed.
    };

    /// How long the icons hover once they have burst out, and how long each then flies to its counter.
    static constexpr float kHoverSeconds = 0.3f, kFlightSeconds = 0.5f;
    /// From the opening until the first icon reaches its counter.
    static constexpr float kFirstArrivalSeconds = kHoverSeconds + kFlightSeconds;

    void Active() override;
    /// Bursts out of that point of the world, the place that paid the gain, rather than the middle of the screen. For
    /// just this showing.
    void BurstFrom(Vec3 worldPoint);
    /// Shows the equipment that came with the gain, and flies it to its tab.
    Routine AddEquip();

    Ref<Image> Bg;
    Ref<Text> text_money;
    Flock Gold, Diamond, Cash;
    Vec3 OriginalPos{0};
    Vec3 amountPos{0};  ///< Where the amount stands, unless the gain bursts from somewhere else.

    Ref<Node> EquipPool;  ///< Three frames, each with "LightBg" and "Equip".
    Vec3 EquipPos{0}, EquipEndPos{0};

private:
    void ChooseFlock();
    void Burst(Vec3 origin);
    Routine FlyToCounter();
    void ShowEquipFrame(int index, int count);
    void FlyEquipFrame(Node& frame);

    Flock* flock_ = &Gold;
};
