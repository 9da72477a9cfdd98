/*
 * Plays levels through the BattleTest fixture and checks how they end. The Losing tests enter a
 * level, bring about a loss by death, objective or timer, then hand over to ExpectLoss, which
 * waits for the result and checks the saved state. The Walking test wins a level instead and
 * watches the player's movement. Frame-by-frame checks hang on play.afterFrame, whose lambdas
 * write into the test's locals.
 */
#include "battle/enemies/npc_basic.h"
#include "battle/hud/kill_feed.h"
#include "battle/hud/world_marks.h"
#include "battle/objectives/objective_manager.h"
#include "battle/waves/wave_manager.h"
#include "core/tables/constant.h"
#include "core/tables/data.h"
#include "platform/physics/collider.h"
#include "platform/time/game_time.h"
#include "support/battle_test.h"

using ClassEnum::GameType;

namespace {

class Losing : public BattleTest {
protected:
    static constexpr int kRescueLevel = 5;
    static constexpr int kBombLevel = 11;

    /// Answers whatever the level asks before it starts.
    void GetGoing() {
        ASSERT_TRUE(fighter.FightUntil([] { return Body().isopen && game_time::Scale() > 0; }, 10));
    }
    // GetFailure() is false after a loss and true after a win, as the Walking test shows. The
    // unchanged wave proves that the level was not counted as passed.
    void ExpectLoss(int level) {
        ASSERT_TRUE(WaitForResult());
        EXPECT_FALSE(Game().GetFailure());
        EXPECT_EQ(Player().wave, level);
        EXPECT_EQ(game_time::Scale(), 1);
    }
};

TEST_F(Losing, APlayerWhoDoesNothingLoses) {
    for (const GameType mode : {GameType::Start, GameType::True}) {
        EnterLevel(1, mode);
        ExpectLoss(1);
    }
}

TEST_F(Losing, TheWoundedManTakesTheHitsAndIsLostWithTheLevel) {
    EnterLevel(kRescueLevel);
    GetGoing();
    ASSERT_TRUE(WaitUntil([] { return Gun().isDead; }, 120));
    // Full health here shows that the loss came through the objective, not through the player's
    // own death.
    EXPECT_EQ(Body().hp, Body().m_hp);
    ExpectLoss(kRescueLevel);
}

TEST_F(Losing, AnObjectiveCanBeLostInAHeroLevelThatBeganWithAPerk) {
    constexpr int kLevelWithPerk = 3;
    SceneData& level = *Data::GetSceneData(kLevelWithPerk);
    // The reference points into the level table, so this must be written before EnterLevel for the
    // level to start with it.
    level.Type = ClassEnum::Type::ZhiLiao;
    EnterLevel(kLevelWithPerk, GameType::Hero);
    GetGoing();
    ExpectLoss(kLevelWithPerk);
}

TEST_F(Losing, TheBombGoesOffWhenItsTimeIsUp) {
    // Keeps enemies from ending the level first, so that the timer decides.
    Game()._IsInvincible = true;
    EnterLevel(kBombLevel);
    GetGoing();
    const double start = game_time::Now();
    ASSERT_TRUE(WaitUntil([] { return Gun().isDead; }, 300));
    // WaveTime is scaled by 60: a value of 2 expects 121 and passes from 118 to 124.
    EXPECT_NEAR(game_time::Now() - start, Data::GetSceneData(kBombLevel)->WaveTime * 60 + 1, 3);
    ExpectLoss(kBombLevel);
}

// The last wave reported cleared while the player falls for good does not turn the loss into a win.
TEST_F(Losing, ALevelLostStaysLostWhenItsLastWaveIsClearedInTheFall) {
    for (const GameType mode : {GameType::Start, GameType::True}) {
        SCOPED_TRACE(EnumName(mode));
        EnterLevel(3, mode);
        GetGoing();
        Game()._IsResurgence = true;
        while (Body().hp > 0) Body().damage(1e6f);
        ASSERT_TRUE(Body().IsLostForGood());
        WaveMnanger& waves = *WaveMnanger::_instance;
        // Puts the index past the end, for example 5 with four waves, so that WaveOver() runs as
        // if none were left.
        waves.index = static_cast<int>(waves.waves.size()) + 1;
        waves.WaveOver();
        ExpectLoss(3);
    }
}

TEST_F(Losing, AShotStillInTheAirWhenTheLevelIsLostWinsNothing) {
    enum class Loss { GivenUp, OfferRanOut, BombWentOff };
    constexpr struct {
        Loss loss;
        int level;
        const char* how;
    } kLosses[] = {
        {Loss::GivenUp, 45, "given up"},
        {Loss::OfferRanOut, 45, "the revive offer ran out"},
        {Loss::BombWentOff, kBombLevel, "the bomb went off"},
    };
    for (const auto& [loss, level, how] : kLosses) {
        Arm(GunType::MG34, AdvisedAttack(level));
        EnterLevel(level);
        Game()._IsInvincible = true;
        // The last enemy, with a shot on its way to him that finishes him.
        int before = Gun().ShowGunbullet;
        bool fired = false;
        ASSERT_TRUE(fighter.FightUntil(
            [&] {
                // Updated on every call, even while several enemies live, so a drop seen below
                // belongs to this frame: 30 then 29 is a shot, while a reload raises the count and
                // is not.
                const int left = std::exchange(before, Gun().ShowGunbullet);
                if (fired || WaveMnanger::_instance->_enemyCount != 1) return fired;
                for (const Node* enemy : WaveMnanger::_instance->targetList) enemy->Get<NpcBasic>()->m_hp = 1;
                return fired = Gun().ShowGunbullet < left;
            },
            200))
            << how;
        // Must come off before the damage below, or the player would not fall.
        Game()._IsInvincible = false;
        const int kills = Game().GetGameData().killCount;
        const int rows = Hud().gridPanel->gridParent->ChildCount();
        if (loss == Loss::BombWentOff) {
            SpecificWaveMananger::_instance->Exit();
        } else {
            Body().damage(1e6f);
        }
        // Both revive cases begin with the same death; only this one taps, the other lets the
        // offer lapse within the wait for the result.
        if (loss == Loss::GivenUp) {
            Wait(2.2f);
            play.Tap("GiveUp");
        }

        // A number shown from here on is a new one: one that was free, or that was not there.
        int newNumbers = 0, mostRows = rows;
        std::map<const TextMove*, bool> wasFree;
        for (const Node& number : Hud().floatingTexts->Children()) {
            wasFree[number.Get<TextMove>()] = number.Get<TextMove>()->IsOpen;
        }
        play.afterFrame = [&] {
            if (!UICon::instance) return;
            for (const Node& number : Hud().floatingTexts->Children()) {
                const TextMove& shown = *number.Get<TextMove>();
                // IsOpen true means free. An entry seen for the first time counts as free, so a
                // number created already showing adds one; on later frames it is stored as taken
                // and adds nothing.
                const bool free = wasFree.try_emplace(&shown, true).first->second;
                newNumbers += free && !shown.IsOpen;
                wasFree[&shown] = shown.IsOpen;
            }
            // Keeps the peak, since a row could appear and vanish before the result.
            mostRows = std::max(mostRows, Hud().gridPanel->gridParent->ChildCount());
        };
        ASSERT_TRUE(WaitForResult(15)) << how;
        play.afterFrame = nullptr;
        EXPECT_FALSE(Game().GetFailure()) << how;
        EXPECT_EQ(Player().wave, level) << how;
        EXPECT_EQ(Game().GetGameData().killCount, kills) << how;
        EXPECT_EQ(newNumbers, 0) << how;
        EXPECT_EQ(mostRows, rows) << how << ": a row in the kill feed, with its medal";
    }
}

using Walking = BattleTest;

TEST_F(Walking, GoesOnCleanlyWhenEveryWaveIsClearedBeforeItsStopIsReached) {
    EnterLevel(3);
    Vec3 before = Body().GetNode().Position();
    float longestStride = 0;
    // Stays -1 if the callback never gets past its guard, which fails the check for 0.
    int left = -1;
    play.afterFrame = [&] {
        if (!PlayerMove::playerMove) return;
        const Vec3 now = Body().GetNode().Position();
        longestStride = std::max(longestStride, glm::distance(std::exchange(before, now), now));
        // Loops over a copy, because a kill may change targetList.
        for (Node* enemy : std::vector(WaveMnanger::_instance->targetList)) {
            enemy->Get<NpcBasic>()->Damge(Tag::Npc, 1e6f, enemy->Position());
        }
        left = WaveMnanger::_instance->_enemyCount;
    };

    ASSERT_TRUE(WaitForResult(60));
    EXPECT_TRUE(Game().GetFailure());
    EXPECT_EQ(left, 0);
    // The limit is a speed of 3.1 per second over one frame: with frames of 0.02 seconds, 0.062. A
    // jump to the next stop would exceed it.
    EXPECT_LT(longestStride, 3.1f * game_time::kFrameSeconds);
}

}  // namespace
