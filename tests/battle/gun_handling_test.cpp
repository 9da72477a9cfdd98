/*
 * Plays levels through the battle fixture and checks what a gun does in the player's hands: where
 * it stands on the screen and how it fires, reloads, is swapped and passes from one level of a
 * hero chain to the next. Two tests go through every row of the gun table and measure projected
 * points or compare screenshots. The others act through input events or the gun's own calls and
 * then read the gun's state, above all ShowGunbullet, the rounds left, against Gunbullet, a full
 * magazine.
 */
#include "battle/perks/skill_manager.h"
#include "battle/player/gun_animation.h"
#include "core/tables/data.h"
#include "platform/animation/animator.h"
#include "platform/render/bitmap.h"
#include "platform/render/mesh_renderer.h"
#include "platform/window/window.h"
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
    // Taken as a difference from 0, because an angle stored as 359 would otherwise pass for a
    // large turn to the right.
    static float Yaw() { return DeltaAngle(0, Gun().camera->GetNode().LocalAngles().y); }
    static int GunsShown() {
        return static_cast<int>(
            std::ranges::count_if(Gun().GetNode().At("Rotate/GunPosition").Children(), &Node::Active));
    }

    // The default hold is short enough for a single round; two tests below count on exactly one
    // leaving the magazine.
    void Shoot(float seconds = 0.1f) { play.Hold(ShootPoint(), seconds); }
    /// The second level of a chain, which offers no perk.
    void EnterHeroLevel() {
        EnterLevel(2, GameType::Hero);
        Wait(0.5f);
    }
};

TEST_F(GunHandling, EveryGunStaysInTheLowerRightSeenFromItsSideWhileWalkingFiringAndReloading) {
    constexpr float kLeastLean = 25;        // Degrees from upright, on the screen, of the line from trigger to muzzle.
    constexpr float kButtBeyondEdge = 100;  // Canvas units right of the view's edge.
    for (const GunData& row : Data::Tables().gunData) {
        Player().OwnWeapon(row.ID);
        Player().HandA = row.ID;
        EnterLevel(1);
        const auto onScreen = [](Vec3 point) {
            // Relative to the screen's centre with y upwards, so a negative y lies under the
            // crosshair.
            return Vec2(Camera::Main()->WorldToScreenPoint(point)) - kScreenCentre;
        };
        const auto muzzleShown = []() -> const Node* {
            for (const Node& gun : Gun().GetNode().At("Rotate/GunPosition").Children()) {
                if (const Node* muzzle = gun.FindDeep("FIRESPOT"); gun.Active() && muzzle) return muzzle;
            }
            return nullptr;
        };
        // The muzzle clear of the crosshair: under it by more than its size, and never over to its left. The gun
        // leaning in from the lower right with its butt out of sight, as it is carried: turned to run into the view
        // nearer the middle, it stands upright on the screen and shows its back end. A magazine change may bring the
        // stock into view when the magazine is in it.
        const auto expectClear = [&](std::string_view pose) {
            // A failed ASSERT leaves only this lambda, and the test goes on with the next sample.
            const Node* muzzleNode = muzzleShown();
            ASSERT_NE(muzzleNode, nullptr);
            const Node& bore = *muzzleNode->Parent();  // Its origin lies on the bore above the trigger.
            const Vec2 muzzle = onScreen(muzzleNode->Position());
            EXPECT_GT(muzzle.x, -20) << "gun " << row.ID << " " << pose;
            EXPECT_LT(muzzle.y, -100) << "gun " << row.ID << " " << pose;
            const Vec2 along = muzzle - onScreen(bore.Position());
            // With x negated and y second, atan2 measures from straight up, positive to the left.
            // A line of (-100, 100) leans 45 degrees and passes; (-40, 100) leans about 22 and
            // fails.
            EXPECT_GT(glm::degrees(std::atan2(-along.x, along.y)), kLeastLean) << "gun " << row.ID << " " << pose;
            if (pose == "reloading" && row.gunProp != GunProp::shotgun) return;
            const Vec2 butt = onScreen(bore.ToWorld({0, 0, -0.3f}));
            // The point is relative to the centre, so kScreenCentre.x stands for the view's right
            // edge here.
            EXPECT_GT(butt.x, kScreenCentre.x + kButtBeyondEdge) << "gun " << row.ID << " " << pose;
        };
        for (int frame = 0; frame < 60; frame += 4) {
            expectClear("walking");
            Step(4);
        }
        Gun().ToAttack();
        for (float time = 0; time < row.Interval; time += 0.05f) {
            expectClear("firing");
            Wait(0.05f);
        }
        Wait(0.5f);
        Gun().ToHuandan();
        // The extra second also samples the way back from the reload.
        for (float time = 0; time < row.ReloadTime + 1; time += 0.05f) {
            expectClear("reloading");
            Wait(0.05f);
        }
    }
}

