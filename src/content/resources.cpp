/*
 * Creates a scene's Resource and fills its lists of sounds and sprites, then lets the effects,
 * battle, hub and reward areas add their own. The sounds are stored with their ids, whereas the
 * sprite lists hold bare entries, so there the order of insertion is what tells one from another.
 */
#include "content/resources.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/battle/battle_scenes.h"
#include "content/effects/shot_effects.h"
#include "core/resources/resource.h"
#include "core/rules/equipment.h"
#include "platform/audio/sound_clip.h"
#include "platform/render/sprite.h"

namespace {

// The order sets the layout of EquipSprites, and each name is also the start of a sprite's file
// name. Reordering the kinds would shift the entries.
constexpr std::string_view kItemKinds[] = {"Hp", "Power", "Crit", "Clip", "Gold", "Dodge"};
/// Nothing plays these, so they have no clip.
constexpr DBMusic kNeverPlayed[] = {DBMusic::ZKBg, DBMusic::ZKUiCon, DBMusic::Win,
                                    DBMusic::Blue, DBMusic::Green,   DBMusic::Yellow};

void FillSounds(Resource& resource) {
    for (const DBMusic id : EnumValues<DBMusic>()) {
        if (std::ranges::find(kNeverPlayed, id) != std::end(kNeverPlayed)) continue;
        // A sound without a clip is left out. That shifts nothing, because each entry carries its
        // id.
        if (const SoundClip* clip = LoadSoundOrTell(EnumName(id))) resource.AudioDic.push_back({id, clip});
    }
}

void FillPictures(Resource& resource) {
    for (const GunType gun : EnumValues<GunType>()) {
        // One entry is added per gun whatever the search returns, so positions keep to the order
        // of EnumValues.
        resource.WeaponSprites.push_back(FindSprite(fmt::format("guns/{}", EnumName(gun))));
    }
    for (const std::string_view place : kPlaces) {
        resource.SceneSprites.push_back(FindSprite(fmt::format("places/{}", place)));
    }
    for (const std::string_view kind : kItemKinds) {
        for (int tier = 1; tier <= equipment::kTierCount; ++tier) {
            // Tiers run inside kinds, so an entry sits at kind * kTierCount + tier - 1. With a
            // tier count of 6, "Power3" would be at 1 * 6 + 2 = 8.
            resource.EquipSprites.push_back(LoadSprite(fmt::format("items/{}{}", kind, tier)));
        }
    }
}

}  // namespace

Resource& AddResource(Node& scene) {
    const Template holder{"Resource", [](Node& node) {
                              Resource& resource = node.Add<Resource>();
                              FillSounds(resource);
                              FillPictures(resource);
                              effects::FillResources(resource);
                              FillBattleResources(resource);
                              FillHubResources(resource);
                              FillRewardResources(resource);
                          }};
    return *scene.Instantiate(holder).Get<Resource>();
}
