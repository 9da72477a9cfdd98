/*
 * Plays the rewards that come round with the calendar: the check-in, the free spin, the shop's
 * diamonds and box, the daily chain and the tasks. Tests put the player into a known state, either
 * by writing fields of the running player or by giving a save before the start, then act through
 * the panels and read the player's data back. One fixture method opens the sign-in on a chosen
 * day; another takes whatever is on offer and returns it as text. The last test compares that text
 * after moves of the clock, the time zone and restarts.
 */
#include <sstream>

#include <fmt/format.h>

#include "core/panels/ui_manager.h"
#include "core/tables/data.h"
#include "hub/popups/money_panel.h"
#include "platform/time/wall_clock.h"
#include "rewards/daily/daily_chain.h"
#include "rewards/daily/sign_in_panel.h"
#include "rewards/daily/task_panel.h"
#include "rewards/shop/shop_rules.h"
#include "rewards/wheel/wheel_panel.h"
#include "support/clock_moves.h"
#include "support/core_test.h"

namespace {

// Must match the words, their order and the trailing space that ClaimTheDay appends, since whole
// strings are compared.
constexpr const char* kAll = "sign-in spin diamonds box ";

class Daily : public CoreTest {
protected:
    /// The sign-in, open on a day not yet claimed today, of the first week or of a later one.
    UISignInPanel& OpenSignInOn(int day, bool laterWeek) {
        Player().CheckInTime = day;
        Player()._checkInIndex = laterWeek;
        Player().LastCheckTime.clear();
        auto& panel = *UiMananger::Open<UISignInPanel>(ClassEnum::UIType::UISignInPanel);
        Step();
        return panel;
    }

