/*
 * Flies a pooled projectile to a point and gives it back to the pool. Place sets the starting
 * pose, one of the two Move overloads starts the flight, and Land ends it by hiding the mesh and
 * waiting before the return. A player's tracer keeps one length throughout and reports its
 * arrival, while an enemy's streak grows behind it and the flight ends in Strike.
 */
#include "battle/weapons/bullet.h"

#include <algorithm>

#include "battle/player/gun_controller.h"
#include "core/audio/audio_manager.h"
#include "core/resources/resources_pool.h"
#include "platform/particles/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"

using ClassEnum::BulletType;

namespace {

constexpr float kMetresPerSpeedTime = 30;
/// In a tracer's own units. The gun kicks away from where its tracer starts, which must not be seen to hang there.
constexpr float kHeadStart = 0.25f;
// A tracer looks thinner flying away from the eye than flying past it.
constexpr float kOutgoingWidth = 2;
constexpr float kIncomingWidth = 0.7f;
/// Time for the impact to play out.
constexpr float kLingerSeconds = 1;

}  // namespace

void Bullet::Place(Node& level, Vec3 muzzle, Vec3 target, Vec3 scale) {
    Node& node = GetNode();
    node.SetParent(level);
    node.SetLocalScale(scale);
    node.SetPosition(muzzle);
    // The direction depends on where the node stands, so it has to be at the muzzle first.
    node.LookAt(target);
    node.SetActive(true);
}

void Bullet::Move(Vec3 exitpos, float bulletSpeedTime, std::function<void()> onArrival) {
    Renderer->SetEnabled(true);
    StretchStreak(kHeadStart, streakLength, kOutgoingWidth);
    tween::Move(GetNode(), exitpos, bulletSpeedTime).SetEase(Ease::InExpo).OnComplete([this, onArrival] {
        Land(BulletType::Bullet);
        if (onArrival) onArrival();
    });
}

void Bullet::Move(Vec3 exitpos, float bulletSpeedTime, BulletType bulletType) {
    Renderer->SetEnabled(true);
    const auto trail = [this, muzzle = GetNode().Position()] {
        // Measured in the tracer's own units: with a z scale of 2 and a streakLength of 3, 4 m
        // flown give a length of 2, and 10 m give 5, which is cut to 3.
        const float flown = glm::distance(GetNode().Position(), muzzle) / GetNode().LocalScale().z;
        const float length = std::min(flown, streakLength);
        StretchStreak(-length, length, kIncomingWidth);
    };
    // Run once before the tween, so that the stretch left from an earlier flight does not show.
    trail();
    if (HitPar) HitPar->Stop();
    if (MovePar) MovePar->Play();
    // 60 m at a bulletSpeedTime of 0.5 take 1 s.
    const float seconds = glm::distance(GetNode().Position(), exitpos) / kMetresPerSpeedTime * bulletSpeedTime;
    tween::Move(GetNode(), exitpos, seconds).SetEase(Ease::Linear).OnUpdate(trail).OnComplete([this, bulletType] {
        Strike(bulletType);
        Land(bulletType);
    });
}

void Bullet::StretchStreak(float tail, float length, float width) {
    if (streakLength == 0) return;
    Renderer->GetNode().SetLocalPosition(kForward * tail);
    Renderer->GetNode().SetLocalScale({width, width, length});
}

void Bullet::Strike(BulletType bulletType) {
    if (bulletType == BulletType::HuoJian) {
        PlayerCon::_instance->CamearShakePos();
        AudioMananger::GetAudioMananger().SoundPlay(DBMusic::HuoJianBaoZa, 1, &GetNode());
    }
    if (MovePar) MovePar->Stop();
    if (HitPar) HitPar->Play();
}

void Bullet::Land(BulletType bulletType) {
    // Only the mesh goes now; the node stays active so that HitPar can play out.
    Renderer->SetEnabled(false);
    tween::After(*this, kLingerSeconds, [this, bulletType] {
        GetNode().SetActive(false);
        ResourcesPool::Get().AddBulletObj(GetNode(), bulletType);
    });
}
