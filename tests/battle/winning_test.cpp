/*
 * Plays whole levels with a simulated fighter and checks that the advised attack is enough to win
 * and that a win cannot be undone. The tests set up the gun and talents they need before
 * EnterLevel(), then let the fighter play and read the outcome from the player's and the game's
 * data. The last test also acts on the running level itself, through a hook called after each
 * frame.
 */
#include "battle/enemies/npc_basic.h"
#include "battle/perks/skill_manager.h"
#include "battle/waves/wave_manager.h"
#include "core/rules/sections.h"
#include "core/rules/talents.h"
#include "core/tables/constant.h"
#include "platform/physics/collider.h"
#include "platform/time/game_time.h"
#include "support/battle_test.h"

using ClassEnum::GameType;

namespace {

class Section : public BattleTest, public testing::WithParamInterface<int> {
protected:
    /// In talents alone, about what a player who has reached the level has in talents and equipment.
    static void TrainFor(int level) {
        // Multiplying before dividing keeps the fraction until the end: level 10 gives 15 here and
        // 6 below, level 1 gives 1 and 0.
        for (const Talent talent : {Talent::HitPoints, Talent::Damage}) {
            Player().TalentLevelList[static_cast<int>(talent)] = level * 3 / 2;
        }
        for (const Talent talent : {Talent::Critical, Talent::Dodge}) {
            Player().TalentLevelList[static_cast<int>(talent)] = level * 2 / 3;
        }
    }
};

TEST_P(Section, IsWonLevelByLevelWithTheAdvisedAttack) {
    for (int level = sections::FirstLevelOf(GetParam()); level <= sections::LastLevelOf(GetParam()); ++level) {
        Arm(GunType::M4A1, AdvisedAttack(level));
        TrainFor(level);
        EnterLevel(level);
        EXPECT_TRUE(fighter.Fight()) << "level " << level;
        EXPECT_EQ(Player().wave, level + 1);
    }
}

// Range() leaves out its end, so the + 1 brings in the section that holds the last layout.
INSTANTIATE_TEST_SUITE_P(Every, Section, testing::Range(1, sections::SectionOf(sections::kLayoutCount) + 1));

using Winning = BattleTest;

TEST_F(Winning, EveryClassOfGunWinsInTheNormalAndHardModes) {
    constexpr int kLevel = 10;  // With a grenadier, a shield and a drone.
    for (const GameType mode : {GameType::Start, GameType::True}) {
        for (const GunType gun : {GunType::M9, GunType::UMP9, GunType::AK47, GunType::M870, GunType::Kar98K}) {
            Arm(gun, AdvisedAttack(kLevel));
            EnterLevel(kLevel, mode);
            EXPECT_TRUE(fighter.Fight()) << EnumName(gun) << " in the mode " << EnumName(mode);
        }
    }
}

TEST_F(Winning, AHeroGoesThroughElevenLevelsWithPerks) {
    Arm(GunType::AK47, 2 * AdvisedAttack(sections::kLevelsPerSection));
    Player().TalentLevelList[static_cast<int>(Talent::HitPoints)] = 20;
    EnterLevel(1, GameType::Hero);

    // One Fight() covers the whole chain, since a won hero level leads straight into the next one
    // until the eleventh.
    EXPECT_TRUE(fighter.Fight());
    EXPECT_EQ(Player().herowave, 12);
    EXPECT_FALSE(Skill::SkillMananger::GetskillObjs().empty());
}

// Once the last enemy has fallen, a rocket or a grenade still in flight, or any hit, in the moment before the result
// neither offers a revive nor fells the player, in every mode and on a level with an objective.
TEST_F(Winning, AHitAfterTheLastEnemyFallsChangesNothing) {
    constexpr struct {
        int level;
        GameType mode;
        bool reviveUsed;
        const char* how;
    } kCases[] = {
        {3, GameType::Start, false, "with the revive offered"}, {3, GameType::Start, true, "with the revive used"},
        {3, GameType::True, false, "in the hard mode"},         {3, GameType::Hero, false, "with the hero's revive"},
        {11, GameType::Start, false, "with a bomb to guard"},
    };
    for (const auto& [level, mode, reviveUsed, how] : kCases) {
        SCOPED_TRACE(how);
        EnterLevel(level, mode);
        ASSERT_TRUE(fighter.FightUntil([] { return Body().isopen && game_time::Scale() > 0; }, 10));
        Game()._IsResurgence = reviveUsed;
        bool paused = false, fell = false;
        play.afterFrame = [&] {
            // The hook also runs in frames where the scene has no player or no waves, such as
            // after the level has been left.
            if (!PlayerMove::playerMove || !WaveMnanger::_instance) return;
            // Loops over a copy, because an enemy that dies may take itself off targetList.
            for (Node* enemy : std::vector(WaveMnanger::_instance->targetList)) {
                enemy->Get<NpcBasic>()->Damge(Tag::Npc, 1e6f, enemy->Position());
            }
            // The hit lands in the very frame in which the last enemy falls, and again in each
            // later frame while the hook is set.
            if (WaveMnanger::_instance->_enemyCount == 0) Body().damage(1e6f);
            paused |= game_time::Scale() == 0;
            fell |= Gun().isDead;
        };
        ASSERT_TRUE(WaitUntil([] { return Game().HasLevelEnded(); }, 60));
        Wait(1.5f);
        // The hook refers to paused and fell of this round, so it must go before they do.
        play.afterFrame = nullptr;
        // GetFailure() is true after a win.
        EXPECT_TRUE(Game().GetFailure());
        EXPECT_FALSE(paused);
        EXPECT_FALSE(fell);
    }
}

}  // namespace
