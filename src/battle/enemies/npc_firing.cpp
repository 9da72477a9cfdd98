/*
 * Makes an enemy throw, aim and fire. `Attack` turns him to the player, lets a grenadier throw
 * first, and then sets `IsAttack`, from which point `OnFrame` runs either `CommonHit` or
 * `EliteHit`. Both end in `BulletMove`, which fires one shot. They share `firingRate`,
 * `EliteHitWaittime` and `Bulletcount` but read the first two differently: a common enemy measures
 * the pause between bursts, an elite his cycle of aiming and holding.
 */
#include "battle/enemies/npc.h"
#include "battle/hud/hud.h"
#include "battle/player/gun_controller.h"
#include "battle/player/player_body.h"
#include "battle/weapons/bullet.h"
#include "core/audio/audio_manager.h"
#include "core/resources/resources_pool.h"
#include "core/save/save_manager.h"
#include "core/tables/constant.h"
#include "platform/animation/clip_player.h"
#include "platform/particles/particle_system.h"
#include "platform/random.h"
#include "platform/time/game_time.h"

using ClassEnum::WeaponType;

namespace {

constexpr int kBurstLength = 4;
constexpr int kLastOfBurst = kBurstLength - 1;
constexpr float kBurstPause = 3;
constexpr float kBulletInterval = 0.3f;
constexpr float kBulletSpread = 0.25f;
/// A bullet that hurts takes the enemy's attack divided by this.
constexpr float kAttackPerBullet = 10;

constexpr float kMarksmanAimSeconds = 3;
constexpr float kRocketAimSeconds = 5;
constexpr float kEliteHoldSeconds = 1;
constexpr float kEliteShotVolume = 0.8f;

constexpr float kBulletFlight = Constant::BullteNpcSpeedTime * 2;
constexpr float kRocketFlight = Constant::BullteNpcSpeedTime * 8;
constexpr Vec3 kProjectileScale{0.2f, 0.2f, 2};

constexpr char kThrowEvent[] = "ShouLeiMove";
constexpr float kGrenadeRiseSeconds = 0.1f;
constexpr float kGrenadeFallSeconds = 0.3f;
constexpr float kGrenadeDrop = 1;

Vec3 AimPoint() {
    return PlayerCon::_instance->GetShotTran().Position();
}

Vec3 RandomSpread() {
    const auto stray = [] { return rng::Float(-kBulletSpread, kBulletSpread); };
    return {stray(), stray(), stray()};
}

}  // namespace

void Npc::Attack() {
    animation->Play("Idel");
    const Vec3 aim = AimPoint();
    // Aimed at his own height, so that he turns without tilting.
    GetNode().LookAt({aim.x, GetNode().Position().y, aim.z});
    if (IsfragOut) {
        DefaultAK47->SetActive(false);
        shoulei->SetActive(true);
        animation->Play("ShouLei");
    }
    // Firing waits for the end of the throw. `RunWalkTween` holds the wait, so that `HitMove`
    // starts no dodge meanwhile and `Stop` can call it off if he dies.
    RunWalkTween = tween::After(*this, IsfragOut ? animation->LengthOf("ShouLei") : 0, [this] {
        ShowRifle();
        IsAttack = true;
    });
}

void Npc::ShowRifle() {
    // A launcher or a drone has replaced the rifle, which must then stay hidden.
    if (weaponType == WeaponType::One) DefaultAK47->SetActive(true);
}

void Npc::AddGrenadeEvent() {
    ClipState& clip = *animation->Find("ShouLei");
    // The grenade leaves the hand halfway through the clip. Each call adds one more event, so call
    // this once for an enemy.
    clip.events.push_back({.time = clip.Length() / 2, .function = kThrowEvent});
}

void Npc::OnClipEvent(const ClipEvent& event) {
    if (event.function == kThrowEvent) ShouLeiMove();
}

void Npc::ShouLeiMove() {
    constexpr float kFlightSeconds = kGrenadeRiseSeconds + kGrenadeFallSeconds;
    const Vec3 aim = AimPoint();
    Node& grenade = *shoulei;
    // Out of the hand, so that it no longer follows the arm.
    grenade.SetParent(LevelRoot());
    // Height and ground plane run side by side: 0.1 seconds up to the aim's height and 0.3 down,
    // while x and z take the whole 0.4.
    Sequence(*this)
        .Append(tween::MoveY(grenade, aim.y, kGrenadeRiseSeconds).SetEase(Ease::Linear))
        .Append(tween::MoveY(grenade, aim.y - kGrenadeDrop, kGrenadeFallSeconds).SetEase(Ease::Linear))
        .Insert(0, tween::MoveX(grenade, aim.x, kFlightSeconds).SetEase(Ease::Linear))
        .Insert(0, tween::MoveZ(grenade, aim.z, kFlightSeconds).SetEase(Ease::Linear))
        .OnComplete([this] {
            ShowRifle();
            UICon::instance->Openflicker();
            shoulei->SetActive(false);
            // `RunWalkTween` does not hold this flight, so `Stop` does not end it. If he died
            // meanwhile, the idle clip would replace his death.
            if (!isDie) animation->Play("Idel");
        });
}

