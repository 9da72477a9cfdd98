/*
 * Fills `resource` with what a battle needs: the templates from each list, then one sprite per
 * perk.
 */
#include "content/resources.h"

#include <fmt/format.h>

#include "content/battle/enemy_templates.h"
#include "content/battle/gun_templates.h"
#include "content/battle/hud.h"
#include "content/battle/player_templates.h"
#include "core/resources/resource.h"
#include "platform/render/sprite.h"

void FillBattleResources(Resource& resource) {
    FillPlayerResources(resource);
    FillGunResources(resource);
    FillEnemyResources(resource);
    FillHudResources(resource);
    // Sprites are looked up by the enumerator's name, so a new perk needs a picture of that name.
    // Entries are appended, so a second call would double them.
    for (const SkillType perk : EnumValues<SkillType>()) {
        resource.skillSprites.push_back({LoadSprite(fmt::format("perks/{}", EnumName(perk))), perk});
    }
}
