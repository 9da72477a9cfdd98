/*
 * Finds the tutorial's current drag from the saved step and checks it against the player's items.
 */
#include "hub/equipment/lessons.h"

#include "core/save/player_info.h"

namespace equipment {

const Lesson* CurrentLesson(const PlayerInfo& player) {
    if (player.FirstOpenEquip || player.EquipPanelStep >= std::ssize(kLessons)) return nullptr;

    const Lesson& lesson = kLessons[player.EquipPanelStep];
    const Item dragged = ItemAt(player, lesson.from);
    const Item target = ItemAt(player, lesson.to);
    // Equipping needs an item and a free slot; other steps need a mergeable pair.
    const bool possible = lesson.to.equipped ? !dragged.Empty() && target.Empty() : CanMerge(dragged, target);
    return possible ? &lesson : nullptr;
}

}  // namespace equipment