    /// Takes every reward of the day that is on offer, as its panel or its button would, and names those it took.
    std::string ClaimTheDay() {
        // Grows in a fixed order, whatever is on offer: sign-in, spin, diamonds, box. A visit that
        // finds nothing returns an empty string.
        std::string taken;
        auto& signIn = *UiMananger::Open<UISignInPanel>(ClassEnum::UIType::UISignInPanel);
        Wait(0.1f);
        // The button's state decides whether there is an offer, so a button left active on a
        // claimed day shows up as a second payment.
        if (signIn._double_btn->GetNode().Active()) {
            signIn.CheckIn(1);
            taken += "sign-in ";
        }
        Wait(2);
        signIn.ClosePanel();
        Wait(0.5f);

        auto& wheel = *UiMananger::Open<UIPrizePanel>(ClassEnum::UIType::UIPrizePanel);
        Wait(0.1f);
        if (wheel._free_button->GetNode().Active()) {
            wheel.AdPrize();
            taken += "spin ";
        }
        Wait(8);
        wheel.ClosePanel();
        Wait(0.5f);

        // Taken after both panels have closed, so the shop's two offers are judged on the player
        // as the check-in and the spin left it.
        PlayerInfo& player = SavedPlayer();
        if (shop::CanClaim(shop::kFreeDiamonds, player)) {
            shop::Claim(shop::kFreeDiamonds, player);
            taken += "diamonds ";
        }
        // Claimed by writing the two fields directly. The flag alone doesn't block the claim: once
        // the stored date lies on an earlier day, the box is on offer again even though the flag
        // is still true.
        if (!player.HaveOpenBigBox || calendar::IsNewDaySince(player._StoreBoxDate)) {
            player.HaveOpenBigBox = true;
            player._StoreBoxDate = calendar::NowText();
            taken += "box ";
        }
        return taken;
    }
};

TEST_F(Daily, TheChainNeedsANewDayAndFourMoreLevels) {
    // With a date, both conditions count: wave 20 is 16 levels past 4, but the chain already ran
    // on that date; a day later 7 is only three levels on and 8 is the needed four. Without a
    // date, waves 4 and 5 are due, 3 and 6 are not, even though 5 is just one past the last wave.
    const struct {
        int wave;
        const char* lastChain;
        int lastWave;
        bool due;
    } cases[] = {
        {3, "", 0, false},
        {4, "", 0, true},
        {5, "", 4, true},
        {6, "", 4, false},
        {20, "03/01/2026 00:00:00", 4, false},
        {7, "02/28/2026 23:59:59", 4, false},
        {8, "02/28/2026 23:59:59", 4, true},
    };
    Start();
    for (const auto& [wave, lastChain, lastWave, due] : cases) {
        Player().wave = wave;
        Player().DailyWin = lastChain;
        Player().DailyWinWave = lastWave;
        EXPECT_EQ(DailyWin::IsDue(Player()), due) << wave << " " << lastChain;
    }
}

TEST_F(Daily, GiftDaysPayDiamondsOnlyAfterTheFirstWeek) {
    // The same two days are tried in both weeks, so the pay can differ only because of the week.
    const struct {
        int day;
        bool laterWeek;
        int diamonds;
    } cases[] = {{2, false, 0}, {6, false, 0}, {2, true, 80}, {6, true, 240}};
    for (const auto& [day, laterWeek, diamonds] : cases) {
        Start();
        Player().diamond = 0;
        UISignInPanel& panel = OpenSignInOn(day, laterWeek);
        panel.CheckIn(2);
        // A repeated claim must change nothing: day 2 of a later week still ends with 80 diamonds,
        // and CheckInTime goes from 2 to 3, not to 4.
        panel.CheckIn(2);
        EXPECT_EQ(Player().diamond, diamonds) << day;
        EXPECT_EQ(Player().CheckInTime, day + 1);
        EXPECT_EQ(panel._gunfireCon->ActiveSelf(), !laterWeek);
        Quit();
    }
}

TEST_F(Daily, TheDiamondsOfADayBurstFromItsOwnTile) {
    Start();
    for (const int day : {1, 4}) {
        UISignInPanel& panel = OpenSignInOn(day, true);
        panel.CheckIn(1);
        const auto& flyIn = *UiMananger::Find<UIMoneyPanel>(ClassEnum::UIType::UIMoneyPanel);
        // After the first week every day is a child of the list.
        const Vec3 tile = panel.Content->Child(day).Position();
        // Finds the list's tile closest to a point. The burst needn't start exactly on its tile,
        // only nearer to it than to the others; the result is a tile's own position, so it can be
        // compared for equality.
        const auto nearest = [&](Vec3 point) {
            Vec3 best = panel.Content->Child(0).Position();
            for (const Node& item : panel.Content->Children()) {
                if (glm::distance(item.Position(), point) < glm::distance(best, point)) best = item.Position();
            }
            return best;
        };
        EXPECT_EQ(nearest(flyIn.text_money->GetNode().Position()), tile) << day;
        EXPECT_EQ(nearest(flyIn.Diamond.icons.front()->GetNode().Position()), tile) << day;
        Wait(2);
        panel.ClosePanel();
        Wait(0.5f);
    }
}

TEST_F(Daily, ATaskWithAnUnknownRewardIsClaimedWithoutPay) {
    Given(R"({"gold": 0, "diamond": 0, "Task_TodayPassStageCount": 5})");
    Start();
    // Changed before the panel opens, so the panel meets a reward type that is neither gold nor
    // diamonds.
    Data::MissionData()[0].AwardType = "Medals";
    UiMananger::Get().OpenUi(ClassEnum::UIType::UITaskPanel);
    Wait(0.5f);

    play.Tap("NORMAL/Claim");
    EXPECT_TRUE(Player().Task_TodayTaskGetState[0]);
    // Both balances start at 0, so one sum shows a payment of either kind.
    EXPECT_EQ(Player().gold + Player().diamond, 0);
}

TEST_F(Daily, TheBigPrizeReplacesAWaitingBoxOnce) {
    Given(R"({"Task_TodayTaskGetState": [true, true, true, true, true, true, true, true]})");
    Start();
    UiMananger::Get().OpenUi(ClassEnum::UIType::UITaskPanel);
    Wait(0.5f);

    // The waiting box is set back to 3 before each tap. The first tap turns it into the big
    // prize's box; the second must leave the 3 alone, as the prize is already claimed.
    for (const int expected : {UITaskPanel::kBigPrizeBox, 3}) {
        Game().boxID = 3;
        play.Tap("BigPrize/Claim");
        EXPECT_EQ(Game().GetBoxId(), expected);
    }
}

TEST_F(Daily, NoClockMoveAndNoTimeZonePaysADayTwice) {
    // "c" claims what is offered, "r" restarts, "z+14" flies to the zone 14 hours ahead of UTC, and "-24" sets the
    // device's clock a day back. Each move is followed by a few seconds of play.
    const struct {
        // The numbers count hours: 70,000,000 of them are nearly 8,000 years, which takes a clock
        // in 2026 beyond the year 9999.
        const char* moves;
        // One entry for each "c" of the moves, in their order; an empty string is a visit that
        // must find nothing.
        std::vector<const char*> claims;
    } cases[] = {
        {"c -24 +24 c", {kAll, ""}},
        {"c +24 c -24 c", {kAll, kAll, ""}},
        {"c -24 r +24 r c", {kAll, ""}},
        {"z+14 c z-11 c z+14 c", {kAll, "", ""}},
        {"c -168 +168 +24 c", {kAll, kAll}},
        {"c +1 c", {kAll, ""}},
        // Past the last year that a saved date can hold, the clock stands still on its last day.
        {"c +70000000 c c r c", {kAll, kAll, "", ""}},
    };
    for (const auto& [moves, claims] : cases) {
        SCOPED_TRACE(moves);
        // The save's dates all lie on the day before this one, so the first "c" of each case finds
        // all four rewards on offer.
        wall_clock::Set({2026, 3, 1, 10});
        Given(R"({"wave": 20, "DailyWinWave": 4, "HaveOpenBigBox": true, "_StoreBoxDate": "02/28/2026 09:00:00",
                  "LastCheckTime": "02/28/2026 09:00:00", "FreePrizeTime": "02/28/2026 09:00:00",
                  "FreeDiamondNum": 1, "LastFreeDiamond": "02/28/2026 09:00:00", "LatestUtc": "", "dateTime": ""})");
        Start();
        std::vector<std::string> taken;
        std::istringstream words(moves);
        for (std::string move; words >> move;) {
            if (move == "c") {
                taken.push_back(ClaimTheDay());
            } else if (move == "r") {
                Restart();
            } else {
                MoveClock(move, 3600);
            }
            Wait(3);
        }
        EXPECT_THAT(taken, testing::ElementsAreArray(claims));
        Quit();
    }
}

}  // namespace
