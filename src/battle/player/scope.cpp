/*
 * Aims and fires a scoped gun with one button: pressing it zooms the camera in, letting go zooms
 * out and shoots. HoldScope keeps the result of its aim ray in HasTarget, and ReleaseScope spends
 * that result on the shot. LowerScope undoes the zoom at any stage.
 */
#include "battle/enemies/npc_basic.h"
#include "battle/hud/hud.h"
#include "battle/player/gun_controller.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "platform/render/mesh_renderer.h"

namespace {

constexpr float kScopeFieldOfView = 10;
constexpr float kZoomSeconds = 0.04f;

}  // namespace

void PlayerCon::SniperShot(bool isDown) {
    if (isFire) return;
    NpcBasic* watched = iscollider && hit ? SoldierBehind(hit.collider->GetNode()) : nullptr;
    if (isDown) {
        HoldScope();
    } else {
        ReleaseScope();
    }
    if (watched && watched->GetMhp() > 0) UICon::instance->HpShow(watched, hit.distance, false, true);
}

void PlayerCon::HoldScope() {
    const bool onTarget = CastAimRay();
    if (!onTarget && !GameMananger::Get().GetIsManual()) return;
    if (ShowGunbullet == 0) return ToHuandan();

    HasTarget = onTarget;
    // Another press during the zoom refreshes the target but does not restart the tween.
    if (Fieldtween.Active()) return;
    SetGunVisible(false);
    Fieldtween = tween::Field(*camera, camera->fieldOfView, kScopeFieldOfView, kZoomSeconds).OnComplete([] {
        EventManager::Broadcast(UIButtonEvent::ShowSniperImage, true);
    });
}

void PlayerCon::ReleaseScope() {
    SetLimit();
    LowerScope();
    if (!HasTarget && !GameMananger::Get().GetIsManual()) return;
    iscollider = std::exchange(HasTarget, false);
    ToAttack();
}

void PlayerCon::LowerScope() {
    Fieldtween.Kill();
    SetGunVisible(true);
    // A tween killed halfway leaves the field of view between the two values, so the value itself
    // tells whether there is a zoom to undo.
    if (camera->fieldOfView == kFieldOfView) return;
    camera->fieldOfView = kFieldOfView;
    EventManager::Broadcast(UIButtonEvent::ShowSniperImage, false);
}

void PlayerCon::SetGunVisible(bool visible) {
    gunObj->GetInChildren<MeshRenderer>()->SetEnabled(visible);
}
