/*
 * Checks the prize wheel: how video spins refill with time, which slot is drawn, and that the
 * wheel pays exactly the prize it stops on. The WheelRules tests call the wheel functions on a
 * State built by hand. The Wheel tests load a save with Given, open the panel and start spins
 * through PrizeCallBack, taps or broadcasts. A prize is booked in Player() when the spin starts
 * and held back from the hub's counters until the wheel stops, so many checks depend on whether
 * they run during the turn or after it.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/events/event_manager.h"
#include "core/panels/ui_manager.h"
#include "core/rules/countdown.h"
#include "core/tables/data.h"
#include "platform/time/wall_clock.h"
#include "rewards/wheel/wheel_panel.h"
#include "support/clock_moves.h"
#include "support/core_test.h"

namespace {

const DateTime kNoon{2026, 3, 1, 12};

/// The day's video spins are gone, and the clock was last looked at at noon.
wheel::State Spent(Countdown left = {60, 0}, int kept = 0, int granted = 0) {
    // Filled by position, so the order has to match the members of wheel::State. The defaults
    // describe a full hour still to go, with nothing kept and nothing granted.
    return {0, kept, granted, true, kNoon.ToString(), left.minutes, left.seconds};
}

std::string Summary(const wheel::State& state) {
    return fmt::format("{} kept, {} granted, {:02}:{:02}", state.cdcount, state.CdClickCount, state.Mincdtime,
                       state.Seccdtime);
}

// CatchUp handles the time before the wheel is opened and counts whole hours of absence: 900
// seconds earn nothing even with ten minutes left. Tick handles an open wheel and grants a spin
// when the countdown ends, as 610 seconds do with five minutes left. Neither takes the granted
// count past three. Seconds may read 60, so one second after 05:01 the clock shows 04:60, which is
// five minutes.
TEST(WheelRules, TheClockBringsSpinsBack) {
    const struct {
        const char* what;
        void (*run)(wheel::State&, DateTime);
        wheel::State before;
        int seconds;
        const char* after;
    } cases[] = {
        {"a short absence", wheel::CatchUp, Spent(), 610, "0 kept, 0 granted, 49:50"},
        {"under an hour earns nothing", wheel::CatchUp, Spent({10, 0}), 900, "0 kept, 0 granted, 56:00"},
        {"two and a half hours", wheel::CatchUp, Spent(), 9010, "2 kept, 2 granted, 30:50"},
        {"three a day at most", wheel::CatchUp, Spent({60, 0}, 0, 1), 9 * 3600, "2 kept, 3 granted, 60:60"},
        {"a clock set back", wheel::CatchUp, Spent({20, 5}, 0, 2), -7300, "0 kept, 2 granted, 20:05"},
        {"less than a second", wheel::Tick, Spent(), 0, "0 kept, 0 granted, 60:00"},
        {"a minute is borrowed", wheel::Tick, Spent({5, 1}), 1, "0 kept, 0 granted, 04:60"},
        {"the last second", wheel::Tick, Spent({0, 1}), 1, "1 kept, 1 granted, 59:60"},
        {"unspent spins are lost", wheel::Tick, Spent({0, 1}, 2, 2), 1, "1 kept, 3 granted, 59:60"},
        {"minutes while closed", wheel::Tick, Spent({30, 0}), 610, "0 kept, 0 granted, 20:50"},
        {"past the end while closed", wheel::Tick, Spent({5, 0}), 610, "1 kept, 1 granted, 50:50"},
        {"hours while closed", wheel::Tick, Spent(), 7201, "2 kept, 2 granted, 60:59"},
        {"after the third", wheel::Tick, Spent({0, 1}, 1, 3), 1, "1 kept, 3 granted, 00:01"},
    };
    // The bindings are copies, since run changes the state it is given.
    for (auto [what, run, state, seconds, after] : cases) {
        run(state, kNoon.AddSeconds(seconds));
        EXPECT_EQ(Summary(state), after) << what;
    }
}

TEST(WheelRules, TheGiftSlotWaitsForTheFirstVideo) {
    bool giftSpinDone = false;
    // Without a video the gift slot must not come up at all; 300 draws make a chance miss very
    // unlikely.
    for (int spin = 0; spin < 300; ++spin) ASSERT_NE(wheel::DrawSlot(false, giftSpinDone), wheel::kGiftSlot);
    // The first draw after a video is forced onto the gift slot and sets giftSpinDone, which frees
    // the draws below to follow the ordinary odds.
    EXPECT_EQ(wheel::DrawSlot(true, giftSpinDone), wheel::kGiftSlot);

    std::array<int, wheel::kSlotCount> wins{};
    for (int spin = 0; spin < 10100; ++spin) ++wins.at(wheel::DrawSlot(true, giftSpinDone));
    // Slot 0 is expected 3100 times and the others 1400 times each, which adds up to 10100 with
    // five others. The standard deviation is about 46 for slot 0 and 35 for the rest, so 150
    // leaves at least three of them as room.
    for (int slot = 0; slot < wheel::kSlotCount; ++slot) EXPECT_NEAR(wins[slot], slot == 0 ? 3100 : 1400, 150) << slot;
}

class Wheel : public CoreTest {
protected:
    UIPrizePanel& Open() {
        Start();
        UIPrizePanel& panel = *UiMananger::Open<UIPrizePanel>(ClassEnum::UIType::UIPrizePanel);
        Wait(0.5f);
        return panel;
    }

    // The wheel's pointer is at the top, so the slot it shows is the one whose amount label is
    // highest at this moment. Call it once the wheel has stopped.
    static int SlotAtPointer(const UIPrizePanel& panel) {
        const auto height = [](const Ref<Text>& amount) { return amount->GetNode().Position().y; };
        return static_cast<int>(std::ranges::max_element(panel.amounts, {}, height) - panel.amounts.begin());
    }
};

TEST_F(Wheel, OnlyTimeThatReallyPassesRefillsAVideoSpin) {
    // One after the other while the wheel is open: hours that the device's clock is turned, "z" with a zone's hours
    // flies there, "a" with hours lets them really pass.
    const struct {
        std::vector<std::string> moves;
        int spins;
    } cases[] = {
        {{"-1", "+1"}, 0},  {{"-1", "+1", "-1", "+1"}, 0},
        {{"+1"}, 1},        {{"+1", "-1"}, 1},
        {{"z+5"}, 0},       {{"z-5", "z0"}, 0},
        {{"z-5", "a1"}, 1}, {{"z+5", "z0", "a1"}, 1},
    };
    // Turning the clock back and then forward to where it was earns nothing, even when repeated.
    // An hour forward does bring a spin, and turning back afterwards does not take it away.
    // Changes of zone count for nothing, and an hour that really passes counts in whatever zone it
    // ends.
    for (const auto& [moves, spins] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(moves, " ")));
        wall_clock::Set({2026, 3, 1, 10});
        Given(R"({"FreePrizeTime": "03/01/2026 09:00:00", "LatestUtc": "", "dateTime": "",
                  "FrizeData": {"FrizeCount": 0, "cdcount": 0, "CdClickCount": 0,
                                "_CdTimeDateTime": "03/01/2026 10:00:00", "Mincdtime": 60, "Seccdtime": 0}})");
        Open();
        for (const std::string& move : moves) {
            MoveClock(move, 3600);
            // Gives the open panel time to notice this move before the next one; otherwise a move
            // back and forth would cancel out unseen.
            Wait(1);
        }
        EXPECT_EQ(wheel::SpinsLeft(Player().FrizeData), spins);
        Quit();
    }
}

TEST_F(Wheel, StopsOnThePrizeThatItPays) {
    Given(R"({"_Isturnplate": true, "FreePrizeTime": "03/01/2026 09:00:00",
              "FrizeData": {"_priizeGunfire": true}})");
    UIPrizePanel& panel = Open();

    std::array<bool, wheel::kSlotCount> seen{};
    // Slots are drawn at random, so the loop spins until each has come up once and the number of
    // rounds varies.
    while (!std::ranges::all_of(seen, std::identity{})) {
        // Cleared before each spin, so that afterwards the gold and diamonds together are exactly
        // this spin's prize.
        Player().gold = Player().diamond = Player().TurnTime = 0;
        Player().FrizeData.FrizeCount = wheel::kVideoSpins;
        panel.PrizeCallBack(false);
        // TurnTime goes from 0 to 1 as the spin starts, which is the moment when the prize is
        // already booked but not yet shown.
        ASSERT_TRUE(WaitUntil([] { return Player().TurnTime == 1; }));
        // Paid as it starts, and left out of the hub's counters while it turns.
        const auto heldBack = [] {
            return Game().HeldBack(GameMananger::kGoldReward) + Game().HeldBack(GameMananger::kDiamondReward);
        };
        EXPECT_EQ(heldBack(), Player().gold + Player().diamond);
        // The length of the turn at 60 frames a second, plus a little for the held amounts to be
        // released.
        Wait(wheel::kSpinFrames / 60.0f + 0.2f);
        EXPECT_EQ(heldBack(), 0);

        const int slot = SlotAtPointer(panel);
        const PrizeData& prize = Data::PrizeData()[slot];
        EXPECT_EQ(prize.Type == "Gold" ? Player().gold : Player().diamond, prize.Num) << slot;
        EXPECT_EQ(panel.amounts[slot]->text, std::to_string(Player().gold + Player().diamond)) << slot;
        seen[slot] = true;
    }
}

// The save has had no gift spin yet, so the draw is bound to be the gift and the result is known
// in advance. The restart comes after one second of the turn; both the unlocked effect and the
// used spin have to be in the save by then.
TEST_F(Wheel, ASpinThatAQuitCutsShortStillPaysItsGift) {
    Given(R"({"FreePrizeTime": "03/01/2026 09:00:00", "FrizeData": {"FrizeCount": 3}})");
    Open().PrizeCallBack(false);
    Wait(1);
    Restart();
    // Effect numbers start at 1 and the list at 0.
    EXPECT_EQ(Player().ParticleUnlock.at(wheel::kGiftEffect - 1), 1);
    EXPECT_EQ(Player().FrizeData.FrizeCount, 2);
}

TEST_F(Wheel, NothingStartsOrClosesWhileItTurnsOrWithNoSpinLeft) {
    Given(R"({"_Isturnplate": true, "FreePrizeTime": "03/01/2026 09:00:00",
              "FrizeData": {"FrizeCount": 1, "_priizeGunfire": true}})");
    UIPrizePanel& panel = Open();
    // A tap on the video button, a direct call and the event that a finished video sends: three
    // ways in that must all be refused, first while the wheel turns and then with no spin left.
    const auto tryEveryWay = [&] {
        play.Tap("VideoSpin");
        panel.MoneyPrize();
        EventManager::Broadcast(UIButtonEvent::PrizeAward, false);
    };

    panel.PrizeCallBack(false);
    tryEveryWay();
    play.Tap("Close");
    Wait(6);
    tryEveryWay();
    Wait(6);

    EXPECT_TRUE(panel.GetNode().Active());
    EXPECT_EQ(Player().Task_TodayWatchAdCount, 0);
    EXPECT_EQ(Player().Task_TodaySpinWheelCount, 1);
    // Exactly zero: a refused spin must not push the count below it.
    EXPECT_EQ(Player().FrizeData.FrizeCount, 0);
    EXPECT_EQ(Player().FrizeData.cdcount, 0);
}

}  // namespace
