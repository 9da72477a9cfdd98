/*
 * Fills the property card from an item's table row and the helpers it shares with the cells, then
 * makes it visible.
 */
#include "hub/equipment/property_card.h"

#include <fmt/format.h>

#include "core/game_manager/game_manager.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "core/text/shown_names.h"
#include "hub/equipment/item_view.h"

namespace {

// Indexed by the number of a Kind, so the order must match and each kind needs an entry.
constexpr STR kStatistics[] = {STR::HP, STR::Damage, STR::CritDamage, STR::Clip, STR::COIN, STR::Defence};

}  // namespace

void PropertyCard::Show(equipment::Item item) {
    const EquipData& row = *Data::GetEquipData(item.id);
    EquipIcon->sprite = equipment::SpriteOf(item.id);
    PropTp->sprite = equipment::KindIconOf(item.id);
    EquipName->text = ParseEquipName(row.EquipName);
    EquipLv->text = fmt::format("Lv:{}", item.level);
    PropName->text = ParsePropName(static_cast<int>(equipment::KindOf(item.id)));
    // Add is already in percent for one level: 0.5 at level 10 reads "+5%".
    PropValue->text = fmt::format("+{:g}%", row.Add * static_cast<float>(item.level));
    EquipName->color = PropValue->color = GameMananger::IntJieGetColor(item.Tier());
    equipment::ShowStars(*StarGrid, item);
    // Last, so the card appears with the new item's values in place.
    GetNode().SetActive(true);
}

std::string PropertyCard::ParseEquipName(std::string_view name) {
    return text::ItemName(name, text::NameLength::Full);
}

std::string PropertyCard::ParsePropName(int kind) {
    return kind >= 0 && kind < equipment::kKindCount ? MyGame::GetStrLanguage(kStatistics[kind]) : "";
}