TEST_F(GunHandling, EveryGunAndTheHandsStandInFrontOfAWallAtArmsLengthInEveryPlace) {
    // A level of each place; the bolt-action rifle at the harbour, where a cable reel once went through it.
    constexpr int kPlaces[] = {1, 14, 23, 34, 45};
    // A red square a hand's breadth in front of the eye, nearer than any part of a gun.
    Mesh wall;
    for (const Vec3& corner : {Vec3(-1, -1, 0), Vec3(1, -1, 0), Vec3(1, 1, 0), Vec3(-1, 1, 0)}) {
        wall.vertices.push_back({.position = corner, .color = {255, 0, 0, 255}});
    }
    // Each triangle is listed in both windings, so that the square is drawn whichever side faces
    // the camera. The part's indexCount must match these 12 entries.
    wall.indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
    wall.parts.push_back({.firstIndex = 0, .indexCount = 12, .material = {.lit = false, .fog = false}});
    wall.bounds = {Vec3(-1, -1, -0.01f), Vec3(1, 1, 0.01f)};

    const auto& guns = Data::Tables().gunData;
    for (std::size_t i = 0; i < guns.size(); ++i) {
        const GunData& row = guns[i];
        Player().OwnWeapon(row.ID);
        Player().HandA = row.ID;
        // The guns take the places in turn: the gun at index 7 is tried at kPlaces[2], level 23.
        EnterLevel(kPlaces[i % std::size(kPlaces)]);
        Wait(0.5f);
        for (const std::string_view pose : {"walking", "reloading"}) {
            if (pose == "reloading") {
                Gun().ToHuandan();
                Wait(row.ReloadTime / 2);
            }
            // Three pictures of one moment: as played, without gun and hands, and with the wall
            // added. No Step may come between them, or movement in the scene would count as a
            // difference. The gun has to be shown again before the wall's picture is taken.
            Node& held = Gun().GetNode().At("Rotate/GunPosition");
            const Bitmap shown = play.GetWindow().Screenshot();
            held.SetActive(false);
            const Bitmap without = play.GetWindow().Screenshot();
            held.SetActive(true);
            Node& before = Camera::Main()->GetNode().AddChild("Wall", {0, 0, 0.1f});
            before.Add<MeshRenderer>(wall);
            const Bitmap walled = play.GetWindow().Screenshot();
            before.Destroy();
            Step();

            const auto differ = [](const Bitmap& a, const Bitmap& b, int x, int y) {
                for (int c = 0; c < 3; ++c) {
                    if (std::abs(a.At(x, y)[c] - b.At(x, y)[c]) > 16) return true;
                }
                return false;
            };
            // The gun's and the hands' pixels, away from their edges, which are smoothed with what lies beside them.
            int inside = 0, covered = 0;
            for (int y = 2; y < shown.height - 2; ++y) {
                for (int x = 2; x < shown.width - 2; ++x) {
                    const auto gun = [&](int px, int py) { return differ(shown, without, px, py); };
                    // A pixel counts only if it and its neighbours two pixels away on all four
                    // sides belong to the gun or hands. The loops keep two pixels from the border
                    // so that these neighbours exist.
                    if (!gun(x, y) || !gun(x - 2, y) || !gun(x + 2, y) || !gun(x, y - 2) || !gun(x, y + 2)) continue;
                    ++inside;
                    // Where the gun is drawn in front of the wall the pixel keeps its colour; a
                    // difference means that the wall covers it.
                    covered += differ(shown, walled, x, y);
                }
            }
            EXPECT_GT(inside, 5000) << "gun " << row.ID << " " << pose;
            // Integer division sets the limit: with 5001 pixels inside it is 50, so 49 covered
            // ones still pass.
            EXPECT_LT(covered, inside / 100)
                << "gun " << row.ID << " " << pose << " at level " << kPlaces[i % std::size(kPlaces)];
        }
    }
}

