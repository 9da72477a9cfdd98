/*
 * Plays the hub through its buttons and checks where boxes land, how their timers run and what
 * their cards pay. The fixture fills the slots, sends arrivals and sits through videos; the tests
 * then compare the screen with the player's data. Slots count from 0 in boxDatas and boxobjs but
 * from 1 in node names such as BoxSlot_100. The waits matter, since flights, timers and payments
 * take game time.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/events/event_manager.h"
#include "core/panels/ui_manager.h"
#include "core/resources/resource.h"
#include "core/rules/daily_tasks.h"
#include "core/tables/constant.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/time/game_time.h"
#include "platform/time/wall_clock.h"
#include "playtest/screen.h"
#include "rewards/airdrop/parachute.h"
#include "rewards/boxes/box_arrival_panel.h"
#include "rewards/cards/card_panel.h"
#include "support/clock_moves.h"
#include "support/hub_test.h"
#include "support/sound_recording.h"

using ClassEnum::UIType;

namespace {

class Boxes : public HubTest {
protected:
    /// With legendary boxes of 15 minutes in the first `count` slots.
    void EnterWithBoxes(int count) {
        Enter(R"({"wave": 4})");
        // The slots are written away from the hub, so that Return brings it up with the boxes
        // already in them.
        LoadSceneNow(Constant::LoadSceneName);
        for (int i = 0; i < count; ++i) Player().boxDatas[i] = {.Id = 3, .Min = 15, .index = i + 1};
        Return();
    }
    void Arrive() {
        // The flag is raised anew before each broadcast. The wait spans the flight, since callers
        // read the slot straight afterwards.
        Game().IsGameOverExit = true;
        EventManager::Broadcast(UIButtonEvent::UnfoldBox);
        Wait(1.2f);
    }
    void WatchVideo() {
        play.WaitFor("AdCard");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(WaitUntil([] { return !Shows("AdCard"); }));
        Wait(0.3f);
    }
};

TEST_F(Boxes, AnArrivalFillsTheFirstFreeSlotAndFreesTheStartButton) {
    EnterWithBoxes(1);
    for (const int slot : {1, 2}) {
        Arrive();
        EXPECT_NE(Player().boxDatas[slot].Id, 0);
        EXPECT_FALSE(Game().Get_IsStopGameActivity());
    }
}

// The day's big prize leaves its box waiting; the arrival that brings it draws a kind of its own, which its slot does
// not take. What flies in is what lands.
TEST_F(Boxes, AWaitingBoxFliesInAsTheKindItsSlotReceives) {
    EnterWithBoxes(0);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        Game().boxID = tasks::kBigPrizeBox;
        Game().IsGameOverExit = true;
        EventManager::Broadcast(UIButtonEvent::UnfoldBox);
        // Early enough to catch the box in flight; after the second wait below, 1.2 seconds in
        // all, it has landed.
        Wait(0.2f);
        const BoxShow* arriving = scenes::Root().GetInChildren<BoxShow>();
        ASSERT_NE(arriving, nullptr);
        EXPECT_EQ(arriving->box->sprite, Resource::Get().boxSprite.at(tasks::kBigPrizeBox - 1));
        Wait(1);
        EXPECT_EQ(Player().boxDatas[slot].Id, tasks::kBigPrizeBox);
    }
}

TEST_F(Boxes, WithFullSlotsOnlyAWatchedVideoOpensTheBox) {
    EnterWithBoxes(3);
    Arrive();
    Tap("GiveUpBox");
    EXPECT_FALSE(Shows("SlotsFull"));

    Arrive();
    // With no ads to be had, the tap must neither stop the game's clock nor use up the offer: the
    // same button is tapped twice more below, and only the video seen to its end opens the box.
    settings::Get().adsAvailable = false;
    Tap("OpenBoxNow");
    EXPECT_EQ(game_time::Scale(), 1);
    settings::Get().adsAvailable = true;
    Tap("OpenBoxNow");
    Tap("AdClose");
    EXPECT_EQ(Player().OpenBoxTime, 0);

    Tap("OpenBoxNow");
    WatchVideo();
    CollectCards();
    EXPECT_EQ(Player().OpenBoxTime, 1);
    EXPECT_FALSE(Shows("SlotsFull"));
}

TEST_F(Boxes, EachSlotsVideoCutsItsOwnTimerAndTheLastCutOpensTheBox) {
    EnterWithBoxes(3);
    for (int i = 0; i < 3; ++i) {
        const std::string slot = fmt::format("BoxSlot_{}00/Con/", i + 1);
        Tap(slot + "LvBg");
        Tap(slot + "Ad");
        Tap("AdClose");
        // Closing the video early cuts nothing: 14 is what the running timer shows of its 15
        // minutes. A full video takes off ten, so 4 remain.
        EXPECT_EQ(Game().boxobjs[i]->Min, 14);
        Tap(slot + "Ad");
        WatchVideo();
        EXPECT_EQ(Game().boxobjs[i]->Min, 4);
    }
    // Four minutes are less than one cut, so this video ends the timer and the box opens at once.
    Tap("BoxSlot_300/Con/Ad");
    WatchVideo();
    CollectCards();
    EXPECT_EQ(Game().boxobjs[2]->ID, 0);
    EXPECT_EQ(Player().OpenBoxTime, 1);
}

TEST_F(Boxes, ABoxThatGetsReadyWhileSelectedIsNotOfferedForDiamonds) {
    EnterWithBoxes(1);
    Tap("BoxSlot_100/Con/LvBg");
    // The box's whole 15 minutes pass at one stroke while its slot is selected.
    wall_clock::Shift(15 * 60);
    Wait(4);
    EXPECT_TRUE(Shows("BoxSlot_100/Con/Open"));
    EXPECT_FALSE(Shows("BoxSlot_100/Con/Diamond"));
}

TEST_F(Boxes, TimeThatRunsBackwardsNeitherOpensABoxNorHoldsItBack) {
    // Moves of the device's clock in hours; "z" with the hours of a zone flies there.
    const struct {
        std::vector<std::string> moves;
        double hoursLater;
        bool opens;
    } cases[] = {
        {{"-1"}, 0, false},   {{"-1", "+1"}, 0, false},   {{"+1", "-1"}, 0, true},
        {{"z-11"}, 0, false}, {{"z-11", "z0"}, 0, false}, {{"-1"}, 0.25, true},
    };
    // An hour forward readies the box for good, even if the clock is then put back. A quarter of
    // an hour that really passes is 900 seconds, the box's full 15 minutes, so it opens although
    // the clock is an hour behind.
    for (const auto& [moves, hoursLater, opens] : cases) {
        SCOPED_TRACE(fmt::format("{} then {} h", fmt::join(moves, " "), hoursLater));
        wall_clock::Set({2026, 3, 1, 10});
        EnterWithBoxes(1);
        for (const std::string& move : moves) {
            MoveClock(move, 3600);
            // The hub gets time to notice each move by itself; without this wait, "-1" and "+1"
            // would cancel out unseen.
            Wait(2);
        }
        // Time that really passes still runs the box down while the device's clock is behind.
        wall_clock::Advance(hoursLater * 3600);
        Wait(2);
        EXPECT_EQ(Shows("BoxSlot_100/Con/Open"), opens);
        if (!opens) {
            EXPECT_GE(Game().boxobjs[0]->Min, 14);
        }
        Quit();
    }
}

TEST_F(Boxes, CardsPayWhatTheyShowOnceHoweverTheyAreTapped) {
    EnterWithBoxes(0);
    const int goldBefore = Player().gold;
    int goldShown = 0;
    // The second box is the smaller, so it leaves some of the first one's cards unused.
    for (const int kind : {3, 1}) {
        CardPanel::OpenBox(kind);
        Wait(1.2f);
        for (Node& node : screen::Find("CardShowPanel/Cards").at(0)->Children()) {
            if (!node.ActiveSelf()) continue;
            EXPECT_FALSE(Shows("CollectCards"));
            const CardTypeData reward = node.Get<CardPanel::CardData>()->cardTypeData;
            // The sum is taken from the label on the card, not from the reward behind it, so a
            // card that pays other than it shows is caught.
            if (reward.awaredType == ClassEnum::AwaredType::Gold)
                goldShown += std::stoi(TextOf(node.name + "/Foot/Count"));
            Tap(node.name);
            // The second tap must not pay again, as goldShown has counted the card once.
            Tap(node.name);
        }
        Tap("CollectCards");
        UiMananger::Find<CardPanel>(UIType::CardShowPanel)->ClosePanel();
        Wait(3);
    }
    EXPECT_GT(goldShown, 0);
    EXPECT_EQ(Player().gold, goldBefore + goldShown);
    EXPECT_EQ(Player().Task_TodayOpenBoxCount, 2);
}

TEST_F(Boxes, CardsThatAreStillOutAreGrantedOnceWhenTheHubOrTheGameIsLeft) {
    EnterWithBoxes(0);
    const std::function<void()> waysOut[] = {[this] { Return(); }, [this] { Restart(); }};
    for (const auto& leave : waysOut) {
        Player().gold = Player().Task_TodayOpenBoxCount = 0;
        CardPanel::OpenBox(3);
        Wait(1.2f);
        // One card is tapped and the others are not, so leaving has to settle both sorts without
        // paying either twice.
        Tap("Card1");
        int goldDealt = 0;
        for (const auto* card : screen::Find("CardShowPanel").at(0)->GetAllInChildren<CardPanel::CardData>()) {
            if (card->cardTypeData.awaredType == ClassEnum::AwaredType::Gold) goldDealt += card->cardTypeData.count;
        }
        // With no gold dealt, a lost grant would look the same as a right one.
        ASSERT_GT(goldDealt, 0);

        leave();
        EXPECT_EQ(Player().gold, goldDealt);
        EXPECT_EQ(Player().Task_TodayOpenBoxCount, 1);
    }
}

TEST_F(Boxes, TheTutorialsBoxNeedsNoVideoAndIsReadyAgainAtOnce) {
    Enter(R"({"wave": 2})");
    Player().wave = 3;
    Player().mianBoxDates[1].exitTime = calendar::NowText();
    Game()._newAwardID = 2;
    Return();
    Wait(2);
    Tap("EliteBoxSlot/Bg");
    EXPECT_TRUE(Shows("CardShowPanel/Hint"));
    CollectCards();
    // No video was watched above, so none may be counted, and collecting the cards must have used
    // up the award that was set to 2.
    EXPECT_EQ(Player().Task_TodayWatchAdCount, 0);
    EXPECT_EQ(Game().GetnewAwardID(), 0);
    EXPECT_TRUE(Shows("EliteBoxSlot/GetCon"));
}

TEST_F(Boxes, OpeningABoxAndCollectingItsCardsNeverClips) {
    // A legendary box deals the most cards, and they all fly in together.
    Enter(R"({"wave": 4, "boxDatas": [{"Id": 3, "Min": 15, "index": 1, "nowTime": "03/01/2026 09:00:00"}, {"Id": 0},
              {"Id": 0}]})");
    play.WaitFor("BoxSlot_100/Con/Open");
    // Recording starts once the hub is up and the box is ready, so the sounds of entering do not
    // count.
    SoundRecording heard;
    Tap("BoxSlot_100/Con/Open");
    play.WaitFor("CardShowPanel");
    CollectCards();
    EXPECT_FALSE(Shows("CardShowPanel"));
    EXPECT_EQ(heard.FullScaleSamples(), 0) << "peak " << heard.PeakDecibels() << " dBFS";
}

TEST_F(Boxes, ACrateLivesAMinuteNotCountingItsPanel) {
    EnterWithBoxes(0);
    const Node& crate = *UiParachute::_instance->_con;
    Wait(15);
    Tap("AirdropCrate");
    Wait(60);
    Tap("UiParadropPanel/Body/Close");
    // The waits outside the panel come to 15 + 48 = 63 seconds at the next check and 83 at the
    // last. Counting the panel's 60 as well would make this 123, and the crate would be long gone.
    Wait(48);
    EXPECT_TRUE(crate.ActiveSelf());
    Wait(20);
    EXPECT_FALSE(crate.ActiveSelf());
}

}  // namespace
