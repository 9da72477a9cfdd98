/*
 * Scales and tints the crosshair and flashes the hit and kill markers over it. The crosshair's
 * resizes share one tween, killed before the next one starts, and each notes its goal, so that a
 * step of a drag can tell a kick in progress from a crosshair that is coming to rest.
 */
#include "battle/hud/hud.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr float kAimingScale = 1;
constexpr float kRestingScale = 1.3f;
constexpr float kKickScale = 1.6f;
constexpr float kResizeSeconds = 0.3f;

}  // namespace

void UICon::KickCrosshair() {
    Node& crosshair = sightBeadImage->GetNode();
    // The goal stays at the kick's peak while the crosshair shrinks again, so TightenCrosshair
    // leaves the whole 0.15 seconds alone.
    crosshairGoal_ = kKickScale;
    crosshairTween_.Kill();
    crosshairTween_ = Sequence(*this)
                          .Append(tween::Scale(crosshair, kKickScale, 0.1f))
                          .Append(tween::Scale(crosshair, kRestingScale, 0.05f));
}

void UICon::RelaxCrosshair() {
    ResizeCrosshair(kRestingScale);
}

void UICon::TightenCrosshair() {
    // This is asked for in every step of a drag, and must not cut a kick short.
    if (!crosshairTween_.Active() || crosshairGoal_ == kRestingScale) ResizeCrosshair(kAimingScale);
}

void UICon::ResizeCrosshair(float scale) {
    crosshairGoal_ = scale;
    crosshairTween_.Kill();
    crosshairTween_ = tween::Scale(sightBeadImage->GetNode(), scale, kResizeSeconds);
}

void UICon::OpenHitNpcSinght(bool isopen) {
    sightBeadImage->color = isopen ? kRed : kWhite;
    if (!isopen) _SightHitNpc_image->GetNode().SetLocalScale(0);
}

void UICon::OpenHitNpcSinght() {
    Node& marker = _SightHitNpc_image->GetNode();
    marker.SetLocalScale(1);
    _SightHitNpcTween.Kill();
    _SightHitNpcTween = tween::Scale(marker, 0, 0.05f).SetDelay(0.08f);
}

void UICon::KillNpcImageCutRed(bool isRed) {
    _SightHitNpc_image->color = isRed ? kRed : kWhite;
}

void UICon::CloseHitNpcKillNpc() {
    _SightHitNpcTween.Kill();
    _SightHitNpcTween = tween::Scale(_SightHitNpc_image->GetNode(), 0, 0.1f);

    Node& marker = _SightKillNpc_image->GetNode();
    marker.SetLocalScale(1);
    killMarkTween_.Kill();
    // The crosshair turns white again only when the kill marker is gone, after 0.1 seconds of
    // waiting and 0.1 of shrinking.
    killMarkTween_ = tween::Scale(marker, 0, 0.1f).SetDelay(0.1f).OnComplete([this] { CloseHitNpcSinght(); });
}

void UICon::ShowSniperImage(bool isOpen) {
    image_Sniper->SetActive(isOpen);
}
