/*
 * Checks the shop's timed claims, boxes and gift packs, from the refill rule up to the screens.
 * ShopRules runs shop::Refresh on a bare PlayerInfo with a set clock. The Shop tests enter the hub
 * from a JSON save, drive it by taps or by purchase codes given to PurchaserManager, and compare
 * the counters on screen with the Player() state behind them. Goods are booked at once and shown
 * later, so the waits between steps are part of what is tested.
 */
#include <functional>

#include "core/panels/ui_manager.h"
#include "core/text/game_state_help.h"
#include "platform/time/wall_clock.h"
#include "rewards/purchases/purchaser_manager.h"
#include "rewards/shop/shop_rules.h"
#include "support/hub_test.h"

using ClassEnum::UIType;

namespace {

// One claim returns for each full 1800 seconds, and the stored time moves by just that much, which
// keeps the remainder: after 2700 seconds one claim is back and 900 seconds are left. After 11400
// seconds all six are back, since 6 * 1800 = 10800; then there is no countdown and the stored time
// stays. A clock set back two hours changes nothing.
TEST(ShopRules, ClaimsComeBackOneAnIntervalAndNeverGoUp) {
    struct Case {
        int secondsLater, used, clockMoved, secondsToNext;
    };
    const Case cases[] = {{0, 6, 0, 1800},      {1799, 6, 0, 1},  {1800, 5, 1800, 1800},
                          {2700, 5, 1800, 900}, {11400, 0, 0, 0}, {-7200, 6, 0, 1800}};
    const DateTime start(2026, 3, 1, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLater);
        PlayerInfo player{.LastAdDiamondTime = start.ToString(), .AdDiamondNum = 6};
        wall_clock::Set(start.AddSeconds(c.secondsLater));
        EXPECT_EQ(shop::Refresh(shop::kVideoDiamonds, player).secondsToNext, c.secondsToNext);
        EXPECT_EQ(player.AdDiamondNum, c.used);
        EXPECT_EQ(player.LastAdDiamondTime, start.AddSeconds(c.clockMoved).ToString());
    }
}

class Shop : public HubTest {};

TEST_F(Shop, ACountdownThatEndsBringsItsClaimBack) {
    // All six claims are used, and the stored time makes the first of them return during the wait
    // below. The tap before that must therefore open no video.
    Enter(R"({"wave": 4, "AdDiamondNum": 6, "LastAdDiamondTime": "03/01/2026 09:30:03"})");
    Tap("ShopTab");
    Tap("WatchForDiamonds");
    EXPECT_FALSE(Shows("AdCard"));
    Wait(3);
    EXPECT_EQ(TextOf("WatchForDiamonds/Text"), " 1/6");
    // A new half hour starts as the claim returns; the second value allows for a second that has
    // already ticked away.
    EXPECT_THAT(TextOf("VideoDiamonds/Clock"), testing::AnyOf("(30:00)", "(29:59)"));
}

TEST_F(Shop, ABoxThatIsPaidForSurvivesAQuitDuringItsFlight) {
    Enter(R"({"wave": 4, "gold": 0, "diamond": 100, "HaveOpenBigBox": true, "_StoreBoxDate": "03/01/2026 09:00:00"})");
    Tap("ShopTab");
    Tap("BuyLegendaryBox");
    ASSERT_EQ(Player().Task_TodayOpenBoxCount, 1);
    ASSERT_FALSE(Shows("CardShowPanel"));
    Restart();
    EXPECT_EQ(Player().Task_TodayOpenBoxCount, 1);
    // The save starts with no gold, and the box costs all 100 diamonds, so whatever is held after
    // the restart came out of the box.
    EXPECT_GT(Player().gold + Player().diamond, 0);
}

