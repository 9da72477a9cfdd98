/*
 * Checks the game's rules on fixed inputs: weighted draws, countdowns and their clock text,
 * calendar days, equipment and the red dots of the daily tasks. Many cases build a small value by
 * hand and compare the result. The bonus and task tests first write to the shared data tables,
 * because those rules take their figures from there.
 */
#include <limits>

#include <gmock/gmock.h>

#include "core/rules/countdown.h"
#include "core/rules/daily_tasks.h"
#include "core/rules/equipment.h"
#include "core/rules/weighted_draw.h"
#include "core/save/player_info.h"
#include "core/tables/data.h"
#include "support/authored_tables.h"

namespace {

using testing::ElementsAre;

TEST(Rules, AWeightedDrawGivesWhatIsLeftOverToTheFirstEntry) {
    constexpr int kWeights[] = {3, 14, 14};
    // The weights add up to 31: rolls 0 to 2 give entry 0, 3 to 16 entry 1 and 17 to 30 entry 2.
    // Rolls from 31 on lie past the total and fall to entry 0.
    const std::pair<int, std::size_t> cases[] = {{0, 0}, {2, 0}, {3, 1}, {16, 1}, {17, 2}, {30, 2}, {31, 0}, {100, 0}};
    for (const auto& [roll, entry] : cases) EXPECT_EQ(PickWeighted(kWeights, roll), entry) << roll;
}

TEST(Rules, ACountdownBorrowsAMinuteOnlyWhenItsSecondsRunOut) {
    EXPECT_EQ(Countdown(4, 1).Ticked(1), Countdown(3, 60));
    EXPECT_EQ(Countdown(3, 60).Ticked(1), Countdown(3, 59));
    EXPECT_EQ(Countdown(0, 1).Ticked(1), Countdown(0, 0));
    // 3:20 is 200 seconds; after 165.9 of them 34.1 are left, which round up to 35.
    EXPECT_EQ(Countdown(3, 20).After(165.9), Countdown(0, 35));
    EXPECT_TRUE(Countdown(10, 0).After(1e12).IsOver());
}

TEST(Rules, ACountdownReadsAsAClockWouldShowTheSameMoment) {
    const std::pair<Countdown, const char*> shown[] = {
        {{1, 60}, "02:00"}, {{30, 60}, "31:00"}, {{60, 60}, "61:00"}, {{4, 7}, "04:07"}, {{0, 0}, "00:00"}};
    for (const auto& [left, text] : shown) EXPECT_EQ(left.Text(), text) << left.minutes << ":" << left.seconds;

    EXPECT_EQ(ClockText(3 * 3600, ClockFrom::Hours), "03:00:00");
    EXPECT_EQ(ClockText(13 * 3600 + 59 * 60 + 60, ClockFrom::Hours), "14:00:00");
    EXPECT_EQ(ClockText(-5), "00:00");
}

TEST(Rules, EveryCountdownKeepsToItsClocksWidthAtAnyGap) {
    constexpr int kHour = 3600, kDay = 24 * kHour;
    const struct {
        int seconds;
        const char* minutes;
        const char* hours;
    } shown[] = {
        {99 * 60 + 59, "99:59", "01:39:59"},
        {100 * 60, "1h40", "01:40:00"},
        {23 * kHour + 18 * 60 + 7, "23h18", "23:18:07"},
        {99 * kHour + 59 * 60 + 59, "99h59", "99:59:59"},
        {100 * kHour, "4d04", "4d04"},
        {99 * kDay + 23 * kHour + 59, "99d23", "99d23"},
        {std::numeric_limits<int>::max(), "99d23", "99d23"},
    };
    // The minutes form changes to hours at 100 minutes, and both forms change to days at 100
    // hours, which is 4 days and 4 hours. The text stops growing at 99d23.
    for (const auto& [seconds, minutes, hours] : shown) {
        EXPECT_EQ(ClockText(seconds), minutes) << seconds;
        EXPECT_EQ(ClockText(seconds, ClockFrom::Hours), hours) << seconds;
    }
}

TEST(Rules, ACountdownDoesNotGrowWhenTheClockRunsBackwards) {
    EXPECT_EQ(Countdown(5, 0).After(-86400), Countdown(5, 0));
    EXPECT_EQ(Countdown(5, 0).Ticked(-1), Countdown(4, 60));
}

TEST(Rules, ANewDayComesAtMidnightAndWithTheNewYear) {
    EXPECT_FALSE(calendar::IsNewDay({2026, 1, 31}, {2026, 1, 31, 23, 59, 59}));
    EXPECT_TRUE(calendar::IsNewDay({2026, 1, 31, 23, 59, 59}, {2026, 2, 1}));
    EXPECT_TRUE(calendar::IsNewDay({2026, 12, 31}, {2027, 1, 1}));
    EXPECT_FALSE(calendar::IsNewDay({2026, 5, 2}, {2026, 5, 1}));
}

TEST(Rules, AGrantFillsAGapOrReplacesTheLowestItemOfALowerTier) {
    const auto grant = [](std::vector<int> bag, int id) {
        PlayerInfo player{.GridList = bag, .GridLevelList = bag};
        equipment::Grant(player, id, id);
        EXPECT_EQ(player.GridLevelList, player.GridList);
        return player.GridList;
    };
    EXPECT_THAT(grant({9, 0, 0}, 6), ElementsAre(9, 6, 0));
    // In a full bag the first of the two 1s gives way. A smaller id is not enough to be replaced:
    // in the next case 2 and 4 stay.
    EXPECT_THAT(grant({2, 9, 1, 13, 1}, 6), ElementsAre(2, 9, 6, 13, 1));
    EXPECT_THAT(grant({2, 10, 4}, 6), ElementsAre(2, 10, 4));
}

TEST(Rules, OnlyEquippedItemsOfAKindAddToItsBonus) {
    InstallAuthoredTables();
    Data::GetEquipData(2)->Add = 5;
    Data::GetEquipData(4)->Add = 1;
    Data::GetEquipData(22)->Add = 10;
    const PlayerInfo player{.EquipList = {2, 0, 22, 4, 5}, .EquipLevelList = {10, 7, 4, 20, 50}};

    // Items 2 and 4 give 5 × 10 + 1 × 20 = 70 percent, and item 22 gives 10 × 4 = 40 percent of
    // dodge. The level 7 beside the empty slot adds nothing.
    EXPECT_FLOAT_EQ(equipment::EquippedBonus(player, equipment::Kind::HitPoints), 0.7f);
    EXPECT_FLOAT_EQ(equipment::EquippedBonus(player, equipment::Kind::Dodge), 0.4f);
}

TEST(Rules, RedDotsCountFinishedTasksAndThenTheBigPrize) {
    Data::MissionData() = {{.Target = 2, .Title = "KILL"}, {.Target = 1, .Title = "TURN"}};
    PlayerInfo player{.Task_TodayHeadShotCount = 2, .Task_TodayTaskGetState = {false, false}};
    EXPECT_EQ(tasks::RedDots(player), 1);
    player.Task_TodayTaskGetState = {true, false};
    EXPECT_EQ(tasks::RedDots(player), 0);
    player.Task_TodayTaskGetState = {true, true};
    // With both rewards taken, the dot now stands for the big prize.
    EXPECT_EQ(tasks::RedDots(player), 1);
    player.Task_BigPrizeGetState = true;
    EXPECT_EQ(tasks::RedDots(player), 0);
}

}  // namespace
