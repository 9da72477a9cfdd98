/*
 * Kills the game while the animation of something paid for is still running, starts it again and
 * checks that the player has the goods and that the price or turn is used up. Holdings turns a
 * player's possessions into four numbers, so that the state before, the cards seen on the screen
 * and the state after the restart can be compared. The fixture watches videos, reads the dealt
 * cards, kills and restarts, and wipes the data between cases. What counts in each test is the
 * state read after the restart, which can only come from what was saved before the kill.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/events/event_manager.h"
#include "core/panels/ui_manager.h"
#include "core/rules/daily_tasks.h"
#include "core/tables/data.h"
#include "playtest/screen.h"
#include "rewards/cards/card_panel.h"
#include "rewards/wheel/wheel_panel.h"
#include "support/hub_test.h"

using ClassEnum::AwaredType;

namespace {

/// What a box can bring, counted.
struct Holdings {
    // Counts, not identities: two different items of equipment weigh the same here, and fragments
    // are summed over all guns.
    int gold = 0, diamonds = 0, fragments = 0, items = 0;

    static Holdings Of(const PlayerInfo& player) {
        Holdings held{.gold = player.gold, .diamonds = player.diamond};
        for (const auto& gun : player.weaponDatas) held.fragments += gun.count;
        // A cell holding 0 is empty, so only the other cells count as items.
        held.items = static_cast<int>(std::ranges::count_if(player.GridList, [](int id) { return id != 0; }));
        return held;
    }

    void Add(const CardTypeData& card) {
        switch (card.awaredType) {
        case AwaredType::Gold: gold += card.count; break;
        case AwaredType::Diamond: diamonds += card.count; break;
        case AwaredType::Weapon: fragments += card.count; break;
        // Equipment adds one item whatever the card's count says; the other kinds add the count.
        case AwaredType::Equip: ++items; break;
        }
    }

    bool operator==(const Holdings&) const = default;
};

// GoogleTest finds this by its name and argument type, so it has to stay in the namespace of
// Holdings; failed comparisons then print readable amounts.
void PrintTo(const Holdings& held, std::ostream* out) {
    *out << held.gold << " gold, " << held.diamonds << " diamonds, " << held.fragments << " fragments, " << held.items
         << " items";
}

/// A kill at a moment when something has been paid for and its animation is still on the screen.
class KilledPurchase : public HubTest {
protected:
    // Waits for the card to appear before waiting for it to go. Without the first wait, the second
    // would succeed at once, before the video had even opened.
    void WatchVideo() {
        play.WaitFor("AdCard");
        ASSERT_TRUE(WaitUntil([] { return !Shows("AdCard"); }));
    }

    /// The cards that lie on the screen.
    static std::vector<CardTypeData> Dealt() {
        std::vector<CardTypeData> dealt;
        const auto panels = screen::Find("CardShowPanel");
        if (panels.empty()) return dealt;
        for (const auto* card : panels.at(0)->GetAllInChildren<CardPanel::CardData>()) {
            // Cards switched off in the panel were not dealt and would spoil the expected sum.
            if (card->GetNode().ActiveSelf()) dealt.push_back(card->cardTypeData);
        }
        return dealt;
    }

    void KillAndStartAgain() {
        // Nothing is done between the kill and the start, so the new run has just the save to go
        // by.
        Kill();
        Start();
        Return();
    }

    /// For the next case: a new player again.
    void Forget() {
        // The game ends before its files are removed, and the folder itself stays for the next
        // start.
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            std::filesystem::remove_all(entry.path());
        }
    }
};

TEST_F(KilledPurchase, EveryBoxPaidForIsThePlayersWhereverItsAnimationIsCut) {
    // One way to pay for a box: the save it starts from, the diamonds it costs, whether the box
    // flies before its cards are dealt, and the taps that pay.
    struct Case {
        std::string name;
        std::string save;
        int price;
        bool flies;
        std::function<void()> pay;
        /// The offer's count of claims that the box used, when it has one.
        int PlayerInfo::*claims = nullptr;
    };
    const Case cases[] = {
        {"the legendary box for diamonds",
         R"({"wave": 4, "gold": 0, "diamond": 100, "HaveOpenBigBox": true, "_StoreBoxDate": "03/01/2026 09:00:00"})",
         100, true,
         [this] {
             Tap("ShopTab");
             play.WaitFor("ShopPage");
             play.Tap("BuyLegendaryBox");
         }},
        {"the shop's box for a video", R"({"wave": 4, "gold": 0, "diamond": 0})", 0, true,
         [this] {
             Tap("ShopTab");
             play.WaitFor("ShopPage");
             play.Tap("WatchForBox");
             WatchVideo();
         },
         &PlayerInfo::AdSmallBoxNum},
        {"a slot's box",
         R"({"wave": 4, "gold": 0, "diamond": 0,
             "boxDatas": [{"Id": 3, "Min": 0, "index": 1}, {"index": 2}, {"index": 3}]})",
         0, true, [this] { play.Tap("BoxSlot_100/Con/Open"); }},
        {"the hub's box for a video", R"({"wave": 4, "gold": 0, "diamond": 0})", 0, false,
         [this] {
             play.Tap("EliteBoxSlot/Bg");
             WatchVideo();
         }},
        {"an airdrop", R"({"wave": 4, "gold": 0, "diamond": 0})", 0, false,
         [this] {
             Wait(15);
             Tap("AirdropCrate");
             play.Tap("OpenAirdrop");
             WatchVideo();
         }},
    };
    // Into the box's flight to the middle, and with the cards face down, where they wait for a tap for ever.
    for (const float secondsAfter : {0.1f, 3.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + ", killed " + std::to_string(secondsAfter) + " s after");
            Enter(c.save);
            // Taken before paying, then reduced by the price: for the legendary box 100 - 100
            // leaves 0 diamonds, to which the cards are added.
            Holdings expected = Holdings::Of(Player());
            expected.diamonds -= c.price;
            const int opened = Player().OpenBoxTime, openedToday = Player().Task_TodayOpenBoxCount;
            // Offers without a counter leave the pointer null, and both the reading and the later
            // check are skipped.
            const int claimed = c.claims ? Player().*c.claims : 0;
            c.pay();
            Wait(secondsAfter);
            // Read before the kill, because the cards go with the process.
            const std::vector<CardTypeData> dealt = Dealt();
            // Boxes from the shop and the slots fly first; the others are dealt at once.
            ASSERT_EQ(dealt.empty(), secondsAfter < 1 && c.flies);
            for (const CardTypeData& card : dealt) expected.Add(card);

            KillAndStartAgain();
            EXPECT_EQ(Player().OpenBoxTime, opened + 1);
            EXPECT_EQ(Player().Task_TodayOpenBoxCount, openedToday + 1);
            // A box opened from a slot must not be there a second time after the restart; in the
            // other cases the slot was empty all along.
            EXPECT_EQ(Player().boxDatas.at(0).Id, 0);
            if (c.claims) {
                EXPECT_EQ(Player().*c.claims, claimed + 1) << "the video's claim is used";
            }
            const Holdings after = Holdings::Of(Player());
            if (dealt.empty()) {
                // Killed in flight, the box has shown no cards, so its contents are unknown. All
                // that can be asked is that the player holds more than what was left after paying.
                EXPECT_GT(after.gold + after.diamonds + after.fragments + after.items,
                          expected.gold + expected.diamonds + expected.fragments + expected.items);
            } else {
                // An item may take the place of a weaker one in the bag.
                expected.items = after.items;
                EXPECT_EQ(after, expected);
            }
            Forget();
        }
    }
}

TEST_F(KilledPurchase, ABoxBroughtByALevelIsInItsSlotFromTheMomentItIsShown) {
    Enter(R"({"wave": 4})");
    // A slot with Id 0 is empty.
    const auto held = [](const auto& slots) {
        return std::ranges::count_if(slots, [](const auto& slot) { return slot.Id != 0; });
    };
    // Boxes pile up over the rounds, as the player is not wiped between them, so each round counts
    // afresh.
    for (const float secondsShown : {0.1f, 0.3f}) {
        SCOPED_TRACE(secondsShown);
        const auto before = held(Player().boxDatas);
        // The flag and the broadcast together bring a box as a finished level does, without
        // playing one.
        Game().IsGameOverExit = true;
        EventManager::Broadcast(UIButtonEvent::UnfoldBox);
        play.WaitFor("ArrivingBox");
        Wait(secondsShown);
        ASSERT_TRUE(Shows("ArrivingBox"));
        // Its slot looks empty until the box has landed there.
        EXPECT_FALSE(Shows("BoxSlot_" + std::to_string(before + 1) + "00/Con/LvBg"));

        KillAndStartAgain();
        EXPECT_EQ(held(Player().boxDatas), before + 1);
        // The count before the arrival is also the index of the slot it fills. With no box held,
        // that is index 0, whose node is named BoxSlot_100.
        EXPECT_NE(Game().boxobjs.at(before)->ID, 0);
    }
    // Left to land, the box shows in its slot.
    const auto before = held(Player().boxDatas);
    Game().IsGameOverExit = true;
    EventManager::Broadcast(UIButtonEvent::UnfoldBox);
    play.WaitFor("ArrivingBox");
    ASSERT_TRUE(WaitUntil([] { return !Shows("ArrivingBox"); }));
    EXPECT_TRUE(Shows("BoxSlot_" + std::to_string(before + 1) + "00/Con/LvBg"));
}

TEST_F(KilledPurchase, TheBigPrizeOwesItsBoxUntilABoxArrives) {
    Enter(R"({"wave": 4, "Task_TodayTaskGetState": [true, true, true, true, true, true, true, true]})");
    UiMananger::Get().OpenUi(ClassEnum::UIType::UITaskPanel);
    Wait(0.5f);
    play.Tap("BigPrize/Claim");
    // Killed after the claim but before any box arrives, so the debt itself has to be in the save.
    KillAndStartAgain();
    EXPECT_EQ(Game().GetBoxId(), tasks::kBigPrizeBox);

    Game().IsGameOverExit = true;
    EventManager::Broadcast(UIButtonEvent::UnfoldBox);
    play.WaitFor("ArrivingBox");
    Wait(2);
    // The next arrival brings the owed box instead of an ordinary one, into the first slot.
    EXPECT_EQ(Player().boxDatas.at(0).Id, tasks::kBigPrizeBox);
    Restart();
    Return();
    // The debt is gone after another restart too, so the box can't be handed out twice.
    EXPECT_EQ(Game().GetBoxId(), 0);
}

TEST_F(KilledPurchase, ASpinCutShortHasPaidItsPrizeAndUsedItsTurn) {
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free ? "the free spin" : "a video spin");
        // The free case has no date of a free spin, so that spin is still to be had. The other
        // save dates it to the same day and holds three video spins, so the turn must come off
        // FrizeCount, 3 to 2, while a free spin leaves it at 3.
        Given(free ? R"({"gold": 0, "diamond": 0, "_Isturnplate": true, "FrizeData": {"_priizeGunfire": true}})"
                   : R"({"gold": 0, "diamond": 0, "_Isturnplate": true, "FreePrizeTime": "03/01/2026 09:00:00",
                        "FrizeData": {"FrizeCount": 3, "_priizeGunfire": true}})");
        Start();
        const int spins = Player().TurnTime, spinsToday = Player().Task_TodaySpinWheelCount;
        auto& panel = *UiMananger::Open<UIPrizePanel>(ClassEnum::UIType::UIPrizePanel);
        Wait(0.5f);
        panel.PrizeCallBack(false);
        // Long enough for the spin to be under way, short enough to cut it off.
        Wait(1.7f);
        KillAndStartAgain();

        EXPECT_EQ(Player().TurnTime, spins + 1);
        EXPECT_EQ(Player().Task_TodaySpinWheelCount, spinsToday + 1);
        EXPECT_EQ(calendar::IsToday(Player().FreePrizeTime), true);
        EXPECT_EQ(Player().FrizeData.FrizeCount, free ? 3 : 2);
        const auto prizes = Data::PrizeData();
        // The prize is random, so any entry of the table will do. Both balances start at 0, which
        // makes the balance equal to the prize's number.
        EXPECT_TRUE(std::ranges::any_of(prizes,
                                        [](const PrizeData& prize) {
                                            return (prize.Type == "Gold" ? Player().gold : Player().diamond) ==
                                                   prize.Num;
                                        }))
            << Player().gold << " gold, " << Player().diamond << " diamonds";
        // Rules out a match with an entry whose number is 0, which an unpaid player would also
        // meet.
        EXPECT_GT(Player().gold + Player().diamond, 0);
        Forget();
    }
}

}  // namespace
