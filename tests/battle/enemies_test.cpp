#include "battle/enemies/weapon.h"
#include "battle/waves/wave.h"
#include "battle/waves/wave_manager.h"
#include "core/tables/constant.h"
#include "core/tables/data.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/time/game_time.h"
#include "support/battle_test.h"

using ClassEnum::WeaponType;

namespace {

constexpr float kAttack = 30;
constexpr float kHitPoints = 100;
constexpr float kNeverDodges = -1;
constexpr float kAlwaysDodges = 9;

/// The first level with one enemy who fights. The others stay where they hide.
class OneEnemy : public BattleTest {
protected:
    /// Returns once the enemy, a rifleman unless `giveRole` says otherwise, and the player are both in place.
    void Meet(const std::function<void(NpcBasic&)>& giveRole = {}) {
        Level().Attack = kAttack;
        Level().Hp = kHitPoints;
        Level().elude = kNeverDodges;
        Game().InitDiff = 1;
        EnterLevel(1);
        ASSERT_TRUE(WaitUntil([] { return !Waves().waves.empty(); }));

        enemy = Waves().waves.at(1)->npcBasics.front();
        for (NpcBasic* other : Waves().waves.at(1)->npcBasics) {
            other->NpcType = ClassEnum::NpcType::Common;
            if (other != enemy) other->movePosList.clear();
        }
        if (giveRole) giveRole(*enemy);
        ASSERT_TRUE(WaitUntil([&] { return enemy->IsMoveOver; }, 20));
    }

    static SceneData& Level() { return *Data::GetSceneData(1); }
    static WaveMnanger& Waves() { return *WaveMnanger::_instance; }
    static float Harm() { return Body().m_hp - Body().hp; }
    Vec3 Feet() const { return enemy->GetNode().Position(); }
    Weapon& Gear() const { return *enemy->weapon->GetInChildren<Weapon>(); }
    bool Plays(std::string_view clip) const { return enemy->GetNode().Get<ClipPlayer>()->IsPlaying(clip); }
    void Graze() { enemy->Damge(Tag::Npc, 0, Feet()); }

    /// The tag of what a level shot from the enemy's front meets at that height; empty for a miss.
    std::string TagAt(float height) const {
        const Vec3 facing = enemy->GetNode().Forward();
        const RayHit hit = physics::Raycast({Feet() + kUp * height + facing * 1.5f, -facing}, 2, 1u << kShootableLayer);
        return hit ? hit.collider->GetNode().tag : "";
    }

