/*
 * Checks the arithmetic of reward boxes, then the drawing of their cards. The box rules are plain
 * functions called with literal values; the card tests start the game first, since draws read the
 * player's weapons and change the player's counters. Random draws are repeated and gathered into
 * ordered sets, whose whole content is compared.
 */
#include "rewards/boxes/box_rules.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "core/tables/data.h"
#include "rewards/cards/card_draw.h"
#include "support/core_test.h"

using ClassEnum::AwaredType;
using testing::ElementsAre;

namespace {

TEST(BoxRules, TheRollDecidesTheKind) {
    const std::pair<int, int> cases[] = {{0, 3}, {10, 3}, {11, 2}, {30, 2}, {31, 1}, {99, 1}};
    for (const auto& [roll, kind] : cases) EXPECT_EQ(boxes::ArrivingKind(roll), kind) << roll;
}

TEST(BoxRules, ThePriceFallsToAFloorButTheCapWins) {
    struct Case {
        int fullPrice;
        float minutesLeft;
        int price;
    };
    // The price follows the share of time left: 50 * 30 / 60 = 25. Three minutes would make it
    // 2.5, which the floor lifts to 5; a full price of 3 lies below that floor and caps it.
    for (const Case& c : {Case{50, 60, 50}, {50, 59, 49}, {50, 30, 25}, {50, 3, 5}, {3, 1, 3}}) {
        const BoxData box{.OpenTime = 60, .DiamondOpenCount = c.fullPrice};
        EXPECT_EQ(boxes::DiamondPrice(box, c.minutesLeft), c.price) << c.minutesLeft;
    }
}

TEST(BoxRules, AWatchedTimerShowsSixtySecondsAndLosesNoLongPause) {
    struct Case {
        Countdown before;
        int seconds;
        const char* after;
    };
    // A whole minute is written as sixty seconds of the one below: 4:01 less a second is 240
    // seconds, so 03:60. A long pause is taken off in full, 300 - 125 = 175 seconds or 02:55, and
    // stops at zero.
    const Case cases[] = {{{5, 0}, 1, "04:60"}, {{4, 60}, 1, "04:59"},  {{4, 1}, 1, "03:60"},
                          {{0, 1}, 1, "00:00"}, {{5, 0}, 125, "02:55"}, {{3, 20}, 9000, "00:00"}};
    for (const Case& c : cases) {
        const Countdown left = boxes::Tick(c.before, c.seconds);
        EXPECT_EQ(fmt::format("{:02}:{:02}", left.minutes, left.seconds), c.after);
    }
}

class CardDraw : public CoreTest {
protected:
    CardDraw() { Start(); }
};

TEST_F(CardDraw, AmountsIncludeBothEndsButTheNumberOfCardsDoesNot) {
    const BoxData box{.Machinery = "1*2", .Equip = "3*4", .Diamond = "5*6", .RewardCount = "3*5"};
    std::set<std::size_t> sizes;
    std::map<AwaredType, std::set<int>> amounts, ids;
    for (int i = 0; i < 300; ++i) {
        const auto drawn = cards::DrawBox(box, 10, Player());
        sizes.insert(drawn.size());
        for (const CardTypeData& card : drawn) {
            amounts[card.awaredType].insert(card.count);
            ids[card.awaredType].insert(card.id);
        }
    }
    // The upper end of "3*5" is left out here, while "1*2" below yields both its ends, ten times
    // over with the 10 passed to DrawBox.
    EXPECT_THAT(sizes, ElementsAre(3, 4));
    EXPECT_THAT(amounts[AwaredType::Weapon], ElementsAre(10, 20));
    EXPECT_THAT(amounts[AwaredType::Equip], ElementsAre(30, 40));
    EXPECT_THAT(amounts[AwaredType::Diamond], ElementsAre(50, 60));
    EXPECT_THAT(amounts[AwaredType::Gold], testing::Each(testing::AllOf(testing::Ge(1000), testing::Le(3500))));
    EXPECT_THAT(ids[AwaredType::Equip], ElementsAre(1, 5, 9, 13, 17, 21));
}

TEST_F(CardDraw, EachDueGuaranteeGivesOneTopGradeGun) {
    // Both guarantees are due at 6. One draw settles one of them and leaves the other's count
    // standing, so the next draw gives a top grade too.
    Player()._Open3BoxCount = Player().__ADBoxOpenCount = 6;
    EXPECT_EQ(cards::DrawGrade(Player()), 4);
    EXPECT_EQ(std::pair(Player()._Open3BoxCount, Player().__ADBoxOpenCount), std::pair(0, 6));
    EXPECT_EQ(cards::DrawGrade(Player()), 4);
    EXPECT_EQ(Player().__ADBoxOpenCount, 0);

    Player()._Open3BoxCount = 5;
    cards::DrawGrade(Player());
    EXPECT_EQ(Player()._Open3BoxCount, 5);
}

TEST_F(CardDraw, AGiftGunIsDrawnOnlyOnceOwned) {
    EXPECT_THAT(cards::FilterGun(4, Player()), testing::Not(testing::Contains(8)));
    Player().OwnWeapon(8);
    EXPECT_THAT(cards::FilterGun(4, Player()), testing::Contains(8));
}

TEST_F(CardDraw, TheBestGunNotYetOwnedIsPresented) {
    // The equipment's 6 is the highest id here, but it is no gun and so must not win.
    const CardTypeData drawn[] = {{AwaredType::Weapon, 1, 1}, {AwaredType::Equip, 1, 6}, {AwaredType::Weapon, 1, 3}};
    EXPECT_EQ(cards::BestNewGun(drawn, Player()), 3);
    Player().OwnWeapon(3);
    EXPECT_EQ(cards::BestNewGun(drawn, Player()), 1);
    Player().OwnWeapon(1);
    EXPECT_EQ(cards::BestNewGun(drawn, Player()), std::nullopt);
}

}  // namespace
