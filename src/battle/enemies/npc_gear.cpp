/*
 * Fits an enemy with the gear of his role. `Npc::Open` calls `WeaponEquipRoot`, by which time
 * `weaponType` must have been drawn. Whatever the gear, `bulletPos` and `ShotEffects` end up at
 * the muzzle from which the firing code shoots.
 */
#include "battle/enemies/gear_mounts.h"
#include "battle/enemies/npc_basic.h"
#include "battle/enemies/weapon.h"
#include "core/resources/resource.h"
#include "platform/particles/particle_system.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace {

constexpr Vec3 kDroneHalfSize{0.6f, 0.3f, 0.6f};

Node& Mount(const Template& gear, Node& carrier, const GearMount& mount) {
    return carrier.Instantiate(
        gear, [&](Node& node) { node.SetLocalPose(mount.position, FromEuler(mount.angles), Vec3(mount.scale)); });
}

}  // namespace

void NpcBasic::WeaponEquipRoot() {
    DefaultAK47 = GetNode().At("Bone001/AK47");
    const std::vector<Material>& finishes = Resource::Get()._Gunmaterials;
    // Needs at least one finish in the list.
    DefaultAK47->Get<MeshRenderer>()->material = finishes[rng::Int(0, static_cast<int>(finishes.size()))];
    // The rifle's muzzle is the default. A shield bearer keeps it, while the launcher and the
    // drone put their own in its place below.
    bulletPos = DefaultAK47->At("BulletPos");
    ShotEffects = bulletPos->At<ParticleSystem>("MuzzleFlashEffect");

    switch (weaponType) {
    case ClassEnum::WeaponType::DunPai: return EquipShield();
    case ClassEnum::WeaponType::Huojian: return EquipLauncher();
    case ClassEnum::WeaponType::UAV: return EquipDrone();
    default: return;
    }
}

void NpcBasic::EquipShield() {
    weapon = Mount(Resource::Get().dunpai, *DefaultAK47->Parent(), kShieldMount);
}

void NpcBasic::EquipLauncher() {
    // Mounted beside the rifle and not under it, or hiding the rifle would hide the launcher too.
    weapon = Mount(Resource::Get().huojian, *DefaultAK47->Parent(), kLauncherMount);
    bulletPos = weapon->At("BulletPos");
    ShotEffects = bulletPos->At<ParticleSystem>("MuzzleFlashEffect");
    DefaultAK47->SetActive(false);
}

void NpcBasic::EquipDrone() {
    for (MeshRenderer* renderer : GetNode().GetAllInChildren<MeshRenderer>()) {
        // Just the soldier's body is hidden. His node has to stay active, for it carries the
        // drone.
        if (renderer->Skinned()) renderer->SetEnabled(false);
    }
    DefaultAK47->SetActive(false);
    DisableColliders();

    weapon = Mount(Resource::Get().wurenji, GetNode(), kDroneMount);
    Node& drone = weapon->At(kDroneName);
    // Must be set before the first frame of `Weapon`, which reads it to start the drone.
    drone.Get<::Weapon>()->IsFily = true;
    bulletPos = drone.At("Mesh/BulletPos");
    ShotEffects = drone.At<ParticleSystem>("Mesh/MuzzleFlashEffect");
    // The visible part is now the drone, so the bounds go up with it: from 2.2 to 2.8 in height.
    GetNode().At<Visibility>("").bounds = {kDroneMount.position - kDroneHalfSize,
                                           kDroneMount.position + kDroneHalfSize};
}
