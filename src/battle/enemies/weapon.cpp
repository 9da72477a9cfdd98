/*
 * Gives shields, launchers and drones hit points of their own. Hits come in through
 * `WeaponHitDamage`; the one that uses up the hit points goes on to `Shatter`, which tells the
 * carrier, who leaves the fight if the gear was a drone. A drone also has a bare `NpcBasic` on its
 * node, into which its hit points are copied for the HUD.
 */
#include "battle/enemies/weapon.h"

#include <algorithm>

#include "battle/hud/hud.h"
#include "core/audio/audio_manager.h"
#include "core/game_manager/game_manager.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"

namespace {

/// Times those of the carrier.
constexpr float kGearHitPoints = 2;
constexpr float kExplosionScale = 0.5f;

constexpr float kBobHeight = 0.04f;
constexpr float kBobSeconds = 1.5f;
constexpr float kDroneCrashVolume = 0.5f;
constexpr Vec3 kDamageNumberOffset{0, -1.5f, 0};
/// Of a drone, from its middle to the tips of its rotors.
constexpr float kDroneHalfWidth = 0.7f;

constexpr float kDropSeconds = 0.7f;
constexpr Vec3 kDroppedShieldPlace{-0.45f, 0.04f, 0.5f};
constexpr Vec3 kDroppedShieldAngles{-90, -20, 0};

}  // namespace

void Weapon::OnFirstFrame() {
    npcBasic = GetNode().GetInParents<NpcBasic>();
    // A carrier with 100 hit points gets gear with 200.
    hp = kGearHitPoints * npcBasic->m_hp;
    if (IsFily) StartDrone();

    // The effects move out, so that they go on once the gear is hidden.
    Node& mount = *GetNode().Parent();
    hiteffects = GameMananger::Get().GetShotEffects(mount).Get<ParticleSystem>();
    explode->GetNode().SetParent(mount);
    explode->GetNode().SetLocalScale(kExplosionScale);

    if (mesh) {
        Y = mesh->LocalPosition().y;
        Bob(true);
    }
}

void Weapon::StartDrone() {
    ThisNpcBasic = GetNode().Add<NpcBasic>();
    ThisNpcBasic->hp = ThisNpcBasic->m_hp = hp;
    AudioSource* engine = AudioMananger::GetAudioMananger().PlayLoopAudio(DBMusic::FeiJIFeixing, &GetNode());
    // There may be no source for the engine sound, and the drone then flies without it.
    if (engine) engine->Play();
}

void Weapon::Bob(bool up) {
    // Needs the carrier's shadow, which `Open` has made by the time the gear has its first frame.
    // It grows and shrinks in step with the drone.
    npcBasic->ScaleShadow(up, kBobSeconds);
    tween::LocalMoveY(GetNode(), up ? Y + kBobHeight : Y - kBobHeight, kBobSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, up] { Bob(!up); });
}

void Weapon::OnFrame() {
    for (Node* spinner : spinners) spinner->Turn({0, 0, speed});
}

void Weapon::WeaponHitDamage(float damage, Vec3 pos) {
    // Gear that is shattered or dropped takes no more hits, so it cannot shatter twice.
    if (hp <= 0) return;
    // From the mount, which a last hit does not hide.
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::HitFe, 1, GetNode().Parent());
    // A hit of 50 on the last 30 leaves 0 and not -20, so the share on the HUD's bar does not go
    // below nothing.
    hp = std::max(hp - damage, 0.0f);
    if (hp > 0) {
        hiteffects->PlayAt(pos);
    } else {
        Shatter(pos);
    }
    // Runs after the last hit as well, so that the bar empties. The carrier is dead by then, and
    // `HitMove` does nothing.
    if (IsFily) ShowDroneHit(damage);
}

void Weapon::Shatter(Vec3 pos) {
    npcBasic->Weapon(0);
    GetNode().SetActive(false);
    // Still plays with the gear hidden, since the effect was moved to the mount.
    explode->PlayAt(pos);
    if (!IsFily) return;
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::HitFeiJi, kDroneCrashVolume, GetNode().Parent());
    // A drone counts as a kill, and not as a head shot. Other gear has returned above, as its
    // carrier fights on.
    GameMananger::Get().SetHeadCount(false);
}

void Weapon::ShowDroneHit(float damage) {
    ThisNpcBasic->m_hp = hp;
    UICon::instance->HpMove(damage, GetNode().Position() + kDamageNumberOffset, false, false, &ThisNpcBasic->GetNode(),
                            kDroneHalfWidth);
    UICon::instance->HpShow(ThisNpcBasic, 0, true, false);
    npcBasic->HitMove();
}

void Weapon::Drop() {
    if (hp <= 0) return;
    // Makes `WeaponHitDamage` ignore the shield from now on.
    hp = 0;
    Node& shield = GetNode();
    shield.Get<Collider>()->SetEnabled(false);
    // Off the arm, so that it comes to rest beside the body instead of moving with the death clip.
    // As a child of the enemy's node, it is destroyed with the corpse.
    shield.SetParent(npcBasic->GetNode());
    tween::LocalMove(shield, kDroppedShieldPlace, kDropSeconds).SetEase(Ease::OutBounce);
    tween::LocalRotate(shield, kDroppedShieldAngles, kDropSeconds).SetEase(Ease::OutBounce);
}
