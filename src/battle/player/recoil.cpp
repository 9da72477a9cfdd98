/*
 * Makes a shot felt through the view, the gun model and the lens. Recoil kicks the view at random,
 * restarts the slow drift of waitToDownY and calls CameraShake, which kicks once more, knocks the
 * gun and rolls the camera. Running routines and tweens are stopped before new ones start, so
 * rapid fire does not pile them up.
 */
#include "battle/player/gun_controller.h"
#include "platform/random.h"
#include "platform/render/camera.h"

namespace {

constexpr int kSinkFrames = 50;
constexpr float kSinkDivisor = 8;

constexpr float kFreshRoll = 0.2f;
constexpr float kRollDecay = 0.001f;
constexpr float kRollStepSeconds = 0.02f;

/// Metres that the gun jumps for each degree of kick.
constexpr float kGunJump = 0.01f;
constexpr float kReturnSeconds = 0.1f;
constexpr float kLensKick = 0.5f;

constexpr Vec3 kBlastShake{0.1f, 0.1f, 0};
constexpr float kBlastSeconds = 0.4f;

/// A little weaker with every shot, until it starts afresh.
float Decayed(float roll) {
    // Half a step catches a roll that rounding has left just beside 0. A heavy gun starts at 0.5
    // but also restarts at 0.2.
    if (std::abs(roll) < kRollDecay / 2) return kFreshRoll;
    return roll - std::copysign(kRollDecay, roll);
}

}  // namespace

void PlayerCon::ShakeInit() {
    const bool heavy = Holds(GunProp::shotgun) || Holds(GunProp::sniper);
    shakeTime = heavy ? 100 : 20;
    CameraShakeA = heavy ? 0.5f : kFreshRoll;
    AddShakeRange = heavy ? 0.7f : 0.1f;
    ShakeReduceTime = heavy ? 0.3f : 0.2f;
    YmoveLimit = heavy ? 0.4f : 0.15f;
    SmallRange = heavy ? 2 : 1;
}

void PlayerCon::Recoil() {
    KickView();
    sink_.Stop();
    sink_ = Start(waitToDownY());
    CameraShake();
}

Vec2 PlayerCon::KickView() {
    const Vec2 kick{rng::Float(-AddShakeRange, AddShakeRange), rng::Float(-AddShakeRange, AddShakeRange)};
    TurnView(kick);
    return kick;
}

Routine PlayerCon::waitToDownY() {
    // Counted in frames, so it lasts longer at a low frame rate. A light gun turns 50 times by
    // 0.15 / 8, about 0.94 in all; a heavy one 25 times by 0.05, so 1.25.
    for (int frame = 0; frame < kSinkFrames / SmallRange && !isDead; ++frame) {
        TurnView({YmoveLimit / kSinkDivisor, 0});
        co_await NextFrame{};
    }
}

void PlayerCon::CameraShake() {
    // The roll keeps its sign through Decayed, so the side changes on every second shot: from 0.2
    // with index at 1 come 0.199, -0.198, -0.197 and 0.196.
    CameraShakeA = Decayed(CameraShakeA) * static_cast<float>(index);
    index = -index;

    const Vec3 kick{KickView(), 0};
    gunObj->SetLocalAngles(gunObj->LocalAngles() + kick);
    gunObj->SetLocalPosition(gunObj->LocalPosition() + kick * kGunJump);
    tween::KillAll(*gunObj);
    // Aims at the stored rest pose, not at where the gun was before this shot, so kicks in quick
    // succession cannot shift it for good.
    tween::LocalRotate(*gunObj, InitGunRotate, kReturnSeconds);
    tween::LocalMove(*gunObj, InitGunPos, kReturnSeconds);

    if (!Holds(GunProp::sniper)) {
        lensKick_.Kill();
        camera->fieldOfView = kFieldOfView - kLensKick;
        lensKick_ = tween::Field(*camera, camera->fieldOfView, kFieldOfView, kReturnSeconds);
    }
    roll_.Stop();
    roll_ = Start(StopCameraShake());
}

Routine PlayerCon::StopCameraShake() {
    Node& view = camera->GetNode();
    // 0.2 / 0.02 gives 10 steps and 0.3 / 0.02 gives 15. Rounding matters, as a quotient just
    // below 10 would be cut to 9.
    const int steps = static_cast<int>(std::lround(ShakeReduceTime / kRollStepSeconds));
    for (int step = 0; step < steps; ++step) {
        view.SetLocalAngles(view.LocalAngles() - Vec3{0, 0, CameraShakeA / static_cast<float>(steps)});
        co_await Seconds{kRollStepSeconds};
    }
    // The steps add up to a full CameraShakeA of roll, which is dropped here so that the view ends
    // level.
    view.SetLocalAngles({Vec2(view.LocalAngles()), 0});
}

void PlayerCon::CamearShakePos() {
    // A shake ends where it began, so one that began in the middle of another would leave the eye out of place.
    blastShake_.Complete();
    blastShake_ = tween::ShakePosition(camera->GetNode(), kBlastShake, kBlastSeconds).SetEase(Ease::Linear);
}
