#include <set>

#include "core/events/event_manager.h"
#include "core/panels/ui_manager.h"
#include "platform/time/wall_clock.h"
#include "rewards/cash/cash_reward_manager.h"
#include "support/core_test.h"

namespace {

using Cash = CashRewardManager;

class CashReward : public CoreTest {
protected:
    CashReward() { Start(); }

    void OfferReward() {
        Cash::SetRewardCashNotStartGame(true);
        UiMananger::Get().OpenUi(ClassEnum::UIType::UiGetCashPanel);
    }
    void Tap(std::string_view name) {
        play.WaitFor(name);
        play.Tap(name);
    }
};

TEST_F(CashReward, ShrinksAsTheBalanceGrowsAndStopsAtNinetyFive) {
    const struct {
        int balance, least, most;
    } cases[] = {{0, 1000, 1200}, {999, 1000, 1200}, {1000, 100, 120}, {7999, 3, 5},
                 {9499, 1, 2},    {9500, 0, 0},      {-1, 0, 0}};
    for (const auto& [balance, least, most] : cases) {
        SCOPED_TRACE(balance);
        Player().cash = balance;
        std::set<int> rewards;
        int reported = 0;
        for (int draw = 0; draw < 3000; ++draw) rewards.insert(Cash::GetRandomCashNum(reported));
        EXPECT_EQ(*rewards.begin(), least);
        EXPECT_EQ(*rewards.rbegin(), most);
        EXPECT_EQ(reported, balance);

        Cash::SetRewardCashNotStartGame(true);
        EXPECT_EQ(Cash::RewardCashNotStartGame(), balance < 9500);
    }
}

TEST_F(CashReward, ClaimsComeBackOnALaterDayOnly) {
    const struct {
        DateTime spent, asked;
        int left;
    } cases[] = {{{2026, 3, 1, 0, 1}, {2026, 3, 1, 23, 59}, 0},
                 {{2026, 3, 1, 23, 59}, {2026, 3, 2}, 30},
                 {{2026, 12, 31}, {2027, 1, 1}, 30},
                 {{2027, 1, 1}, {2026, 12, 31}, 0}};
    for (const auto& [spent, asked, left] : cases) {
        wall_clock::Set(spent);
        Cash::SetRewardCashTodayLeftTimes(Cash::RewardCashTodayLeftTimes() - 31);
        wall_clock::Set(asked);
        EXPECT_EQ(Cash::RewardCashTodayLeftTimes(), left) << spent.ToString() << " to " << asked.ToString();
    }
}

TEST_F(CashReward, AWaitingRewardDoesNotSurviveARestart) {
    Cash::SetRewardCashNotStartGame(true);
    Restart();
    EXPECT_FALSE(Cash::RewardCashNotStartGame());
}

TEST_F(CashReward, TheHubGoesOnOnceAfterTheGuideAndOnceAfterARefusal) {
    int nextPopUps = 0;
    EventManager::AddEvent(UIButtonEvent::NextNov, Game(), [&] { ++nextPopUps; });
    OfferReward();
    Tap("ClaimCash");
    Wait(3);
    Tap("CashBalance");
    EXPECT_EQ(nextPopUps, 0);
    Wait(0.3f);
    Tap("Close");
    EXPECT_EQ(nextPopUps, 1);

    const int balance = Player().cash;
    OfferReward();
    Tap("Close");
    EXPECT_EQ(nextPopUps, 2);
    EXPECT_EQ(Player().cash, balance);
    EXPECT_FALSE(Cash::RewardCashNotStartGame());
    EXPECT_EQ(Cash::RewardCashTodayLeftTimes(), 29);
}

}  // namespace
