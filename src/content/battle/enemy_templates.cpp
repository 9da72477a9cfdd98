/*
 * Builds soldiers and their gear from models, adding the colliders, muzzle flashes and breakable
 * parts that a model does not carry. What can be shot gets its tag and layer in one place, so a
 * hit can be told as head, body or gear. The level's resource receives the builders as functions
 * and templates, and nodes arise only when those are run. In each builder the model comes first,
 * since the later steps look up its nodes by name.
 */
#include "content/battle/enemy_templates.h"

#include <fmt/format.h>

#include "battle/enemies/npc.h"
#include "battle/enemies/weapon.h"
#include "content/battle/enemy_layouts.h"
#include "content/effects/battle_effects.h"
#include "core/resources/resource.h"
#include "core/tables/constant.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_clip.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"

namespace {

// Colliders are a little bigger than what they stand for, since the player aims with a thumb.
constexpr float kHeadRadius = 0.2f;
/// Around the hips: from the soles to the shoulders.
constexpr Bounds kBody{{-0.36f, -0.95f, -0.2f}, {0.36f, 0.54f, 0.2f}};
constexpr Vec3 kShieldSize{0.68f, 1, 0.08f};
/// In the drone's units, which are two metres.
constexpr Vec3 kDroneSize{0.7f, 0.38f, 0.6f};
constexpr int kDroneRotors = 6;

// Measured from the soles, as the soldier's root is, while the body's box above is measured from
// the hips.
constexpr Bounds kSoldierExtent{{-0.3f, 0, -0.3f}, {0.3f, 1.8f, 0.3f}};

// Tag and layer go together: the layer makes the node a target for shots, the tag says what was
// hit.
template <typename Shape>
Shape& AddTarget(Node& node, const char* tag) {
    node.tag = tag;
    node.layer = kShootableLayer;
    return node.Add<Shape>();
}

SphereCollider& AddHead(Node& soldier) {
    // Hung on a bone, so the sphere follows the head through every clip.
    Node& head = soldier.At(Constant::HeadColliderPath).AddChild("Head");
    head.Add<ColliderBasic>();
    auto& sphere = AddTarget<SphereCollider>(head, Tag::Head);
    sphere.radius = kHeadRadius;
    return sphere;
}

/// It follows the hips, so that it neither hides the head of a crouching soldier nor stays behind in a jump.
BoxCollider& AddBody(Node& soldier) {
    // The node sits at the middle of the bounds, 0.205 below the hips, so the box itself needs no
    // offset.
    Node& body = soldier.At("Bip001").AddChild("Body", kBody.Centre());
    // The width is split between scale and box: the scale is 0.72 / kBodyColliderWidth and the box
    // is kBodyColliderWidth wide, so the product stays 0.72 whatever that constant is. Change one
    // only with the other.
    body.SetLocalScale({kBody.Size().x / kBodyColliderWidth, 1, 1});
    body.Add<ColliderBasic>();
    auto& box = AddTarget<BoxCollider>(body, Tag::Npc);
    box.size = {kBodyColliderWidth, kBody.Size().y, kBody.Size().z};
    return box;
}

Weapon& MakeBreakable(Node& gear, Vec3 size) {
    AddTarget<BoxCollider>(gear, Tag::Weapon).size = size;
    auto& weapon = gear.Add<Weapon>();
    // The explosion is a child of the gear, and so goes off where the gear is.
    weapon.explode = effects::AddGearExplosion(gear.AddChild("Explosion"));
    return weapon;
}

void BuildGrenade(Node& root) {
    AttachModel(root, "figures/grenade");
    effects::AddGrenadeSmoke(root.At("烟雾弹"));
}

void BuildShield(Node& root) {
    AttachModel(root, "figures/shield");
    MakeBreakable(root.At("Shield"), kShieldSize);
}

void BuildLauncher(Node& root) {
    AttachModel(root, "figures/launcher");
    // This flash needs a node of its own, while the soldier's and the drone's models bring one.
    effects::AddEnemyMuzzleFlash(root.At("BulletPos").AddChild("MuzzleFlashEffect"));
}

void BuildDrone(Node& root) {
    AttachModel(root, "figures/drone");
    Node& drone = root.At(kDroneName);
    // The skin is beside the bones in the model; here it has to vanish with them.
    root.At("Drone").SetParent(drone);
    effects::AddEnemyMuzzleFlash(drone.At("Mesh/MuzzleFlashEffect"));

    Weapon& weapon = MakeBreakable(drone, kDroneSize);
    // Set before the spinners, which are looked up through it.
    weapon.mesh = drone.At("Mesh");
    weapon.spinners.push_back(weapon.mesh->At("Light"));
    // The model numbers its rotors from 1: "Ro1" to "Ro6".
    for (int rotor = 1; rotor <= kDroneRotors; ++rotor) {
        weapon.spinners.push_back(weapon.mesh->At(fmt::format("Ro{}", rotor)));
    }
}

}  // namespace

void BuildSoldier(Node& root, std::string_view place) {
    root.tag = Tag::Npc;
    AttachModel(root, fmt::format("figures/soldier_{}", place));
    effects::AddEnemyMuzzleFlash(root.At("Bone001/AK47/BulletPos/MuzzleFlashEffect"));
    auto& soldier = root.Add<Npc>();
    // The bones must be there by now, because both colliders are attached to them.
    soldier.HeadBoxCollider = AddHead(root);
    soldier.BoxCollider = AddBody(root);
    root.Add<ClipPlayer>();
    root.Add<Visibility>().bounds = kSoldierExtent;
}

void FillEnemyResources(Resource& resource) {
    resource.buildWaves = BuildWaves;
    resource.buildPlayerPath = BuildPlayerPath;
    resource.shoulei = {"shoulei", BuildGrenade};
    resource.dunpai = {"dunpai", BuildShield};
    resource.huojian = {"huojian", BuildLauncher};
    resource.wurenji = {"wurenji", BuildDrone};
    resource.shadow = LoadSprite("world/shadow");
    resource.Npcshot = LoadSoundOrTell("guns/enemy_shot");
    resource._Gunmaterials = {{.name = "Walnut"},
                              {.name = "Olive", .tint = Color::Hex(0x9DC49A)},
                              {.name = "Charcoal", .tint = Color::Hex(0x8C98B8)}};
    // The list holds addresses, not copies, so the model has to outlive it.
    for (const Clip& clip : LoadModel("figures/soldier_clips").clips) resource.animationClips.push_back(&clip);
}
