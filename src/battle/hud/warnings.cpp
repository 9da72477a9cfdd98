/*
 * Flashes one shared edge image for two warnings, the longer of which holds off the shorter, and
 * fades out a blinding overlay.
 */
#include "battle/hud/hud.h"
#include "core/audio/audio_manager.h"
#include "platform/ui/ui_tweens.h"

namespace {

constexpr float kShotWarningSeconds = 0.2f;
constexpr float kBombWarningSeconds = 0.5f;
constexpr float kBlindedSeconds = 3;

Tween Flash(Image& edge, float seconds, Ease fadeOut) {
    return Sequence(edge)
        .Append(tween::Fade(edge, 1, seconds).SetEase(Ease::OutCubic))
        .Append(tween::Fade(edge, 0, seconds).SetEase(fadeOut));
}

}  // namespace

void UICon::HitSpnieShow() {
    if (HitSpnieTween2.Active()) return;
    HitSpnieTween.Complete();
    HitSpnieTween = Flash(*hitSpnie, kShotWarningSeconds, Ease::OutCubic);
}

void UICon::HitSpnieShow2() {
    // Callers may ask in every step: a running flash finishes its 0.5 s in and 0.5 s out before
    // another starts.
    if (!HitSpnieTween2.Active()) HitSpnieTween2 = Flash(*hitSpnie, kBombWarningSeconds, Ease::Linear);
}

void UICon::Openflicker() {
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::FlashBomb);
    shanguang->color.a = 1;
    // Killed, not completed: completing would send the alpha just set to 1 back to 0.
    flashTween_.Kill();
    flashTween_ = tween::Fade(*shanguang, 0, kBlindedSeconds).SetEase(Ease::Linear);
}
