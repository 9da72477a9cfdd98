#include "battle/weapons/bullet.h"

#include "battle/player/gun_controller.h"
#include "core/audio/audio_manager.h"
#include "core/resources/resources_pool.h"
#include "platform/particles/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"

using ClassEnum::BulletType;

namespace {

constexpr float kMetresPerSpeedTime = 30;
/// Time for the impact to play out.
constexpr float kLingerSeconds = 1;

}  // namespace

void Bullet::Place(Node& level, Vec3 muzzle, Vec3 target, Vec3 scale) {
    Node& node = GetNode();
    node.SetParent(level);
    node.SetLocalScale(scale);
    node.SetPosition(muzzle);
    node.LookAt(target);
    node.SetActive(true);
}

void Bullet::Move(Vec3 exitpos, float bulletSpeedTime, std::function<void()> onArrival) {
    Renderer->SetEnabled(true);
    Renderer->GetNode().SetLocalPosition({});
    tween::Move(GetNode(), exitpos, bulletSpeedTime).SetEase(Ease::InExpo).OnComplete([this, onArrival] {
        Land(BulletType::Bullet);
        if (onArrival) onArrival();
    });
}

void Bullet::Move(Vec3 exitpos, float bulletSpeedTime, BulletType bulletType) {
    Renderer->SetEnabled(true);
    Renderer->GetNode().SetLocalPosition(-kForward * streakLength);
    if (HitPar) HitPar->Stop();
    if (MovePar) MovePar->Play();
    const float seconds = glm::distance(GetNode().Position(), exitpos) / kMetresPerSpeedTime * bulletSpeedTime;
    tween::Move(GetNode(), exitpos, seconds).SetEase(Ease::Linear).OnComplete([this, bulletType] {
        Strike(bulletType);
        Land(bulletType);
    });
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
    Renderer->SetEnabled(false);
    tween::After(*this, kLingerSeconds, [this, bulletType] {
        GetNode().SetActive(false);
        ResourcesPool::Get().AddBulletObj(GetNode(), bulletType);
    });
}
