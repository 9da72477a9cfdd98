#pragma once

#include <string>
#include <string_view>

#include "hub/equipment/item_rules.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// Tells all about the item that a finger rests on.
class PropertyCard : public Component {
public:
    void Show(equipment::Item item);

    /// An item's `EquipName` as the player reads it.
    static std::string ParseEquipName(std::string_view name);
    /// The statistic that items of a kind raise; empty for a number that is no kind.
    static std::string ParsePropName(int kind);

    Ref<Image> EquipIcon, PropTp;
    Ref<Text> EquipName, EquipLv, PropName, PropValue;
    Ref<Node> StarGrid;
};
