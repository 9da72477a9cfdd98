#pragma once

#include <string_view>

#include "core/audio/sound_ids.h"
#include "core/tables/class_enum.h"
#include "platform/scene/node.h"

class Resource;
struct SoundClip;
struct Sprite;

/// Finds what the scenes' `Resource` components have listed. What is missing is logged, and comes back as null or as
/// an empty template.
namespace ResourceMananger {

/// Panels, gun icons and sounds replace those known so far. Of the rest, the first ever seen under a name stays.
void Register(const Resource& resource);

Template GetUIObj(ClassEnum::UIType kind);
const Sprite* GetWeaponIconSprite(GunType type);
/// By `GunData::HeroesName`.
Template GetWeaponPrefab(std::string_view name);
Template GetShowWeaponObjs(std::string_view name);
/// By `SceneData::SceneName`.
const Sprite* GetSceneSprites(std::string_view name);
const Sprite* GetParShopSprites(int id);
/// By `EquipData::EquipName`.
const Sprite* GetEquipSprites(std::string_view name);
const SoundClip* GetAudioClip(DBMusic id);

}  // namespace ResourceMananger
