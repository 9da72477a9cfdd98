#include <fmt/format.h>

#include "core/panels/ui_manager.h"
#include "core/tables/data.h"
#include "hub/popups/money_panel.h"
#include "platform/time/wall_clock.h"
#include "rewards/daily/daily_chain.h"
#include "rewards/daily/sign_in_panel.h"
#include "rewards/daily/task_panel.h"
#include "rewards/wheel/wheel_panel.h"
#include "support/core_test.h"

namespace {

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
};

TEST_F(Daily, TheChainNeedsANewDayAndFourMoreLevels) {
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
    Data::MissionData()[0].AwardType = "Medals";
    UiMananger::Get().OpenUi(ClassEnum::UIType::UITaskPanel);
    Wait(0.5f);

    play.Tap("NORMAL/Claim");
    EXPECT_TRUE(Player().Task_TodayTaskGetState[0]);
    EXPECT_EQ(Player().gold + Player().diamond, 0);
}

TEST_F(Daily, TheBigPrizeReplacesAWaitingBoxOnce) {
    Given(R"({"Task_TodayTaskGetState": [true, true, true, true, true, true, true, true]})");
    Start();
    UiMananger::Get().OpenUi(ClassEnum::UIType::UITaskPanel);
    Wait(0.5f);

    for (const int expected : {UITaskPanel::kBigPrizeBox, 3}) {
        Game().boxID = 3;
        play.Tap("BigPrize/Claim");
        EXPECT_EQ(Game().GetBoxId(), expected);
    }
}

TEST_F(Daily, ASaveDatedAheadOfTheClockPaysTheDayOnTheNextDayAndNotTwiceToday) {
    // The clock starts on 1 March 2026 at 10:00.
    for (const char* ahead : {"03/02/2026 09:00:00", "03/01/2027 10:00:00", "01/01/2100 00:00:00"}) {
        SCOPED_TRACE(ahead);
        Given(fmt::format(R"({{"wave": 20, "DailyWinWave": 4, "HaveOpenBigBox": true, "FrizeData": {{"FrizeCount": 0}},
                              "LastCheckTime": "{0}", "FreePrizeTime": "{0}", "DailyWin": "{0}",
                              "_StoreBoxDate": "{0}"}})",
                          ahead));
        // What the sign-in, the wheel, the daily chain (four levels on) and the shop's big box offer.
        const auto offered = [this] {
            Player().wave = Player().DailyWinWave + 4;
            auto& signIn = *UiMananger::Open<UISignInPanel>(ClassEnum::UIType::UISignInPanel);
            auto& wheel = *UiMananger::Open<UIPrizePanel>(ClassEnum::UIType::UIPrizePanel);
            Step();
            return std::tuple(signIn._double_btn->GetNode().Active(), wheel._free_button->GetNode().Active(),
                              Player().FrizeData.FrizeCount, DailyWin::IsDue(Player()), !Player().HaveOpenBigBox);
        };
        Start();
        EXPECT_EQ(offered(), std::tuple(false, false, 0, false, false));
        Restart(24);
        EXPECT_EQ(offered(), std::tuple(true, true, wheel::kVideoSpins, true, true));
        Quit();
        wall_clock::Set({2026, 3, 1, 10});
    }
}

TEST_F(Daily, ADayClaimedOnAClockSetForwardComesBackTheDayAfterItIsSetBack) {
    constexpr double kMonth = 30.0 * 24 * 3600;
    Start();
    wall_clock::Shift(kMonth);
    UISignInPanel& panel = OpenSignInOn(0, false);
    panel.CheckIn(1);
    Wait(2);
    panel.ClosePanel();
    Wait(0.5f);

    wall_clock::Shift(-kMonth);
    Step();
    UiMananger::Open<UISignInPanel>(ClassEnum::UIType::UISignInPanel);
    Step();
    EXPECT_FALSE(panel._double_btn->GetNode().Active());
    panel.ClosePanel();
    Wait(0.5f);

    wall_clock::Shift(24 * 3600);
    UiMananger::Open<UISignInPanel>(ClassEnum::UIType::UISignInPanel);
    Step();
    EXPECT_TRUE(panel._double_btn->GetNode().Active());
}

}  // namespace
