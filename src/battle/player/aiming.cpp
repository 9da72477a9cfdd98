/*
 * Each physics step, `Aim` casts a ray through the crosshair, sets the turn speed and then hands
 * the touches to one of two schemes. In the drag scheme one finger turns the view and works the
 * trigger; in the manual scheme two fingers share these roles. Both turn the view through `Turn`,
 * which moves a trailing point after the finger.
 */
#include <algorithm>

#include "battle/enemies/npc_basic.h"
#include "battle/hud/hud.h"
#include "battle/player/aim_rules.h"
#include "battle/player/gun_controller.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/save/save_manager.h"
#include "platform/log.h"
#include "platform/ui/pointer.h"

namespace {

constexpr float kAimRange = 100000;
constexpr float kSlowdownOnTarget = 0.5f;
/// The share of its way to the finger that the trailing point covers in one step.
constexpr float kTrailing = 0.45f;
constexpr std::size_t kFingersThatCount = 2;

/// Nothing once the finger has lifted, even if that happened while the gun took no input.
const Touch* HeldTouch(int id) {
    const auto touches = input::Touches();
    const auto touch = std::ranges::find(touches, id, &Touch::id);
    return touch == touches.end() || touch->Lifted() ? nullptr : &*touch;
}

}  // namespace

void PlayerCon::SetLimit() {
    limit = currlimit = aim_rules::SpeedFor(SavedPlayer().Sensitivity);
}

bool PlayerCon::CastAimRay() {
    hit = physics::Raycast(camera->ScreenPointToRay(kScreenCentre), kAimRange, 1u << kShootableLayer);
    return static_cast<bool>(hit);
}

void PlayerCon::Aim() {
    const bool onTarget = CastAimRay();
    // Worked out afresh from `currlimit`, so the slowdown does not add up over the steps: 4
    // becomes 2 on a target and 4 again off it.
    limit = onTarget ? currlimit * kSlowdownOnTarget : currlimit;
    UICon::instance->OpenHitNpcSinght(onTarget);

    const GameMananger& game = GameMananger::Get();
    // The ray and the crosshair are handled before this check, so they stay current while touches
    // are ignored.
    if (!game.SetPlayerCamearRo() || game.IsSetting || isDead) return;
    if (game.GetIsManual()) {
        FollowTwoFingers();
    } else {
        FollowDrag();
    }
}

void PlayerCon::FollowDrag() {
    if (input::Touches().empty()) return;
    const Touch& touch = input::Touches().front();
    if (touch.Lifted()) {
        if (pointers::HitTest(touch.position)) return;
        ReleaseTrigger();
        EndTurning();
        return;
    }

    // A different finger must restart the trailing point, or the view would swing by the distance
    // between the two fingers.
    if (touch.phase == TouchPhase::Began || touch.id != _RotateTouch) BeginTurning(touch);
    Turn(touch);
    // The view has already turned, so the player can look around during a reload.
    if (IsReloading()) return;
    if (Holds(GunProp::sniper)) {
        SniperShot(true);
    } else {
        RayCon();
    }
}

// Known fingers are followed before new ones are taken. The other way round, a finger taken in
// this step would still be in its `Began` phase and lose its role at once.
void PlayerCon::FollowTwoFingers() {
    if (_RotateTouch) FollowTurningFinger();
    if (_ShootTouch) FollowShootingFinger();
    for (const Touch& touch : input::Touches() | std::views::take(kFingersThatCount)) {
        if (touch.phase == TouchPhase::Began) TakeFinger(touch);
    }
}

// A role that is already held is not passed on, so a second finger in the same area is ignored.
void PlayerCon::TakeFinger(const Touch& touch) {
    const bool inShootArea = Canvas::ScreenToLocal(UICon::instance->GetShootRect(), touch.position).y > 0;
    if (inShootArea && !_ShootTouch) {
        logging::Info("操作射击");
        _ShootTouch = touch.id;
        EventManager::Broadcast(UIButtonEvent::ShootInHard, true);
    } else if (!inShootArea && !_RotateTouch) {
        logging::Info("操作旋转");
        BeginTurning(touch);
    }
}

void PlayerCon::FollowTurningFinger() {
    const Touch* touch = HeldTouch(*_RotateTouch);
    // A finger gets its role in its `Began` phase, so seeing that phase here counts as a new touch
    // under the same id. The old role ends, and `TakeFinger` may give out a new one in this same
    // step.
    if (!touch || touch->phase == TouchPhase::Began) return EndTurning();
    Turn(*touch);
    // In the manual scheme `RayCon` does not fire; it refreshes `hit` and shows the target's hit
    // points.
    if (!Holds(GunProp::sniper)) RayCon();
}

void PlayerCon::FollowShootingFinger() {
    const Touch* touch = HeldTouch(*_ShootTouch);
    if (!touch || touch->phase == TouchPhase::Began) {
        _ShootTouch.reset();
        EventManager::Broadcast(UIButtonEvent::ShootInHard, false);
        ReleaseTrigger();
        return;
    }
    // Lifting is dealt with above, so a finger that lifts during a reload still gives up its role.
    if (IsReloading()) return;
    if (Holds(GunProp::sniper)) {
        SniperShot(true);
    } else {
        // Unlike `RayCon`, this needs no target under the crosshair.
        ToAttack();
    }
}

void PlayerCon::ReleaseTrigger() {
    if (Holds(GunProp::sniper)) {
        SniperShot(false);
    } else {
        RecoverInitialState();
    }
}

void PlayerCon::BeginTurning(const Touch& touch) {
    _RotateTouch = touch.id;
    StartPos = touch.position;
}

void PlayerCon::Turn(const Touch& touch) {
    SetRotate(StartPos, touch.position);
    // `DoFire` fires only while this is set, so in the drag scheme it must be set before `RayCon`
    // is called.
    isTouchDown = true;
    EventManager::Send("touchDown");
}

void PlayerCon::EndTurning() {
    _RotateTouch.reset();
    isTouchDown = false;
    EventManager::Send("TouchUp");
}

// The turn uses the lead from before the trailing point moved. With the finger still, the lead
// shrinks to 55% a step, from 100 to 55 to 30.25, so the view eases to a stop.
void PlayerCon::SetRotate(Vec2 start, Vec2 last) {
    StartPos = Lerp(start, last, kTrailing);
    TurnView(aim_rules::TurnFor(last - start, limit, camera->GetNode().LocalAngles()));
}

// The turn is added to each node's own angles. Copying the camera's angles would pass its roll and
// shake on to the gun.
void PlayerCon::TurnView(Vec2 pitchAndYaw) {
    for (Node* node : {&camera->GetNode(), RotateTrans.Get()}) {
        node->SetLocalAngles(node->LocalAngles() + Vec3(pitchAndYaw, 0));
    }
}
