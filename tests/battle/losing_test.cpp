#include "battle/enemies/npc_basic.h"
#include "battle/waves/wave_manager.h"
#include "core/tables/constant.h"
#include "core/tables/data.h"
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
    EXPECT_EQ(Body().hp, Body().m_hp);
    ExpectLoss(kRescueLevel);
}

TEST_F(Losing, AnObjectiveCanBeLostInAHeroLevelThatBeganWithAPerk) {
    constexpr int kLevelWithPerk = 3;
    SceneData& level = *Data::GetSceneData(kLevelWithPerk);
    level.Type = ClassEnum::Type::ZhiLiao;
    EnterLevel(kLevelWithPerk, GameType::Hero);
    GetGoing();
    ExpectLoss(kLevelWithPerk);
}

TEST_F(Losing, TheBombGoesOffWhenItsTimeIsUp) {
    Game()._IsInvincible = true;
    EnterLevel(kBombLevel);
    GetGoing();
    const double start = game_time::Now();
    ASSERT_TRUE(WaitUntil([] { return Gun().isDead; }, 300));
    EXPECT_NEAR(game_time::Now() - start, Data::GetSceneData(kBombLevel)->WaveTime * 60 + 1, 3);
    ExpectLoss(kBombLevel);
}

using Walking = BattleTest;

TEST_F(Walking, GoesOnCleanlyWhenEveryWaveIsClearedBeforeItsStopIsReached) {
    EnterLevel(3);
    Vec3 before = Body().GetNode().Position();
    float longestStride = 0;
    int left = -1;
    play.afterFrame = [&] {
        if (!PlayerMove::playerMove) return;
        const Vec3 now = Body().GetNode().Position();
        longestStride = std::max(longestStride, glm::distance(std::exchange(before, now), now));
        for (Node* enemy : std::vector(WaveMnanger::_instance->targetList)) {
            enemy->Get<NpcBasic>()->Damge(Tag::Npc, 1e6f, enemy->Position());
        }
        left = WaveMnanger::_instance->_enemyCount;
    };

    ASSERT_TRUE(WaitForResult(60));
    EXPECT_TRUE(Game().GetFailure());
    EXPECT_EQ(left, 0);
    EXPECT_LT(longestStride, 3.1f * game_time::kFrameSeconds);
}

}  // namespace
