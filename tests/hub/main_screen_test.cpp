/*
 * Plays the hub from saves written as JSON: a test enters with one, taps, moves the clock or
 * changes the player's data, then lets frames pass and reads the nodes, Player() and Game().
 * Frames matter, because much of the screen follows the data only when it is next updated. Return
 * comes back to the hub as after a level, while Quit ends the application, so tests with several
 * cases call it between them. The clock starts at ten on 1 March 2026 unless a test sets it.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "battle/player/gun_controller.h"
#include "battle/weapons/weapon_data_manager.h"
#include "content/kit/palette.h"
#include "core/events/event_manager.h"
#include "core/panels/ui_manager.h"
#include "core/rules/countdown.h"
#include "core/save/save_file.h"
#include "core/tables/constant.h"
#include "core/tables/data.h"
#include "core/text/game_state_help.h"
#include "hub/main_screen/main_panel.h"
#include "platform/storage/files.h"
#include "platform/time/wall_clock.h"
#include "playtest/screen.h"
#include "rewards/daily/sign_in_panel.h"
#include "rewards/wheel/wheel_panel.h"
#include "support/clock_moves.h"
#include "support/hub_test.h"

namespace {

class MainScreen : public HubTest {
protected:
    // Looks the panel up on each call, so it can still be used after Return has opened the hub
    // anew. The panel must exist, as the result is dereferenced unchecked.
    static UiMainPanel& Hub() { return *UiMananger::Find<UiMainPanel>(ClassEnum::UIType::UiMainPanel); }
};

TEST_F(MainScreen, APickedOldLevelIsAReplayAndALockedOneCannotBePicked) {
    Enter(R"({"wave": 8})");
    Tap("Levels/3/Icon");
    // Level 8 is the newest, so 9 is locked and this tap must leave the pick at 3.
    Tap("Levels/9/Icon");
    Tap("Modes/Start");
    EXPECT_EQ(Game().SceneIndex, 3);
    EXPECT_FALSE(Game().isNewWave);
}

TEST_F(MainScreen, TurningTheCarouselForgetsThePickAndTheNewestLevelCountsAgain) {
    Enter(R"({"wave": 8})");
    Tap("Levels/3/Icon");
    // Going to another mode and back ends on the same card, yet the pick of level 3 is gone and
    // the start falls back to level 8.
    Tap("NextMode");
    Tap("PreviousMode");
    Tap("Modes/Start");
    EXPECT_EQ(Game().SceneIndex, 8);
    EXPECT_TRUE(Game().isNewWave);
}

TEST_F(MainScreen, APickKeepsItsLevelWhenTheSectionIsTurned) {
    Enter(R"({"wave": 13})");
    // Level 9 is in the section before that of level 13. Unlike a turn of the carousel, turning
    // the section keeps the pick, even though its icon is out of sight at the start.
    Tap("PreviousStage");
    Tap("Levels/9/Icon");
    Tap("NextStage");
    Tap("Modes/Start");
    EXPECT_EQ(Game().SceneIndex, 9);
}

TEST_F(MainScreen, QuickTurnsAllCountAndTheModeIsKeptForTheNextVisit) {
    Enter(R"({"wave": 70, "trueWave": 58})");
    // The second turn comes two frames after the first, while the carousel may still be moving; if
    // it were dropped, the mode would stop one short of True.
    Hub().GameButtonSort(1);
    Step(2);
    Hub().GameButtonSort(1);
    EXPECT_EQ(Game().gameType, ClassEnum::GameType::True);

    Return();
    EXPECT_EQ(Game().gameType, ClassEnum::GameType::True);
    // The card of the chosen mode stands in the middle, at x 0.
    EXPECT_EQ(Hub().trueGame->Parent()->LocalPosition().x, 0);
    // In this mode the level comes from the WaveID of scene 58, the save's trueWave, and not from
    // wave, which is 70.
    EXPECT_EQ(Game().SceneIndex, Data::GetSceneData(58)->WaveID);
}

TEST_F(MainScreen, StaminaStaysAboveZeroAndRecovers) {
    // An hour ahead is more than an empty bar takes to fill: it is full a second short of 50 minutes from now.
    Enter(R"({"wave": 5, "tili": 0, "RecoverTime": "2026-03-01 11:00:00"})");
    EXPECT_EQ(Player().tili, 0);

    // Of a little under 50 minutes, 41 pass and just under nine remain. At five minutes a point
    // two points are still to come, so 8 of 10 are there.
    wall_clock::Shift(41 * 60);
    Step();
    EXPECT_EQ(Player().tili, 8);
    EXPECT_EQ(Hub().text_Recover->text, "(08:58)");

    // Each broadcast adds one point; the second fills the bar, and a full bar shows no countdown.
    EventManager::Broadcast(UIButtonEvent::TiLiCallBack);
    EXPECT_EQ(Player().tili, 9);
    EventManager::Broadcast(UIButtonEvent::TiLiCallBack);
    EXPECT_EQ(Hub().tili->text, "10");
    EXPECT_FALSE(Hub().text_Recover->GetNode().Active());
}

/// The seconds that a clock of minutes reads, as "04:07"; nothing for another form.
std::optional<int> SecondsOn(std::string_view clock) {
    int minutes = 0, seconds = 0;
    char tail = 0;
    // The %c matches only if something follows the seconds, so a result of 2 means the text ends
    // there: "1:02:03" gives 3 and is refused. The copy to a string supplies the closing zero that
    // sscanf needs and a view may lack.
    if (std::sscanf(std::string(clock).c_str(), "%d:%d%c", &minutes, &seconds, &tail) != 2) return std::nullopt;
    return minutes * 60 + seconds;
}

TEST_F(MainScreen, StaminaBehindTheClockNeverFallsBelowWhatWasSaved) {
    // Five of ten: the sixth comes in 3:20, the bar is full in 23:20.
    const struct {
        const char* what;
        std::function<void()> move;
    } cases[] = {
        {"the device's clock set back a week", [] { wall_clock::Shift(-7 * 24 * 3600); }},
        {"a flight eleven hours west", [] { wall_clock::SetZone(-11 * 3600); }},
        {"a week back over a pause",
         [this] {
             // The clock moves while the application is paused, so the change can be noticed only
             // on resuming.
             application->SetPaused(true);
             wall_clock::Shift(-7 * 24 * 3600);
             application->SetPaused(false);
         }},
    };
    for (const auto& [what, move] : cases) {
        SCOPED_TRACE(what);
        // The case before has moved the clock, so each one begins at ten again.
        wall_clock::Set({2026, 3, 1, 10});
        Enter(R"({"wave": 5, "tili": 5, "RecoverTime": "03/01/2026 10:23:20", "LatestUtc": "", "dateTime": ""})");
        ASSERT_EQ(Player().tili, 5);
        move();
        Wait(1);
        EXPECT_EQ(Hub().tili->text, "5");
        // The label reads like "(23:20)", and five characters from the second leave out the
        // brackets. Five missing points at five minutes each allow 25 minutes at most, however far
        // back the clock went.
        EXPECT_THAT(SecondsOn(Hub().text_Recover->text.substr(1, 5)), testing::Optional(testing::Le(25 * 60)))
            << Hub().text_Recover->text;
        // The file is read after quitting, so the check covers what was saved and not just what
        // was shown.
        Quit();
        EXPECT_EQ(IOhelper::GteData(dataFolder.Path()).value().tili, 5);
    }
}

TEST_F(MainScreen, MidnightTurnsTheDayUnderAnOpenWheelAndOnTheHubsDots) {
    // 23:56, everything of the day taken.
    wall_clock::Shift((13 * 60 + 56) * 60);
    Enter(R"({"wave": 12, "_iscloseNov": true, "DailyWinWave": 12, "LastCheckTime": "03/01/2026 09:00:00",
              "FreePrizeTime": "03/01/2026 09:00:00"})");
    // In this order: the wheel's dot, the sign-in's dot, the free spin and the spin paid for with
    // a video.
    const auto offered = [] {
        return std::tuple(Shows("Wheel/Red"), Shows("SignIn/Red"), Shows("FreeSpin"), Shows("VideoSpin"));
    };
    auto& wheel = *UiMananger::Open<UIPrizePanel>(ClassEnum::UIType::UIPrizePanel);
    Wait(0.5f);
    EXPECT_EQ(offered(), std::tuple(false, false, false, true));

    // Five minutes that really pass.
    wall_clock::Advance(5 * 60);
    Wait(0.5f);
    // It is now 00:01 of the next day. The wheel was open all along and must swap the video spin
    // for the free one by itself.
    EXPECT_EQ(offered(), std::tuple(true, true, true, false));
    wheel.ClosePanel();
    Wait(0.5f);

    // And the other way: a flight west takes the clock back before the last claim's day, and no dot promises
    // what its panel would refuse.
    Tap("SignIn");
    play.WaitFor("SignInOnce");
    Tap("SignInOnce");
    Wait(2);
    ASSERT_FALSE(Shows("SignIn/Red"));
    // One hour west turns the time just after midnight into just after 23:00 of the day before,
    // which is earlier than the claim made a moment ago.
    wall_clock::SetZone(-3600);
    Wait(0.5f);
    EXPECT_FALSE(Shows("SignIn/Red"));
    auto& signIn = *UiMananger::Find<UISignInPanel>(ClassEnum::UIType::UISignInPanel);
    EXPECT_FALSE(signIn._double_btn->GetNode().Active());
}

TEST_F(MainScreen, TheBoxSlotsAndVideoSlotsWaitTheTimeThatReallyPassesWhateverTheZoneOrTheClock) {
    // A legendary box of 15 minutes, a diamond video of 2 and the last stamina of 5, all started at ten, and ready
    // together after the box's time. Moves: "z" with a zone's hours
    // flies there, a number of minutes turns the device's clock, "q" quits or starts again.
    const struct {
        const char* what;
        std::vector<std::string> moves;
        double minutesLater;
        bool ready;
    } cases[] = {
        {"east", {"z+5"}, 0, false},
        {"west, then the box's time", {"z-5"}, 16, true},
        {"east and back", {"z+5", "z0"}, 0, false},
        {"west and back", {"z-5", "z0"}, 0, false},
        {"east over a quit", {"q", "z+5", "q"}, 0, false},
        {"west over a quit, and the box's time away", {"q", "z-5", "+16", "q"}, 0, true},
        {"west and back over quits", {"q", "z-5", "q", "q", "z0", "q"}, 0, false},
        {"the clock back and forward again", {"-60", "+60"}, 0, false},
        {"the clock back over a quit, then past where it was by the box's time", {"q", "-60", "+76", "q"}, 0, true},
    };
    // Each case starts from the same save at ten o'clock, makes its moves, lets the given minutes
    // pass and then checks all three waits together. In the last case the clock goes back 60
    // minutes and forward 76, a net 16, which is more than the box's 15.
    for (const auto& [what, moves, minutesLater, ready] : cases) {
        SCOPED_TRACE(what);
        Quit();
        wall_clock::Set({2026, 3, 1, 10});
        Enter(R"({"wave": 12, "_iscloseNov": true, "LatestUtc": "", "dateTime": "",
                  "tili": 9, "RecoverTime": "03/01/2026 10:05:00",
                  "boxDatas": [{"Id": 3, "Min": 15, "index": 1, "nowTime": "03/01/2026 10:00:00"}, {}, {}],
                  "mianBoxDates": [{"exitTime": "03/01/2026 10:00:00"}, {}, {}]})");
        for (const std::string& move : moves) {
            // A "q" quits when the application is running and starts it when it is not, so moves
            // between two of them happen while the game is closed.
            if (move == "q" && application) {
                Quit();
            } else if (move == "q") {
                Start();
                Return();
            } else {
                MoveClock(move, 60);
            }
            // Frames can pass only while the application runs; moves made when it is closed are
            // seen at the next start.
            if (application) Wait(2);
        }
        wall_clock::Advance(minutesLater * 60);
        Wait(2);
        EXPECT_EQ(Shows("BoxSlot_100/Con/Open"), ready);
        if (!ready) {
            // A box that is not ready must not have lost time either: of 15 minutes at least 14
            // remain, as only seconds were waited.
            EXPECT_GE(Game().boxobjs[0]->Min, 14);
        }
        EXPECT_EQ(Shows("VideoSlots/DiamondSlot/TimeCon"), !ready);
        // The last point needs five minutes, so it has come whenever the box is ready.
        EXPECT_EQ(Player().tili, ready ? kFullStamina : kFullStamina - 1);
    }
}

TEST_F(MainScreen, ASaveDatedAheadOfTheClockWaitsNoLongerThanTodayAndItsCountdownsFitTheirBoxes) {
    const struct {
        const char* slot;
        // The longest wait in seconds that the slot may show.
        int wait;
    } slots[] = {{"DiamondSlot", 120}, {"EliteBoxSlot", 180}, {"GoldSlot", 120}};
    // The first date is 23 hours ahead of the clock, the second decades.
    for (const char* ahead : {"03/02/2026 09:00:00", "01/01/2100 00:00:00"}) {
        Quit();
        // Doubled braces come out as single ones in the JSON, and {0} puts the same date in all
        // four places.
        Enter(fmt::format(R"({{"wave": 12, "_iscloseNov": true, "tili": 0, "RecoverTime": "{0}",
                             "mianBoxDates": [{{"exitTime": "{0}"}}, {{"exitTime": "{0}"}}, {{"exitTime": "{0}"}}]}})",
                          ahead));
        for (const auto& [slot, wait] : slots) {
            const std::string shown = TextOf(std::string("VideoSlots/") + slot + "/TimeCon/Text");
            EXPECT_THAT(SecondsOn(shown), testing::Optional(testing::Le(wait)))
                << ahead << ": " << slot << " " << shown;
        }
        const std::string recovery = Hub().text_Recover->text;
        // The brackets are cut off by length here, so a longer reading fails the check as a whole
        // instead of being shortened to fit. An empty bar takes ten times five minutes.
        EXPECT_THAT(SecondsOn(recovery.substr(1, recovery.size() - 2)), testing::Optional(testing::Le(50 * 60)))
            << ahead << ": " << recovery;
    }

    // The widest a countdown can read still fits the box of each countdown of the hub.
    std::vector<Text*> clocks = {Hub().text_Recover.Get()};
    for (const auto& [slot, wait] : slots)
        clocks.push_back(screen::Find(std::string("VideoSlots/") + slot + "/TimeCon/Text").at(0)->Get<Text>());
    // The widest reading in minutes, the widest in hours, and the largest int as the extreme.
    for (const int seconds : {99 * 60 + 59, 99 * 3600 + 59 * 60, std::numeric_limits<int>::max()}) {
        for (Text* clock : clocks) {
            // The stamina countdown is checked with the brackets it wears on the hub; the slots'
            // clocks have none.
            clock->text = "(" + ClockText(seconds) + ")";
            if (clock != Hub().text_Recover.Get()) clock->text = ClockText(seconds);
            EXPECT_LE(clock->Layout().extent.x, clock->GetNode().Size().x)
                << clock->text << " on " << clock->GetNode().Path();
        }
    }
}

TEST_F(MainScreen, TheMagazineShownIsTheOneTheFightLoads) {
    // The magazine talent and a clip item each add to the 75 rounds of the table.
    Given(R"({"wave": 12, "_iscloseNov": true, "HandA": 8, "weaponDatas": [{"id": 8, "lv": 3, "count": 5, "grade": 3}],
              "gold": 1000, "TalentLevelList": [0, 0, 4, 0, 0, 0], "EquipList": [13, 0, 0, 0, 0],
              "EquipLevelList": [50, 0, 0, 0, 0]})");
    Start();
    Return();
    // A star shows the gun's figures, and a bigger magazine bought while they are up changes them.
    Tap("Upgrade");
    Tap("UpgradeMagazine");
    // The list is counted from 0, so gun 8 is at index 7.
    ASSERT_EQ(Player().WeaponLevelBulletList[7], 1);
    ASSERT_TRUE(Shows("GunDetails")) << "the figures are still up";
    // Both figures are taken now, because starting the level leaves the hub.
    const std::string onTheHub = Hub().size.value->text;
    const std::string inTheDetails = Hub().weaponShowObj.bullettext->text;

    Tap("Modes/Start");
    ASSERT_TRUE(WaitForScene(Data::GetSceneData(12)->SceneName));
    const int rounds = PlayerCon::_instance->Gunbullet;
    // More than the table's 75, so the bonuses did take part; without this the comparisons below
    // could agree on a bare magazine.
    ASSERT_GT(rounds, 78);
    EXPECT_EQ(onTheHub, std::to_string(rounds));
    // The number stands between two tags, and matching their brackets keeps it from being found
    // inside a longer number.
    EXPECT_NE(inTheDetails.find(">" + std::to_string(rounds) + "<"), std::string::npos) << inTheDetails;
}

TEST_F(MainScreen, TalentAndArmourPricesTurnRedAndBackAsTheGoldComesAndGoes) {
    Enter(R"({"wave": 12, "_iscloseNov": true, "FirstOpenEquip": true, "gold": 30})");
    // Collects the colour of every node that matches the path, since a tab shows several prices.
    const auto colours = [](std::string_view prices) {
        std::vector<Color> seen;
        for (const Node* node : screen::Find(prices)) seen.push_back(node->Get<Text>()->color);
        return seen;
    };
    for (const auto& [tab, prices] :
         {std::pair{"TalentsTab", "LevelUpButton/Text"}, {"EquipmentTab", "StrongButton/Text"}}) {
        SCOPED_TRACE(tab);
        Tap(tab);
        // Each is met by an empty list, so a path that matches nothing would pass unnoticed
        // without this check.
        ASSERT_FALSE(colours(prices).empty());
        EXPECT_THAT(colours(prices), testing::Each(kit::kRed)) << "with 30 gold";
        // Written to the save with no word to the hub, as some rewards are.
        Player().gold = 5000;
        // A single frame must be enough for the prices to notice the new amount, as nothing is
        // broadcast.
        Step();
        EXPECT_THAT(colours(prices), testing::Each(kit::kText)) << "after a reward";
        Player().gold = 30;
        Step();
        EXPECT_THAT(colours(prices), testing::Each(kit::kRed)) << "after spending";
    }
}

TEST_F(MainScreen, GunsAreOrderedByGradeAndThenByLevel) {
    Enter(R"({"wave": 5, "HandA": 13, "weaponDatas": [{"id": 13, "lv": 9, "grade": 1}, {"id": 2, "lv": 2, "grade": 3},
              {"id": 4, "lv": 5, "grade": 3}, {"id": 9, "lv": 2, "grade": 3}]})");
    std::vector<int> ids;
    for (const auto* card : Hub().WeaponCon->GetAllInChildren<ClassEnum::EquipCompnent>()) ids.push_back(card->id);
    // Gun 13 comes last in spite of level 9 and being in hand, because its grade is 1. Guns 2 and
    // 9 are equal in both and keep the order of the save.
    EXPECT_THAT(ids, testing::ElementsAre(4, 2, 9, 13));
}

TEST_F(MainScreen, NewBoxesFillTheEmptySlotsAndSurviveALevel) {
    Enter(R"({"wave": 5})");
    // Four boxes for three slots: the last finds no place and is not kept, but its request is
    // cleared like the others.
    for (const int kind : {2, 1, 3, 2}) {
        Game().boxID = kind;
        EventManager::Broadcast(UIButtonEvent::UiMainShowBox);
        EXPECT_EQ(Game().boxID, 0);
    }
    // Leaving for the loading scene and returning rebuilds the hub, so the slots read below come
    // from the saved boxes.
    LoadSceneNow(Constant::LoadSceneName);
    Return();

    std::vector<int> kinds;
    for (const BoxSlot* slot : Game().boxobjs) kinds.push_back(slot->ID);
    EXPECT_THAT(kinds, testing::ElementsAre(2, 1, 3));
}

TEST_F(MainScreen, TheGreetingsWaitForAnInterstitialToClose) {
    Enter(R"({"wave": 12})");
    Game().balanceMoney = 500;
    // The interstitial is up before the hub opens, so the greeting falls due behind it.
    Game().ShowIntersAd();
    Return();
    Wait(3);
    Tap("AdClose");
    const UiBasic* flyIn = UiMananger::Get().GetUibasic(ClassEnum::UIType::UIMoneyPanel);
    ASSERT_TRUE(flyIn);
    EXPECT_TRUE(flyIn->GetNode().Active());
    // The amount is used up by the greeting, which keeps the next visit from showing it again.
    EXPECT_EQ(Game().balanceMoney, 0);
}

TEST_F(MainScreen, TheGoldCounterTakesInTheWonGoldAsItsCoinsArrive) {
    Enter(R"({"wave": 12, "gold": 800, "_iscloseNov": true})");
    // The gold is in the save at once, 1300 in all, while balanceMoney says how much of it is
    // still to be shown arriving. The counter therefore has to begin at 1300 less 500.
    Player().gold += 500;
    Game().balanceMoney = 500;
    Game().ShowIntersAd();
    Return();
    const Text& counter = *Hub().gold;
    EXPECT_EQ(counter.text, "800") << "on arrival";
    Wait(3);
    EXPECT_EQ(counter.text, "800") << "behind the interstitial";
    Tap("AdClose");
    EXPECT_EQ(counter.text, "800") << "as the coins set off";
    Wait(1.5f);
    EXPECT_EQ(counter.text, GameStateHelp::INTToK(1300)) << "once they are in";
}

TEST_F(MainScreen, AGreetingWaitsForTheOneOnScreenAndTheyKeepTheirOrder) {
    using ClassEnum::UIType;
    // A panel that was never opened has no object, which counts as not shown.
    const auto shown = [](UIType kind) {
        const UiBasic* panel = UiMananger::Get().GetUibasic(kind);
        return panel && panel->GetNode().Active();
    };

    // After the third level: the walk-through first, and its gold only once it is done with.
    Given(R"({"wave": 3})");
    bareScenes = {Constant::LoadSceneName};
    Start();
    // The save starts at wave 3 and moves to 4 in play, as it does when the third level is won.
    Player().wave = 4;
    Game().balanceMoney = 500;
    Return();
    Wait(1);
    EXPECT_TRUE(shown(UIType::UITutorialPanel));
    EXPECT_FALSE(shown(UIType::UIMoneyPanel));
    UiMananger::Get().ClosePanel(UIType::UITutorialPanel);
    Wait(0.3f);
    EXPECT_TRUE(shown(UIType::UIMoneyPanel));

    // After the eleventh: the gold, the rating and the new section's banner, one by one.
    Quit();
    Enter(R"({"wave": 12, "_iscloseNov": true})");
    // All three greetings are due on the same return, so only their order decides which is seen
    // first.
    Game().balanceMoney = 500;
    Game().NeedToShowThanks = true;
    Game().IsOpenWave = true;
    Return();
    const Node& banner = *Hub()._OpenNewWaveTran;
    EXPECT_TRUE(shown(UIType::UIMoneyPanel));
    EXPECT_FALSE(shown(UIType::UIThanksPanel) || banner.Active());
    // Nothing closes the gold panel here; it has to leave on its own and let the rating follow.
    ASSERT_TRUE(WaitUntil([&] { return shown(UIType::UIThanksPanel); }, 3));
    EXPECT_FALSE(shown(UIType::UIMoneyPanel) || banner.Active());
    // The rating, in contrast, waits for the player: after three seconds the banner is still held
    // back, and only closing the panel lets it out.
    Wait(3);
    EXPECT_FALSE(banner.Active());
    UiMananger::Get().ClosePanel(UIType::UIThanksPanel);
    Wait(0.3f);
    EXPECT_TRUE(banner.Active());
}

// Owning gun 4 moves the offer at wave 5 from level 10 to level 20. At wave 25 gun 8 is already
// owned and nothing is left to win, and past level 30 nothing is offered, whatever is missing.
TEST_F(MainScreen, TheNextGunToWinIsOneThePlayerDoesNotOwn) {
    const struct {
        const char* save;
        std::string shown;  ///< Empty when nothing is offered.
    } cases[] = {
        {R"({"wave": 5})", "Win level 10 to unlock"},
        {R"({"wave": 5, "weaponDatas": [{"id": 13}, {"id": 4}]})", "Win level 20 to unlock"},
        {R"({"wave": 25, "weaponDatas": [{"id": 13}, {"id": 8}]})", ""},
        {R"({"wave": 31, "weaponDatas": [{"id": 13}]})", ""},
    };
    for (const auto& [save, shown] : cases) {
        Quit();
        Enter(save);
        EXPECT_EQ(Shows("NextGun") ? TextOf("NextGun/Text") : "", shown) << save;
    }

    // A gun that arrives on the hub, from a box or a gift, is offered no longer.
    Quit();
    Enter(R"({"wave": 15, "weaponDatas": [{"id": 13}, {"id": 8}]})");
    ASSERT_EQ(TextOf("NextGun/Text"), "Win level 20 to unlock");
    // With gun 8 owned too, the AWM was the last one on offer, so the sign must vanish and not
    // move on to another level.
    Player().OwnWeapon(GunId(GunType::AWM));
    EventManager::Broadcast(UIButtonEvent::ResetWeapon);
    Step();
    EXPECT_FALSE(Shows("NextGun"));
}

TEST_F(MainScreen, TheFreeGunOfASectionComesOnce) {
    Enter(R"({"wave": 11})");
    Wait(2);
    EXPECT_TRUE(Player().FindWeapon(GunId(GunType::AK47)));

    Return();
    Wait(2);
    // The panel was not even created on this visit, so the gun was not handed out again.
    EXPECT_FALSE(UiMananger::Get().GetUibasic(ClassEnum::UIType::UiNewEquip));
}

}  // namespace

namespace {

TEST_F(MainScreen, TroubleWithTheSaveIsToldOnceInADialog) {
    // The unreadable file must be in place before the start, when the save is read.
    files::Write(dataFolder.Path() / "ZkData", "not a save");
    bareScenes = {Constant::LoadSceneName};
    Start();
    Return();
    ASSERT_TRUE(Shows("SaveNotice"));
    EXPECT_THAT(TextOf("SaveNotice/Body/Words"), testing::HasSubstr("could not be read"));
    Tap("Ok");
    EXPECT_FALSE(Shows("SaveNotice"));

    // Every write fails from here on; the player hears of it once.
    std::filesystem::create_directory(dataFolder.Path() / "ZkData.new");
    // Two different amounts make two changed saves, so two writes fail, yet one dialog has to do
    // for both.
    for (int gold : {5, 6}) {
        Player().gold = gold;
        Step();
    }
    Wait(0.3f);
    ASSERT_TRUE(Shows("SaveNotice"));
    EXPECT_THAT(TextOf("SaveNotice/Body/Words"), testing::HasSubstr("cannot be saved"));
    Tap("Close");
    // Another change and a new visit to the hub must not bring the dialog back.
    Player().gold = 7;
    Return();
    EXPECT_FALSE(Shows("SaveNotice"));
    // Each write is still tried, but the log too tells of the failure once, and a write that works again goes in.
    EXPECT_THAT(log.Containing("Cannot write"), testing::SizeIs(1));
    std::filesystem::remove(dataFolder.Path() / "ZkData.new");
    Player().gold = 8;
    Step();
    // Read from the folder and not from Player(), so it proves that the write went through.
    EXPECT_EQ(IOhelper::GteData(dataFolder.Path()).value().gold, 8);
}

}  // namespace

namespace {

TEST_F(MainScreen, AQuestionStandsInFrontOfTheTipsAndBannersThatCameUpBeforeIt) {
    Enter(R"({"wave": 5, "_iscloseNov": true, "FirstOpenEquip": true, "GridList": [4, 4, 4, 8, 8, 8, 0, 0, 0, 0,
             0, 0, 0, 0, 0, 0, 0, 0, 0], "GridLevelList": [10, 20, 5, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             0]})");
    Tap("EquipmentTab");
    // The visible nodes come in drawing order, so a later place means further in front. Both names
    // must be visible: a node that is not in the list would yield its end and count as being in
    // front of everything.
    const auto drawnInFront = [](std::string_view front, std::string_view behind) {
        const std::vector<Node*> drawn = screen::VisibleNodes();
        const auto at = [&](std::string_view name) { return std::ranges::find(drawn, screen::Find(name).at(0)); };
        return at(front) > at(behind);
    };
    const struct {
        const char* passing;
        std::function<void()> raise;
    } cases[] = {
        {"PowerChange", [this] { play.Drag(Driver::PointOn("GridPool/4"), Driver::PointOn("MainGridPool/1")); }},
        {"Tip", [] { Game().ShowTips(STR::Hitp); }},
    };
    for (const auto& [passing, raise] : cases) {
        // The passing message has to come up first, since the case in question is a dialog opened
        // after it.
        raise();
        Step();
        play.Drag(Driver::PointOn("GridPool/5"), Driver::PointOn("Trash"));
        // These two checks also make sure that the comparison below has both nodes to find.
        ASSERT_TRUE(Shows("DestroyCheck/Body")) << passing;
        ASSERT_TRUE(Shows(passing));
        EXPECT_TRUE(drawnInFront("DestroyCheck/Body", passing)) << passing;
        // Cancelling keeps the piece in its place, so the next case can drag the same one to the
        // trash again.
        Tap("CancelDestroy");
    }
}

}  // namespace
