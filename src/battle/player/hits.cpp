#include "battle/enemies/weapon.h"
#include "battle/hud/hud.h"
#include "battle/perks/skill_basic.h"
#include "battle/player/gun_controller.h"
#include "battle/player/player_body.h"
#include "battle/waves/wave_manager.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/weapon_data_manager.h"
#include "core/resources/resources_pool.h"
#include "core/rules/talents.h"
#include "core/save/save_manager.h"
#include "core/tables/constant.h"
#include "platform/random.h"

namespace {

constexpr int kPellets = 5;
constexpr Vec3 kTracerScale{0.1f, 0.08f, 2};
constexpr float kTracerSeconds = 0.07f;
/// How far a tracer strays for each metre to its target. It is only a look: the hit is where the crosshair was.
constexpr float kSpread = 0.02f;
constexpr float kCriticalFactor = 2;
constexpr float kBoostedShotFactor = 101;

Node& TakeBullet() {
    return ResourcesPool::Get().GetBullet(ClassEnum::BulletType::Bullet);
}

/// Each level of the talent is a chance of one in a hundred.
float RollCriticalFactor() {
    const bool critical = rng::Float(0, 100) < static_cast<float>(TalentLevel(SavedPlayer(), Talent::Critical));
    return critical ? kCriticalFactor + WeaponDataMnanger::Get().GetcritEquipAdd() : 1;
}

}  // namespace

void PlayerCon::ToDamage(const RayHit& aimed) {
    if (!aimed) return;
    NpcBasic* soldier = SoldierBehind(aimed.collider->GetNode());
    BulletPos = BulletPosPool[FireTime];
    FireTime = (FireTime + 1) % BulletPosPool.size();

    if (Holds(GunProp::shotgun)) {
        for (int i = 0; i < kPellets; ++i) BulletFly(TakeBullet(), aimed, kPellets, soldier, false);
    }
    BulletFly(TakeBullet(), aimed, kPellets, soldier, true);
}

void PlayerCon::BulletFly(Node& bullet, const RayHit& aimed, int num, NpcBasic* npcBasic, bool needDamage) {
    const Node& part = aimed.collider->GetNode();
    Vec3 target = aimed.point;
    if (num != 1) {
        const float stray = glm::distance(GetNode().Position(), part.Position()) * kSpread;
        target += Vec3{rng::Float(-stray, stray), rng::Float(-stray, stray), 0};
    }

    Node& level = *GetNode().Parent()->Parent();
    bullet.Get<Bullet>()->Place(level, BulletPos->Position(), target, kTracerScale);

    UICon::instance->KillNpcImageCutRed(part.tag == Tag::Head);
    UICon::instance->OpenHitNpcSinght();
    bullet.Get<Bullet>()->Move(target, kTracerSeconds, [this, aimed, soldier = Ref(npcBasic), needDamage] {
        if (needDamage && aimed) DealDamage(aimed, soldier);
    });
}

void PlayerCon::DealDamage(const RayHit& landed, NpcBasic* soldier) {
    // A shot that lands once the level is won or lost hurts no one: it neither kills nor scores.
    if (WaveMnanger::FightIsDecided()) return;
    const Node& part = landed.collider->GetNode();
    const bool gear = part.tag == Tag::Weapon;
    if (!gear && !soldier) return;

    float damage = Gundamage * RollCriticalFactor();
    if (SeckillSkillBasic && SeckillSkillBasic->OnExit()) damage *= kBoostedShotFactor;
    if (gear) {
        part.Get<Weapon>()->WeaponHitDamage(damage, landed.point);
    } else {
        soldier->Damge(part.tag, damage, landed.point);
    }
}