TEST_F(GunHandling, AMouseTurnsWhileSpaceFiresAndEitherMayLiftFirst) {
    EnterLevel(1, GameType::True);
    Wait(0.5f);
    input::Push({Kind::SecondFingerDown});
    input::Push({Kind::Down, input::kMouse, TurnPoint()});
    Wait(0.5f);
    EXPECT_LT(Gun().ShowGunbullet, Gun().Gunbullet);

    // The trigger is let go while the mouse stays down. From here on the magazine must hold still,
    // yet the same mouse press must go on turning the view.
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
    // A finger still taken for held would either go on firing or keep the new press from firing;
    // exactly one round fewer rules out both.
    EXPECT_EQ(Gun().ShowGunbullet, left - 1);
}

TEST_F(GunHandling, EveryGunEmptiesAndReloadsWhateverPosesAreAskedOfIt) {
    for (const GunType type : EnumValues<GunType>()) {
        SCOPED_TRACE(EnumName(type));
        Arm(type);
        EnterLevel(1, GameType::True);
        // With one round left, the next shot empties the gun, and the reload has to start without
        // being asked for.
        Gun().ShowGunbullet = 1;
        Shoot(0.2f);
        ASSERT_TRUE(WaitUntil([] { return Gun().IsReloading(); }, 1));
        // Both poses are asked for at every poll, so a reload that either of them could break off
        // would leave the magazine short.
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
    // Keeps the last progress seen before the gun leaves the shot state; 1 is the whole animation.
    // If the state was never entered, played stays 0 and the test fails.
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
    // The second request comes while the first reload is still running and must not be charged
    // again.
    Gun().OnClickHuandanButton();
    EXPECT_EQ(SkillMananger::GetHero().bulletcount, spare - 1);
}

TEST_F(GunHandling, AHeroOutOfAmmunitionGoesOnWithAPistolThatNeedsNone) {
    EnterHeroLevel();
    SkillMananger::GetHero().bulletcount = 0;
    Gun().ShowGunbullet = 1;
    // Ten seconds leave room for the last round, the change of gun and further shots, so the
    // pistol is still firing when its state is read.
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

    // The count was set to 2 and the reload broken off, so one below a full magazine shows that
    // the gun in hand was loaded before this shot.
    EXPECT_EQ(Gun().ShowGunbullet, Gun().Gunbullet - 1);
    EXPECT_EQ(GunsShown(), 1);
}

TEST_F(GunHandling, TheDamagePerkStrengthensTheGunWithoutShowingASecondOne) {
    EnterHeroLevel();
    const float plain = Gun().GetDamage();
    const int spare = SkillMananger::GetHero().bulletcount;
    SkillMananger::AddState(SkillType::AddDamage);
    // Adding the perk changes the hero's state, and this call brings the gun into line with it. It
    // must neither show a second gun nor take a spare magazine.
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
    // The won level adds one spare magazine, while the seven loaded rounds are carried over
    // without being topped up.
    EXPECT_EQ(SkillMananger::GetHero().bulletcount, spare + 1);
}

TEST_F(GunHandling, ADeadPlayerNeitherFiresNorComesBackThroughASwap) {
    EnterLevel(1, GameType::True);
    Wait(0.5f);
    Gun().ToDead();
    Shoot();
    // Nothing was fired before the death, so the magazine must still be full.
    EXPECT_EQ(Gun().ShowGunbullet, Gun().Gunbullet);

    Gun().OnClickSwappedGunsButton();
    EXPECT_EQ(Gun().fsm.CurrentStateID(), StateID::DeadState);
    EXPECT_TRUE(WaitForResult(3));
}

}  // namespace
