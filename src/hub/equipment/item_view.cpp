/*
 * Fills an equipment cell from an item's id and level, with sprite, bonus and star helpers that
 * the property card partly shares.
 */
#include "hub/equipment/item_view.h"

#include <fmt/format.h>

#include "core/game_manager/game_manager.h"
#include "core/resources/resource_manager.h"
#include "core/tables/data.h"

void GridItem::SetInfo(equipment::Item item) {
    const Color tierColor = GameMananger::IntJieGetColor(item.Tier());
    Item->sprite = equipment::SpriteOf(item.id);
    Icon->sprite = equipment::KindIconOf(item.id);
    // The glow takes the tier's hue but keeps its own transparency.
    glow->color = tierColor.WithAlpha(glow->color.a);
    text_Level->text = std::to_string(item.level);
    text_Level->color = tierColor;
    text_Add->text = equipment::BonusText(equipment::Bonus(item.id, item.level));
    text_Add->color = tierColor;
    equipment::ShowStars(*Stars, item);
    Max->SetActive(item.Maxed());
}

namespace equipment {

const Sprite* SpriteOf(int id) {
    return ResourceMananger::GetEquipSprites(Data::GetEquipData(id)->EquipName);
}

const Sprite* KindIconOf(int id) {
    // The icon list must follow the order of Kind.
    return GameMananger::Get().IconSprites.at(static_cast<int>(KindOf(id)));
}

std::string BonusText(float bonus) {
    return fmt::format("+{:.2f}%", bonus * 100);
}

void ShowStars(Node& row, Item item) {
    // Tier 2 lights children 0 and 1 and turns off the rest, which an earlier item may have left
    // on.
    for (int star = 0; star < row.ChildCount(); ++star) row.Child(star).SetActive(star < item.Tier());
}

}  // namespace equipment
