/*
 * Keeps name-to-asset maps that outlast any one scene's `Resource`. `Register` fills them from the
 * lists of a newly created component, and the getters turn an enum value, a number or a name into
 * the text key and share one search. Three of the maps are emptied at each registration and the
 * others only grow, so a look-up in those can return what an earlier scene listed.
 */
#include "core/resources/resource_manager.h"

#include <map>

#include "core/resources/resource.h"
#include "platform/log.h"
#include "platform/render/sprite.h"

namespace ResourceMananger {
namespace {

// `std::less<>` lets the maps be searched with a `string_view`, without building a `std::string`
// for each look-up.
template <typename T>
using ByName = std::map<std::string, T, std::less<>>;

ByName<Template> UIPrefabDic, WeaponPrefabDic, ShowWeaponObjsDic;
ByName<const Sprite*> WeaponIconDic, SceneSpritesDic, ParShopSpritesDic, EquipSpritesDic;
ByName<const SoundClip*> keyValuePairs;

// `try_emplace` leaves an existing entry alone, so among equal names the first listed wins, within
// one list and across scenes in the maps that are not cleared.
void AddAll(ByName<Template>& known, const std::vector<Template>& templates) {
    for (const Template& entry : templates) known.try_emplace(entry.Name(), entry);
}

void AddAll(ByName<const Sprite*>& known, const std::vector<const Sprite*>& sprites) {
    for (const Sprite* sprite : sprites) {
        // Null entries are skipped because the key is read from the sprite itself.
        if (sprite) known.try_emplace(sprite->name, sprite);
    }
}

template <typename T>
T Find(const ByName<T>& known, std::string_view name, fmt::format_string<std::string_view&> complaint) {
    const auto found = known.find(name);
    // A key can be present with nothing behind it, as a sound listed without its clip is. That is
    // logged and answered like an unknown name.
    if (found != known.end() && found->second) return found->second;
    logging::Info(complaint, name);
    return {};
}

}  // namespace

void Register(const Resource& resource) {
    // These must be emptied before the lists are added, or the previous scene's entries would win
    // under equal names.
    UIPrefabDic.clear();
    WeaponIconDic.clear();
    keyValuePairs.clear();

    AddAll(UIPrefabDic, resource.UIPanelObjs);
    AddAll(WeaponIconDic, resource.WeaponSprites);
    AddAll(WeaponPrefabDic, resource.WeaponPrefab);
    AddAll(ShowWeaponObjsDic, resource.ShowWeaponObjs);
    AddAll(SceneSpritesDic, resource.SceneSprites);
    AddAll(ParShopSpritesDic, resource.ParShopSprites);
    AddAll(EquipSpritesDic, resource.EquipSprites);
    for (const AudioObJ& sound : resource.AudioDic) keyValuePairs.emplace(EnumName(sound.ID), sound.audioClip);
}

Template GetUIObj(ClassEnum::UIType kind) {
    return Find(UIPrefabDic, EnumName(kind), "未包含此ui对象");
}

const Sprite* GetWeaponIconSprite(GunType type) {
    return Find(WeaponIconDic, EnumName(type), "未包含此sprite => {}");
}

Template GetWeaponPrefab(std::string_view name) {
    return Find(WeaponPrefabDic, name, "未包含此gameobject => {}");
}

Template GetShowWeaponObjs(std::string_view name) {
    return Find(ShowWeaponObjsDic, name, "未包含此gameobject => {}");
}

const Sprite* GetSceneSprites(std::string_view name) {
    return Find(SceneSpritesDic, name, "未包含此Sprite => {}");
}

const Sprite* GetParShopSprites(int id) {
    // The sprites are keyed by text, so effect 12 is looked up as "12".
    return Find(ParShopSpritesDic, std::to_string(id), "未包含此sprite => {}");
}

const Sprite* GetEquipSprites(std::string_view name) {
    return Find(EquipSpritesDic, name, "未包含此sprite => {}");
}

const SoundClip* GetAudioClip(DBMusic id) {
    return Find(keyValuePairs, EnumName(id), "没有  {}");
}

}  // namespace ResourceMananger
