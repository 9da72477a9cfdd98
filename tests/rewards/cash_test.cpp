/*
 * Checks how large a cash reward is, how often it can be claimed and what is left of a claim when
 * the game is cut off. The kill test copies the data folder at each write during one claim, then
 * starts the game on every copy and reads back the balance, the claims left and the guide. Files
 * are laid only while the game is closed, and it must run again before the player is used.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/events/event_manager.h"
#include "core/panels/ui_manager.h"
#include "platform/storage/files.h"
#include "platform/time/wall_clock.h"
#include "playtest/screen.h"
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

    /// The data folder's files, as a kill would leave them now.
    using Files = std::map<std::string, std::string>;
    // The lock file is left out here and spared by LayFiles, so laying a snapshot neither brings
    // back a lock nor takes one away.
    Files FilesNow() const {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            if (!entry.is_regular_file() || entry.path().filename() == "running.lock") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = (std::ostringstream() << in.rdbuf()).str();
        }
        return files;
    }
    void LayFiles(const Files& files) {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            if (entry.path().filename() != "running.lock") std::filesystem::remove_all(entry.path());
        }
        for (const auto& [name, content] : files) std::ofstream(dataFolder.Path() / name, std::ios::binary) << content;
    }

    /// What a start makes of the files: the balance, the claims left, and whether the free claim is behind.
    struct Claimed {
        int cash, left;
        bool guided;
    };
    // The result is copied out while the game still runs. The game is closed on return, so a
    // caller that goes on playing must call Start itself.
    Claimed StartOn(const Files& files) {
        LayFiles(files);
        Start();
        const Claimed claimed{Player().cash, Cash::RewardCashTodayLeftTimes(), Cash::HasShowCashoutGuide()};
        Quit();
        return claimed;
    }
};

TEST_F(CashReward, ShrinksAsTheBalanceGrowsAndStopsAtNinetyFive) {
    const struct {
        int balance, least, most;
    } cases[] = {{0, 1000, 1200}, {999, 1000, 1200}, {1000, 100, 120}, {7999, 3, 5},
                 {9499, 1, 2},    {9500, 0, 0},      {-1, 0, 0}};
    // The balances sit on borders: 999 still draws at least 1000, 1000 drops to a tenth of that,
    // and from 9500, the ninety-five counted in hundredths, nothing is paid.
    for (const auto& [balance, least, most] : cases) {
        SCOPED_TRACE(balance);
        Player().cash = balance;
        std::set<int> rewards;
        int reported = 0;
        // The set is ordered, so its ends are the least and the greatest draw. The widest range
        // has 201 values; if they are equally likely, 3000 draws miss a given end about three
        // times in ten million.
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
    // The calendar day counts, not 24 hours: one minute across midnight brings back all 30, while
    // 23 hours and 58 minutes within a day bring none. Nor does a clock put back a day.
    for (const auto& [spent, asked, left] : cases) {
        wall_clock::Set(spent);
        // One more than a full day's 30 is taken off, so the claims are used up whatever the last
        // case left, and must read 0 rather than less.
        Cash::SetRewardCashTodayLeftTimes(Cash::RewardCashTodayLeftTimes() - 31);
        wall_clock::Set(asked);
        EXPECT_EQ(Cash::RewardCashTodayLeftTimes(), left) << spent.ToString() << " to " << asked.ToString();
    }
}

// A claim pays into the save and counts in the settings beside it: a kill at the instant of any write leaves it paid
// and counted, or neither, and the free first claim is not offered again once it has paid.
TEST_F(CashReward, AKillAtAnyWriteOfAClaimLeavesItPaidAndCountedOrNeither) {
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "a claim for a video" : "the first claim, free");
        Player().cash = 0;
        // The first claim is free until the guide has been shown; marking it as shown makes this
        // claim cost a video.
        if (video) Cash::SetHasShowCashoutGuide();
        Step();
        const Files before = FilesNow();
        std::vector<Files> instants;
        files::WatchWrites([&](const files::Path&) { instants.push_back(FilesNow()); });
        OfferReward();
        Tap("ClaimCash");
        if (video) {
            ASSERT_TRUE(WaitUntil([] { return !screen::Find("AdCard").empty(); }));
        }
        ASSERT_TRUE(WaitUntil([] { return screen::Find("AdCard").empty() && Player().cash > 0; }));
        Wait(0.5f);
        // The watch ends before Quit, so that writes made on quitting are not taken for part of
        // the claim.
        files::WatchWrites({});
        Quit();

        const Claimed unclaimed = StartOn(before);
        ASSERT_EQ(unclaimed.cash, 0);
        ASSERT_EQ(unclaimed.guided, video);
        bool paidOnce = false;
        for (std::size_t instant = 0; instant < instants.size(); ++instant) {
            SCOPED_TRACE("killed at write " + std::to_string(instant + 1) + " of " + std::to_string(instants.size()));
            const Claimed claimed = StartOn(instants[instant]);
            const bool paid = claimed.cash > 0;
            // Balance and count must tell the same story: one claim fewer with the money, the same
            // number without it.
            EXPECT_EQ(claimed.left, unclaimed.left - (paid ? 1 : 0));
            EXPECT_EQ(claimed.guided, video || paid);
            paidOnce |= paid;
        }
        // Without this, a claim that never reached the files would pass all the checks above.
        EXPECT_TRUE(paidOnce);

        // StartOn left the game closed; the next pass needs it running, in the state before the
        // claim.
        LayFiles(before);
        Start();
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
    // Neither the claim nor the tap on the balance may send the hub on; closing does, and once.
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
    // The first claim took one of the 30, and the refusal took none.
    EXPECT_EQ(Cash::RewardCashTodayLeftTimes(), 29);
}

}  // namespace