void Npc::TakeEliteValues() {
    // With an attack of 30, a rocket does 15 after five seconds of aiming and a marksman's shot 10
    // after three.
    const bool rockets = weaponType == WeaponType::Huojian;
    cd = rockets ? kRocketAimSeconds : kMarksmanAimSeconds;
    damage = rockets ? nPCData.damage / 2 : nPCData.damage / 3;
}

void Npc::OnFrame() {
    // The bullet timer counts frames, which go on while the game is paused.
    if (!IsAttack || game_time::Scale() == 0) return;
    firingRate += game_time::Delta();
    if (!animation->IsPlaying() && AtRest()) animation->Play("Idel");
    if (NpcType == ClassEnum::NpcType::Elite) {
        EliteHit();
    } else {
        CommonHit();
    }
}

void Npc::CommonHit() {
    // The flag is still false before the first burst, which therefore starts without the pause.
    // Later the pause runs from the last bullet, where `firingRate` is set to 0.
    if (EliteHitWaittime && firingRate < kBurstPause) return;
    if (Hit(nPCData.damage / kAttackPerBullet)) {
        EliteHitWaittime = true;
        firingRate = 0;
    }
}

bool Npc::Hit(float bulletDamage) {
    // Each frame counts as one physics step, however long it took.
    waitime += game_time::kPhysicsStep;
    return waitime >= kBulletInterval && BulletMove(bulletDamage, RandomSpread());
}

void Npc::EliteHit() {
    UICon& hud = *UICon::instance;
    if (weaponType == WeaponType::Huojian) {
        hud.HuoJianPaoTime(firingRate, GetNode().Position());
    } else {
        hud.SpineTime(firingRate, GetNode().Position());
    }
    // A marksman fires once the timer reaches 3. The flag holds back a second shot until 4, when
    // timer and flag start over.
    if (firingRate >= cd && !EliteHitWaittime) {
        EliteHitWaittime = true;
        SpnieHit(damage);
        hud.HitSpnieShow();
    }
    if (firingRate >= cd + kEliteHoldSeconds) {
        EliteHitWaittime = false;
        firingRate = 0;
    }
}

void Npc::SpnieHit(float shotDamage) {
    // Makes `BulletMove` treat the single shot as the end of a burst: it hurts the player, and the
    // count wraps to 0.
    Bulletcount = kLastOfBurst;
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::Spnie, kEliteShotVolume, &GetNode());
    BulletMove(shotDamage, Vec3(0));
}

bool Npc::BulletMove(float bulletDamage, Vec3 offset) {
    if (SavedPlayer().SoundOpen) AudioSource->Play();
    ShotEffects->Play();
    if (AtRest()) animation->Play("Attack");
    Launch(ResourcesPool::Get().GetBullet(BulletType), AimPoint() + offset);

    waitime = 0;
    const bool endsBurst = Bulletcount == kLastOfBurst;
    // The first and the last of the four bullets hurt, as they are fired and whatever their
    // spread. With an attack of 50, each bullet that hurts takes 5, so a burst takes 10.
    if (Bulletcount == 0 || endsBurst) PlayerMove::playerMove->damage(bulletDamage);
    const DBMusic flight = weaponType == WeaponType::Huojian ? DBMusic::HuoJianHit : DBMusic::BulletFly;
    AudioMananger::GetAudioMananger().PalyerEmenySoundPlay(flight, 1, &GetNode());
    Bulletcount = (Bulletcount + 1) % kBurstLength;
    return endsBurst;
}

void Npc::Launch(Node& projectile, Vec3 target) {
    Bullet& bullet = *projectile.Get<Bullet>();
    // Placed under the level's root, so that the shot flies on its own course when the enemy
    // moves.
    bullet.Place(LevelRoot(), bulletPos->Position(), target, kProjectileScale);
    const bool rocket = BulletType == ClassEnum::BulletType::HuoJian;
    bullet.Move(target, rocket ? kRocketFlight : kBulletFlight, BulletType);
}
