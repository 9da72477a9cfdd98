/*
 * Holds one scene's templates, sprites and sounds and answers look-ups in them. On creation the
 * component makes itself the current one and passes its lists to the registry, which copies the
 * entries at that moment. A panel added later is therefore not found by `GetUIObj` until another
 * `Register`. The getters here search their lists from the front, so the first of two equal keys
 * wins.
 */
#include "core/resources/resource.h"

#include <algorithm>

#include "core/levels/level_bundles.h"
#include "core/resources/resource_manager.h"
#include "core/resources/resources_pool.h"
#include "core/save/save_manager.h"
#include "platform/log.h"

void Resource::OnCreate() {
    resource = this;
    SaveManangr::Get();
    ResourceMananger::Register(*this);
}

void Resource::OnFirstFrame() {
    LoadPlayerWaveAb::Get().Info();
}

void Resource::OnDestroy() {
    // Shots fired after the level ended would otherwise fly on in the next scene.
    if (ResourcesPool* pool = ResourcesPool::_instance) pool->SetBulletParent();
}

// Names the template with `EnumName`, the same text by which `GetUIObj` later looks the panel up.
void Resource::AddPanel(ClassEnum::UIType kind, std::function<void(Node&)> build) {
    UIPanelObjs.emplace_back(std::string(EnumName(kind)), std::move(build));
}

const Sprite* Resource::GetSkillSprite(SkillType type) const {
    const auto found = std::ranges::find(skillSprites, type, &SkillSprite::SkillType);
    return found == skillSprites.end() ? nullptr : found->skillsprite;
}

Template Resource::GetShotEffects(int ID) const {
    // The leading `::` picks the struct, which the member list of the same name hides.
    const auto found = std::ranges::find(ShotEffects, ID, &::ShotEffects::id);
    // An entry whose effect is empty is treated like one that is not listed.
    if (found != ShotEffects.end() && found->effect) return found->effect;
    logging::Info("未包含此特效====》 {}", ID);
    return {};
}

const Sprite* Resource::GetstateSprite(std::string_view ID) const {
    const auto found = std::ranges::find(RankSprites, ID, &StateSprite::name);
    if (found != RankSprites.end() && found->sprite) return found->sprite;
    logging::Info("未包含此特效====》 {}", ID);
    return nullptr;
}
