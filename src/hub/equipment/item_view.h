#pragma once

#include <string>

#include "hub/equipment/item_rules.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// The parts that show one item of equipment.
class GridBasic : public Component {
public:
    virtual void SetInfo(equipment::Item item) = 0;

    Ref<Image> Item, Icon;  ///< Its picture, and its kind's.
    Ref<Text> text_Level, text_Add;
    Ref<Node> Stars, Max;
};

/// An item in a cell of the equipment screen.
class GridItem : public GridBasic {
public:
    void SetInfo(equipment::Item item) override;

    /// Half transparent, while it is dragged.
    void SetTou() { group->alpha = 0.5f; }
    /// Unseen, while the two halves of a merge fly together.
    void Conceal() { group->alpha = 0; }
    void RecoverColor() { group->alpha = 1; }

    Ref<CanvasGroup> group;
    Ref<Image> glow;  ///< In the colour of its tier.
};

namespace equipment {

const Sprite* SpriteOf(int id);
const Sprite* KindIconOf(int id);
/// "+12.50%" for 0.125.
std::string BonusText(float bonus);
/// Shows as many of the row's children as the item has tiers.
void ShowStars(Node& row, Item item);

}  // namespace equipment
