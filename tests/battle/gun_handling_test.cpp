#include "battle/perks/skill_manager.h"
#include "battle/player/gun_animation.h"
#include "core/tables/data.h"
#include "platform/animation/animator.h"
#include "support/battle_test.h"

using ClassEnum::GameType;
using Kind = InputEvent::Kind;
using Skill::SkillMananger;

namespace {

class GunHandling : public BattleTest {
protected:
    GunHandling() { Game()._IsInvincible = true; }

    static Vec2 ShootPoint() { return Canvas::ScreenRect(*Hud().shootMark).Centre(); }
    static Vec2 TurnPoint() { return Canvas::WorldToScreen(Hud().GetShootRect().ToWorld({0, -280, 0})); }
    static float Yaw() { return DeltaAngle(0, Gun().camera->GetNode().LocalAngles().y); }
    static int GunsShown() {
        return static_cast<int>(
            std::ranges::count_if(Gun().GetNode().At("Rotate/GunPosition").Children(), &Node::Active));
    }

    void Shoot(float seconds = 0.1f) { play.Hold(ShootPoint(), seconds); }
    /// The second level of a chain, which offers no perk.
    void EnterHeroLevel() {
        EnterLevel(2, GameType::Hero);
        Wait(0.5f);
    }
};

TEST_F(GunHandling, AMouseTurnsWhileSpaceFiresAndEitherMayLiftFirst) {
    EnterLevel(1, GameType::True);
    Wait(0.5f);
    input::Push({Kind::SecondFingerDown});
    input::Push({Kind::Down, input::kMouse, TurnPoint()});
    Wait(0.5f);
    EXPECT_LT(Gun().ShowGunbullet, Gun().Gunbullet);

    input::Push({Kind::SecondFingerUp});
    Wait(0.2f);
    const int left = Gun().ShowGunbullet;
    input::Push({Kind::Move, input::kMouse, TurnPoint() + Vec2{50, 0}});
    Wait(0.5f);
    EXPECT_EQ(Gun().ShowGunbullet, left);
    EXPECT_GT(Yaw(), 1);
}

TEST_F(GunHandling, AFingerThatLiftsBehindTheSettingsFreesTheTrigger) {
    EnterLevel(1, GameType::True);
    Wait(0.5f);
    input::Push({Kind::Down, 7, ShootPoint()});
    Wait(0.3f);
    Game().IsSetting = true;
    input::Push({Kind::Up, 7, ShootPoint()});
    Wait(0.3f);
    Game().IsSetting = false;

    const int left = Gun().ShowGunbullet;
    Shoot();
    EXPECT_EQ(Gun().ShowGunbullet, left - 1);
}

TEST_F(GunHandling, EveryGunEmptiesAndReloadsWhateverPosesAreAskedOfIt) {
    for (const GunType type : EnumValues<GunType>()) {
        SCOPED_TRACE(EnumName(type));
        Arm(type);
        EnterLevel(1, GameType::True);
        Gun().ShowGunbullet = 1;
        Shoot(0.2f);
        ASSERT_TRUE(WaitUntil([] { return Gun().IsReloading(); }, 1));
        ASSERT_TRUE(WaitUntil([] {
            Gun().ToRun();
            Gun().ToIdle();
            return !Gun().IsReloading();
        }));
        EXPECT_EQ(Gun().ShowGunbullet, Gun().Gunbullet);
        EXPECT_TRUE(WaitUntil([] { return Gun().anim->IsIn(gun_state::kIdle); }, 1));
    }
}

TEST_F(GunHandling, LiftingTheFingerDoesNotCutThePumpShort) {
    Arm(GunType::M870);
    EnterLevel(1, GameType::True);
    Shoot();
    float played = 0;
    ASSERT_TRUE(WaitUntil([&] {
        if (!Gun().anim->IsIn(gun_state::kShot)) return true;
        played = Gun().anim->NormalizedTime();
        return false;
    }));
    EXPECT_GE(played, 1);
}

TEST_F(GunHandling, AHeroPaysOneMagazineForAReloadHoweverOftenHeAsks) {
    EnterHeroLevel();
    const int spare = SkillMananger::GetHero().bulletcount;
    Gun().OnClickHuandanButton();
    Wait(0.3f);
    Gun().OnClickHuandanButton();
    EXPECT_EQ(SkillMananger::GetHero().bulletcount, spare - 1);
}

TEST_F(GunHandling, AHeroOutOfAmmunitionGoesOnWithAPistolThatNeedsNone) {
    EnterHeroLevel();
    SkillMananger::GetHero().bulletcount = 0;
    Gun().ShowGunbullet = 1;
    Shoot(10);

    EXPECT_EQ(Gun()._gundata->gunType, GunType::XDM);
    EXPECT_EQ(Gun().fsm.CurrentStateID(), StateID::KaiqiangdanfaState);
    EXPECT_EQ(Hud().tex_BulletCount->text, "--/--");
    EXPECT_EQ(GunsShown(), 1);
}

TEST_F(GunHandling, ASwapEndsAReloadAndTheNewGunFires) {
    Arm(GunType::M870);
    EnterLevel(1, GameType::True);
    Gun().ShowGunbullet = 2;
    Gun().OnClickHuandanButton();
    Wait(1);
    Gun().OnClickSwappedGunsButton();
    Gun().OnClickSwappedGunsButton();
    Wait(2);
    Shoot();

    EXPECT_EQ(Gun().ShowGunbullet, Gun().Gunbullet - 1);
    EXPECT_EQ(GunsShown(), 1);
}

TEST_F(GunHandling, TheDamagePerkStrengthensTheGunWithoutShowingASecondOne) {
    EnterHeroLevel();
    const float plain = Gun().GetDamage();
    const int spare = SkillMananger::GetHero().bulletcount;
    SkillMananger::AddState(SkillType::AddDamage);
    Gun().HeroCurData();
    Step();

    EXPECT_GT(Gun().GetDamage(), plain);
    EXPECT_EQ(GunsShown(), 1);
    EXPECT_EQ(SkillMananger::GetHero().bulletcount, spare);
}

TEST_F(GunHandling, AHeroCarriesHisWoundsAndCartridgesIntoTheNextLevel) {
    Arm(GunType::AK47);
    EnterHeroLevel();
    const int spare = SkillMananger::GetHero().bulletcount;
    const int magazine = Gun().Gunbullet;
    Body().hp = 40;
    Gun().ShowGunbullet = 7;
    Game().SceneIndex = 3;  // So that the next level, too, starts without a perk.
    Game().GameOver(true);
    ASSERT_TRUE(WaitForScene("LoadScene"));
    ASSERT_TRUE(WaitForScene("Desert"));
    Step(2);

    EXPECT_EQ(Body().hp, 40);
    EXPECT_EQ(Gun().ShowGunbullet, 7);
    EXPECT_EQ(Gun().Gunbullet, magazine);
    EXPECT_EQ(SkillMananger::GetHero().bulletcount, spare + 1);
}

TEST_F(GunHandling, ADeadPlayerNeitherFiresNorComesBackThroughASwap) {
    EnterLevel(1, GameType::True);
    Wait(0.5f);
    Gun().ToDead();
    Shoot();
    EXPECT_EQ(Gun().ShowGunbullet, Gun().Gunbullet);

    Gun().OnClickSwappedGunsButton();
    EXPECT_EQ(Gun().fsm.CurrentStateID(), StateID::DeadState);
    EXPECT_TRUE(WaitForResult(3));
}

}  // namespace