    Ref<NpcBasic> enemy;
};

TEST_F(OneEnemy, ABurstHurtsTwiceAndStandsStillWhileTheGameIsPaused) {
    Meet();
    ASSERT_TRUE(WaitUntil([] { return Harm() > 0; }, 0.5f));
    game_time::SetScale(0);
    Wait(2);
    EXPECT_FLOAT_EQ(Harm(), kAttack / 10);

    game_time::SetScale(1);
    Wait(3.5f);
    EXPECT_FLOAT_EQ(Harm(), 2 * kAttack / 10);
    Wait(1.6f);
    EXPECT_FLOAT_EQ(Harm(), 4 * kAttack / 10);
}

TEST_F(OneEnemy, ElitesHurtOnceInEachCycle) {
    const struct {
        WeaponType weapon;
        ClassEnum::BulletType projectile;
        float aimSeconds, damage;
    } elites[] = {{WeaponType::One, ClassEnum::BulletType::Bullet, 3, kAttack / 3},
                  {WeaponType::Huojian, ClassEnum::BulletType::HuoJian, 5, kAttack / 2}};
    for (const auto& elite : elites) {
        Meet([&](NpcBasic& drawn) {
            drawn.NpcType = ClassEnum::NpcType::Elite;
            drawn.weaponType = elite.weapon;
            drawn.BulletType = elite.projectile;
        });
        Wait(elite.aimSeconds - 0.2f);
        EXPECT_EQ(Harm(), 0);
        Wait(elite.aimSeconds + 1);
        EXPECT_FLOAT_EQ(Harm(), elite.damage);
        Wait(0.4f);
        EXPECT_FLOAT_EQ(Harm(), 2 * elite.damage);
    }
}

TEST_F(OneEnemy, AGrenadierBlindsThePlayerHarmlesslyAndThenTakesUpHisRifle) {
    Meet([](NpcBasic& drawn) { drawn.IsfragOut = true; });
    const Node& rifle = enemy->GetNode().At("Bone001/AK47");
    EXPECT_FALSE(rifle.Active());
    ASSERT_TRUE(WaitUntil([] { return Hud().shanguang->color.a > 0.5f; }, 2));
    EXPECT_EQ(Harm(), 0);
    EXPECT_TRUE(WaitUntil([] { return Harm() > 0; }, 1));
    EXPECT_TRUE(rifle.Active());
}

TEST_F(OneEnemy, HeadShotsCountTripleAndADeathCountsOnce) {
    Meet();
    const int enemies = Waves()._enemyCount;
    enemy->Damge(Tag::Head, 30, Feet());
    EXPECT_FLOAT_EQ(enemy->m_hp, kHitPoints - 90);

    enemy->Damge(Tag::Head, 30, Feet());
    enemy->Damge(Tag::Head, 30, Feet());
    EXPECT_EQ(Waves()._enemyCount, enemies - 1);
    EXPECT_EQ(Game().GetGameData().killCount, 1);
    EXPECT_EQ(Player().Task_TodayHeadShotCount, 1);
    EXPECT_EQ(TagAt(1.2f), "");

    const float harm = Harm();
    Wait(2.5f);
    EXPECT_LT(enemy->HeadBoxCollider->WorldCentre().y - Feet().y, 0.4f);
    Wait(1);
    EXPECT_FALSE(enemy);
    EXPECT_EQ(Harm(), harm);
}

TEST_F(OneEnemy, HeadAndBodyCanBeHitStandingAndCrouching) {
    Meet();
    Wait(0.2f);
    EXPECT_EQ(TagAt(1.65f), Tag::Head);
    EXPECT_EQ(TagAt(1.25f), Tag::Npc);

    Level().elude = kAlwaysDodges;
    Game()._IsInvincible = true;
    const auto crouches = [&] {
        if (!Plays("squat")) Graze();
        return Plays("squat");
    };
    ASSERT_TRUE(WaitUntil(crouches, 120));
    EXPECT_EQ(TagAt(1.65f), "");
    EXPECT_EQ(TagAt(1.1f), Tag::Head);
    EXPECT_EQ(TagAt(0.7f), Tag::Npc);
}

TEST_F(OneEnemy, DodgesUnderSteadyFireGoToBothSidesAndNeverDrift) {
    Meet([](NpcBasic& drawn) { drawn.movePosList.back()->movePosData.eluderange = 2; });
    Level().elude = kAlwaysDodges;
    Game()._IsInvincible = true;
    const Node& post = enemy->movePosList.back()->GetNode();
    Bounds covered;
    for (int frame = 0; frame < 20 * game_time::kFramesPerSecond; ++frame) {
        Graze();
        Step();
        covered = {glm::min(covered.min, post.ToLocal(Feet())), glm::max(covered.max, post.ToLocal(Feet()))};
    }
    EXPECT_NEAR(covered.min.x, -1.3f, 0.01f);
    EXPECT_NEAR(covered.max.x, 1.3f, 0.01f);
    EXPECT_NEAR(covered.Size().z, 0, 0.01f);
}

TEST_F(OneEnemy, OnlyTheDroneCanBeHitAndItsCarrierFallsWithIt) {
    Meet([](NpcBasic& drawn) { drawn.weaponType = WeaponType::UAV; });
    EXPECT_EQ(TagAt(2.5f), Tag::Weapon);
    EXPECT_EQ(TagAt(1.65f), "");
    EXPECT_EQ(TagAt(1.25f), "");

    const int enemies = Waves()._enemyCount;
    Gear().WeaponHitDamage(kHitPoints, Feet());
    EXPECT_FLOAT_EQ(Gear().get()->GetHp(), 0.5f);
    Gear().WeaponHitDamage(kHitPoints, Feet());
    Gear().WeaponHitDamage(kHitPoints, Feet());
    EXPECT_EQ(Waves()._enemyCount, enemies - 1);
    EXPECT_EQ(Game().GetGameData().killCount, 1);
    Wait(2);
    EXPECT_EQ(Harm(), 0);
}

TEST_F(OneEnemy, TheArrowPointsAtADroneOnlyWhileItIsOutOfView) {
    Meet([](NpcBasic& drawn) { drawn.weaponType = WeaponType::UAV; });
    for (NpcBasic* other : std::vector(Waves().waves.at(1)->npcBasics)) {
        if (other != enemy) other->Damge(Tag::Head, kHitPoints, Feet());
    }
    // So narrow a view of the drone that the carrier below it is outside.
    Camera& camera = *Camera::Main();
    camera.fieldOfView = 1;
    camera.GetNode().LookAt(Gear().GetNode().Position());
    Step();
    EXPECT_EQ(Waves().GetTargetObj(), nullptr);

    camera.GetNode().LookAt(Feet() + kUp);
    Step();
    EXPECT_EQ(Waves().GetTargetObj(), &enemy->GetNode());
}

TEST_F(OneEnemy, AShieldCoversTheChestUntilItBreaksOrItsBearerDies) {
    const auto giveShield = [](NpcBasic& drawn) { drawn.weaponType = WeaponType::DunPai; };
    Meet(giveShield);
    Wait(0.2f);
    EXPECT_EQ(TagAt(1.25f), Tag::Weapon);
    EXPECT_EQ(TagAt(1.65f), Tag::Head);
    Gear().WeaponHitDamage(2 * kHitPoints, Feet());
    EXPECT_EQ(TagAt(1.25f), Tag::Npc);
    EXPECT_TRUE(enemy->IsAttack);
    EXPECT_EQ(Game().GetGameData().killCount, 0);

    Meet(giveShield);
    enemy->Damge(Tag::Head, kHitPoints, Feet());
    EXPECT_EQ(TagAt(1.25f), "");
}

}  // namespace
