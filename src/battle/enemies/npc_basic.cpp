/*
 * Sets up what all enemies share, and takes them out of the fight again. `m_Start` gives an enemy
 * its default role, components and hit points and leaves its node inactive; the shadow comes
 * later, through `AddShadow`, and has to exist before `ScaleShadow` or `LeaveFight` touches it.
 * `LeaveFight` is the common end of a dead soldier and a destroyed drone, and takes the enemy off
 * the lists of its wave and of the wave manager.
 */
#include "battle/enemies/npc_basic.h"

#include "battle/enemies/enemy_rules.h"
#include "battle/waves/wave.h"
#include "battle/waves/wave_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/resources/resource.h"
#include "core/save/save_manager.h"
#include "core/scenes/start_load.h"
#include "core/tables/constant.h"
#include "core/tables/data.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr float kFiringRate = 0.5f;
/// Out to here a shot is heard at full volume.
constexpr float kShotCarry = 8;

constexpr Vec3 kShadowPlace{0, 0.04f, 0};
constexpr Vec2 kShadowSize{1.3f};
constexpr float kShadowUnderHighDrone = 0.5f;
constexpr float kShadowUnderLowDrone = 0.35f;

AudioSource& AddShotSound(Node& enemy) {
    auto& source = enemy.Add<AudioSource>();
    source.clip = Resource::Get().Npcshot;
    source.spatialBlend = 1;
    source.minDistance = kShotCarry;
    return source;
}

void ReportVisibility(Node& enemy, bool visible) {
    WaveMnanger* waves = WaveMnanger::_instance;
    // With no wave manager there is no list to keep, and the change is dropped.
    if (!waves) return;
    if (visible) {
        waves->AddTrgetObjviewtargetList(enemy);
    } else {
        waves->RemoveViewList(enemy);
    }
}

}  // namespace

void NpcBasic::m_Start() {
    Node& node = GetNode();
    const Resource& resource = Resource::Get();
    weaponType = ClassEnum::WeaponType::One;
    BulletType = ClassEnum::BulletType::Bullet;
    m_Wave = node.GetInParents<Wave>();
    AudioSource = AddShotSound(node);
    BoxCollider->size.x = kBodyColliderWidth;
    node.At<Visibility>("").onChanged = [&node](bool visible) { ReportVisibility(node, visible); };

    // Made inactive, since the grenade shows just for the throw that `Npc::Attack` starts.
    shoulei = node.At(Constant::LeftPath).Instantiate(resource.shoulei, [](Node& made) { made.SetActive(false); });
    animation = node.At<ClipPlayer>("");
    for (const Clip* clip : resource.animationClips) animation->AddClip(*clip);

    const GameMananger& game = GameMananger::Get();
    // The level being played must have a row. It is the fallback of `LevelRowOrOwn`, so it has to
    // be set before the hit points are read below.
    SceneData = Data::GetSceneData(game.GetSceneIndex());
    nPCData = {.damage = SceneData->Attack * game.InitDiff, .firingrate = kFiringRate};
    hp = m_hp = LevelRowOrOwn(enemy_rules::HitPointLevel(game.GetSceneIndex(), SavedPlayer().wave)).Hp;
    isDie = false;
    node.SetActive(false);
}

const SceneData& NpcBasic::LevelRowOrOwn(int level) const {
    const ::SceneData* row = Data::GetSceneData(level);
    return row ? *row : *SceneData;
}

void NpcBasic::AddShadow() {
    shadow_ = GetNode().AddChild("Shadow", kShadowPlace);
    shadow_->SetLocalAngles({90, 0, 0});
    auto& renderer = shadow_->Add<SpriteRenderer>();
    renderer.sprite = Resource::Get().shadow;
    renderer.size = kShadowSize;
}

void NpcBasic::ScaleShadow(bool IsScale, float time) {
    tween::Scale(*shadow_, IsScale ? kShadowUnderHighDrone : kShadowUnderLowDrone, time);
}

void NpcBasic::Weapon(float damage) {
    // Losing a shield or a launcher leaves the soldier in the fight.
    if (damage <= 0 && weaponType == ClassEnum::WeaponType::UAV) LeaveFight();
}

void NpcBasic::LeaveFight() {
    IsAttack = false;
    // Set before `Stop`, which plays the idle clip when it cuts short the move of an enemy that is
    // still alive.
    isDie = true;
    shadow_->SetActive(false);
    Stop();
    GetNode().At<Visibility>("").SetEnabled(false);
    m_Wave->RemoveBasic(*this);
    WaveMnanger::_instance->RemoveTrgetObj(GetNode());
}

void NpcBasic::DisableColliders() {
    BoxCollider->SetEnabled(false);
    HeadBoxCollider->SetEnabled(false);
}

Node& NpcBasic::LevelRoot() const {
    return GetNode().GetInParents<StartLoad>()->GetNode();
}
