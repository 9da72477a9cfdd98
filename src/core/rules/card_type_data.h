#pragma once

#include "core/tables/class_enum.h"

/// One reward, as a card shows it and the game manager grants it.
struct CardTypeData {
    ClassEnum::AwaredType awaredType{};
    int count = 0;  ///< A gun's fragments, an item's level, or the amount of diamonds or gold.
    int id = 0;     ///< Of the gun or the item.
};
