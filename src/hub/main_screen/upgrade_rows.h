#pragma once

#include "core/panels/price_tag.h"
#include "platform/ui/controls.h"

class ParticleSystem;

namespace ClassEnum {

/// The row of one talent.
struct TalentItem {
    Ref<Text> text_Level;  ///< Starts as the talent's name, to which its bonus is added after a colon.
    Ref<PriceTag> text_Money;
    Ref<Button> btn_LevelUp;
};

}  // namespace ClassEnum

/// Something whose levels are bought one by one with gold.
struct UpgradeRow {
    Ref<Button> button;
    Ref<PriceTag> price;
    Ref<Text> value;
    Ref<Image> bar;
    Ref<Text> level;              ///< Armour only.
    Ref<ParticleSystem> sparkle;  ///< Armour only.
};
