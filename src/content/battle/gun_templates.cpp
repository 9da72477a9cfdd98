/*
 * Makes two templates for each gun type: one for the player's hands and a bare model for display.
 * The gun in hand gets an animator whose states are the model's clips and whose transitions are
 * fired by triggers. Actions may start from any state, whereas poses are reached only from states
 * that list them. Whether a gun loads shell by shell is read from its clips, and decides how its
 * reload begins and ends.
 */
#include "content/battle/gun_templates.h"

#include "battle/player/gun_animation.h"
#include "content/effects/battle_effects.h"
#include "core/audio/audio_event.h"
#include "core/resources/resource.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/lights.h"
#include "platform/render/mesh_renderer.h"

namespace {

constexpr float kShotBlend = 0.015f;
constexpr float kPoseBlend = 0.2f;
constexpr float kMuzzleLightIntensity = 3;

/// What the player does cuts into whatever is playing, and starts its clip afresh.
void AddActions(Animator& animator, bool loadsShells) {
    // No state to start from is given, so the trigger works during any clip.
    animator.AddTransition({.to = gun_state::kPutAway, .trigger = gun_trigger::kPutAway});
    animator.AddTransition({.to = gun_state::kRaise, .trigger = gun_trigger::kRaise, .blendSeconds = 0});
    // Such a gun has a clip for opening and one for closing the reload, around the one that loads.
    if (loadsShells) {
        animator.AddTransition({.to = gun_state::kReloadStart, .trigger = gun_trigger::kReloadStart});
        animator.AddTransition({.to = gun_state::kReloadEnd, .trigger = gun_trigger::kReloadEnd});
    }
    animator.AddTransition({.to = gun_state::kReload, .trigger = gun_trigger::kReload});
    animator.AddTransition({.to = gun_state::kShot, .trigger = gun_trigger::kShot, .blendSeconds = kShotBlend});
}

/// A pose replaces a pose at once, but waits for the end of an action.
void AddPoses(Animator& animator, bool loadsShells) {
    // An exit time of 0 lets the change begin at once, 1 only when the clip has played to its end.
    const auto leadToPoses = [&](const char* from, float exitTime) {
        animator.AddTransition({from, gun_state::kRun, gun_trigger::kRun, exitTime, kPoseBlend, false});
        animator.AddTransition({from, gun_state::kIdle, gun_trigger::kIdle, exitTime, kPoseBlend, false});
    };
    leadToPoses(gun_state::kIdle, 0);
    leadToPoses(gun_state::kRun, 0);
    // With shells, the reload clip itself leads to no pose, or a raised idle trigger would end the
    // loading between two shells; the way out is the closing clip. Putting away leads to none
    // either, so the gun stays down until it is raised.
    for (const char* action :
         {gun_state::kShot, gun_state::kRaise, loadsShells ? gun_state::kReloadEnd : gun_state::kReload}) {
        leadToPoses(action, 1);
    }
}

void AddAnimator(Node& gun, const Model& model) {
    Animator& animator = gun.Add<Animator>();
    // Idle goes in first, wherever the model lists it, and the loop skips it so that it is not
    // added twice. Every gun model must have this clip.
    animator.AddState(gun_state::kIdle, *model.FindClip(gun_state::kIdle));
    for (const Clip& clip : model.clips) {
        if (clip.name != gun_state::kIdle) animator.AddState(clip.name, clip);
    }
    // The clip's presence is the only mark of a shell loader; no table is asked.
    const bool loadsShells = model.FindClip(gun_state::kReloadStart) != nullptr;
    AddActions(animator, loadsShells);
    AddPoses(animator, loadsShells);
}

void BuildGunInHand(Node& root, const std::string& name) {
    AddAnimator(root, AttachModel(root, "guns/" + name));
    root.Add<AudioSource>();
    root.Add<AudioEvent>();
    effects::AddMuzzleFlash(*root.FindDeep("MuzzleFlashEffect"));
    PointLight& light = root.FindDeep("Light")->Add<PointLight>();
    light.intensity = kMuzzleLightIntensity;
    // Dark until something enables it.
    light.SetEnabled(false);
}

}  // namespace

void FillGunResources(Resource& resource) {
    for (const GunType gun : EnumValues<GunType>()) {
        const std::string name(EnumName(gun));
        // Both lists follow the order of the enum, so the same index means the same gun in each.
        // The name is copied into the builder, which outlives the loop.
        resource.WeaponPrefab.emplace_back(name, [name](Node& root) { BuildGunInHand(root, name); });
        resource.ShowWeaponObjs.emplace_back(name, [name](Node& root) { AttachModel(root, "display/" + name); });
    }
}