// What is bought is in the save at once, but the counters take it in only when its animation comes to them: the
// cards of a box once they are collected, a spin's prize once the wheel stops.
TEST_F(Shop, TheCountersTakeInWhatIsBoughtWhenItsAnimationShowsIt) {
    const auto counters = [] { return TextOf("GoldCounter/Text") + " gold, " + TextOf("DiamondCounter/Text"); };
    const auto held = [] {
        return GameStateHelp::INTToK(Player().gold) + " gold, " + GameStateHelp::INTToK(Player().diamond);
    };
    struct Case {
        const char* name;
        std::function<void()> buy, show;
        /// What the counters read once it is bought and before it is shown: the price is taken, the goods wait.
        const char* waiting;
    };
    // The box takes its 100 diamonds from the counter at once, and the spin is free, so its
    // counters stand still. The pack has no waiting text, because its in-between state is not
    // checked.
    const Case cases[] = {
        {"the legendary box",
         [this] {
             Tap("ShopTab");
             Tap("BuyLegendaryBox");
             play.WaitFor("CardShowPanel");
             Wait(2);
         },
         [this] {
             CollectCards();
             Wait(2);
         },
         "3.00K gold, 0"},
        {"the wheel's free spin",
         [this] {
             Tap("Wheel");
             Tap("FreeSpin");
             Wait(1);
         },
         [this] { Wait(5); }, "3.00K gold, 100"},
        {"a gift pack", [] { PurchaserManager::instance->PurchaserEvent("starter_pack"); }, [this] { Wait(2); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case enters with its own save and quits at the end, so the amounts in the waiting
        // texts do not depend on the cases before it.
        Enter(R"({"wave": 4, "gold": 3000, "diamond": 100, "HaveOpenBigBox": true, "_iscloseNov": true,
                  "DailyWinWave": 4})");
        const std::string before = counters();
        c.buy();
        if (c.waiting) {
            EXPECT_EQ(counters(), c.waiting);
        }
        c.show();
        // Equality with the held amounts alone would also pass if nothing had been bought, so the
        // counters must have changed as well.
        EXPECT_NE(counters(), before);
        EXPECT_EQ(counters(), held());
        Quit();
    }
}

TEST_F(Shop, APackGrantsAllItHoldsAndItsShowCanBeSeenAgain) {
    Enter(R"({"wave": 4, "gold": 0, "diamond": 0})");
    // The second round proves that the show can open again after it has closed, and that a
    // repeated purchase adds to the first: 5000 gold, then 10000.
    for (int packs = 1; packs <= 2; ++packs) {
        UiMananger::Get().OpenUi(UIType::UIStoreGiftBags);
        PurchaserManager::instance->PurchaserEvent("starter_pack");
        Wait(0.5f);
        EXPECT_FALSE(Shows("UIStoreGiftBags"));
        EXPECT_TRUE(Shows("PurchasingShowPanel"));
        Wait(1.2f);
        EXPECT_EQ(UiMananger::Get().GetUibasic(UIType::PurchasingShowPanel), nullptr);

        EXPECT_EQ(Player().gold, 5000 * packs);
        EXPECT_EQ(Player().diamond, 200 * packs);
        EXPECT_EQ(Player().FindWeapon(6)->count, 25 * packs);
        EXPECT_EQ(std::ranges::count(Player().GridLevelList, 20), packs);
    }
    Tap("BoughtBox");
    CollectCards();
    EXPECT_EQ(Player()._purchasingBoxCount, 3);
}

TEST_F(Shop, DiamondsAloneHaveNoShowAndAnUnknownCodeGrantsNothing) {
    Enter(R"({"wave": 4, "diamond": 0})");
    // The unknown code goes first, so anything it granted would push the diamonds above the 150 of
    // the real pack.
    PurchaserManager::instance->PurchaserEvent("no_such_pack");
    PurchaserManager::instance->PurchaserEvent("diamonds_small");
    EXPECT_EQ(Player().diamond, 150);
    EXPECT_EQ(UiMananger::Get().GetUibasic(UIType::PurchasingShowPanel), nullptr);
}

TEST_F(Shop, TheGiftPackDescribesHeldItemsAndLeadsToTheShop) {
    Enter(R"({"wave": 4})");
    UiMananger::Get().OpenUi(UIType::UIStoreGiftBags);
    Wait(0.3f);
    std::string described;
    // The description may be gone again once the finger lifts, so it is recorded frame by frame
    // while Tap and Hold run.
    play.afterFrame = [&] {
        if (Shows("EquipDetail")) described = TextOf("EquipDetail/Value");
    };
    Tap("Contents/SCAR");
    EXPECT_EQ(described, "");
    // SCAR is held last, so its text is the one left in the variable. The short tap before the
    // loop must show no description.
    for (const char* item : {"Box", "Diamond", "Gold", "Power2", "SCAR"}) {
        play.Hold(Driver::PointOn(std::string("Contents/") + item), 0.3f);
    }
    EXPECT_EQ(described, "Damage 235");
    // The callback refers to a local variable and must not outlive this test.
    play.afterFrame = {};

    Tap("SeeMore");
    EXPECT_FALSE(Shows("EquipDetail"));
    EXPECT_TRUE(Shows("ShopPage"));
}

}  // namespace
