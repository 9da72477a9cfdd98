/*
 * Checks the game's central object: how levels end and lead on, how gold, power and guns change,
 * and what time played or time away earns. Level tests go through BeginLevel(), which returns to
 * the start scene and sets up a new level, so that one can end again after an earlier one has.
 * Time tests move the wall clock separately from the frames that Wait() runs, and go through
 * Quit(), Start() or Restart() where the game has to notice a gap between runs. Saved values are
 * put in place with Given() before the start that reads them.
 */
#include <climits>

#include "core/resources/resources_pool.h"
#include "core/tables/constant.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/time/game_time.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/text.h"
#include "support/clock_moves.h"
#include "support/core_test.h"

namespace {

using ClassEnum::AwaredType;
using ClassEnum::GameType;
using testing::SizeIs;

class GameManager : public CoreTest {
protected:
    GameManager() { bareScenes = {Constant::StartSceneName, Constant::LoadSceneName, Constant::BalanceSceneName}; }

    void BeginLevel(GameType mode, int level, bool newest) {
        LoadSceneNow(Constant::StartSceneName);
        // The mode, level and newest flag are filled in only after the new level's data has been
        // set up.
        Game().InstanceGameData();
        Game().gameType = mode;
        Game().SceneIndex = level;
        Game().isNewWave = newest;
    }
};

TEST_F(GameManager, AnEndedLevelAdvancesItsOwnModeAndLeadsOn) {
    // Progress moves by one only for a win on the newest level, in the counter of that mode, and
    // stops at 500. A won hero level loads the next one, except at the end of a chain: 22 is the
    // last of its eleven, so it leads to the result, while a win on 12 goes on to 13 without
    // touching the progress.
    const struct {
        GameType mode;
        int progress, level;
        bool won;
        std::array<int, 3> waveHardHero;
        std::string_view scene;
    } cases[] = {
        {GameType::Start, 5, 5, true, {6, 5, 5}, "BalanceScene"},
        {GameType::Start, 5, 5, false, {5, 5, 5}, "BalanceScene"},
        {GameType::Start, 5, 2, true, {5, 5, 5}, "BalanceScene"},
        {GameType::Start, 500, 500, true, {500, 500, 500}, "BalanceScene"},
        {GameType::True, 5, 5, true, {5, 6, 5}, "BalanceScene"},
        {GameType::Hero, 23, 23, true, {23, 23, 24}, "LoadScene"},
        {GameType::Hero, 23, 12, true, {23, 23, 23}, "LoadScene"},
        {GameType::Hero, 22, 22, true, {22, 22, 23}, "BalanceScene"},
        {GameType::Hero, 23, 23, false, {23, 23, 23}, "BalanceScene"},
    };
    Start();
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Player().wave = Player().trueWave = Player().herowave = test.progress;
        Game().IsOpenWave = false;
        BeginLevel(test.mode, test.level, test.level == test.progress);
        int carried = 0;
        // Added after BeginLevel(), so that its owner is the canvas of the scene now loaded.
        Game().onHeroCarryOver.Add(SceneCanvas(), [&] { ++carried; });

        Game().GameOver(test.won);
        // A second, opposite result must be ignored; taking it would flip both the progress and
        // GetFailure().
        Game().GameOver(!test.won);
        Wait(1.2f);

        const bool chained = test.scene == "LoadScene";
        EXPECT_EQ(scenes::CurrentName(), test.scene);
        EXPECT_EQ((std::array{Player().wave, Player().trueWave, Player().herowave}), test.waveHardHero);
        EXPECT_EQ(Game().GetFailure(), test.won);
        EXPECT_EQ(Game().IsOpenWave, test.progress == 22);
        // chained counts as 1 or 0 here: after a chained win on 23 the index is 24.
        EXPECT_EQ(Game().SceneIndex, test.level + chained);
        EXPECT_EQ(carried, chained);
    }
}

TEST_F(GameManager, APauseInALevelsLastFrameDoesNotFreezeItsResult) {
    Start();
    BeginLevel(GameType::Start, 1, true);
    Game().GameOver(true);
    // The pause arrives a second after the end, just before the result is due. The lambda captures
    // nothing, because the coroutine goes on after the temporary lambda is gone and a capture
    // would dangle.
    SceneCanvas().AddChild("Settings").Add<Component>().Start([]() -> Routine {
        co_await Seconds{1};
        game_time::SetScale(0);
    }());
    ASSERT_TRUE(WaitForScene(Constant::BalanceSceneName));
    EXPECT_EQ(game_time::Scale(), 1);
}

TEST_F(GameManager, ALevelThatWasLeftNeverEndsAndOneThatEndedIsNotLeft) {
    Start();
    BeginLevel(GameType::Start, 1, true);
    Game().Cut();
    Game().GameOver(true);
    ResourcesPool::Get().SetBulletParent();
    Wait(2);
    EXPECT_EQ(scenes::CurrentName(), "StartScene");
    EXPECT_EQ(Player().wave, 1);

    BeginLevel(GameType::Start, 1, true);
    Game().GameOver(true);
    // The reverse order: once the result is on its way, leaving no longer stops it.
    Game().Cut();
    EXPECT_TRUE(WaitForScene("BalanceScene"));
}

TEST_F(GameManager, SpendingGoldBecomesPowerAndNothingWraps) {
    Given(R"({"gold": 500, "fighting": 1000})");
    Start();
    Game().AddGold(-300);
    // The 300 spent are added to the power: 500 - 300 leaves 200, and 1000 + 300 makes 1300.
    EXPECT_EQ(std::pair(Player().gold, Player().fighting), std::pair(200, 1300));
    Wait(1.1f);
    EXPECT_EQ(SceneCanvas().At<Text>("PowerChange/Text").text, "1300");

    Game().AddGold(INT_MAX);
    Game().AddGun({AwaredType::Gold, 5}, false, false, false);
    EXPECT_EQ(Player().gold, INT_MAX);
    // INT_MIN has no positive counterpart in an int, so simply negating the amount to get the
    // power gained would overflow. Power has to stop at INT_MAX.
    Game().AddGold(INT_MIN);
    EXPECT_EQ(Player().fighting, INT_MAX);
    Game().AddDiamond(INT_MIN);
    // One less than INT_MIN would wrap round to a large positive number of diamonds.
    Game().AddDiamond(-1);
    EXPECT_EQ(Player().diamond, INT_MIN);
    Wait(2);
}

TEST_F(GameManager, AGrantAddsFragmentsToAnOwnedGunOrANewOne) {
    Start();
    Player().FindWeapon(14)->lv = 3;
    Game().AddGun({AwaredType::Weapon, 4, 14}, false, true, false);
    Game().AddGun({AwaredType::Weapon, 6, 2}, true, true, false);

    // Of the two grants only gun 2 adds an entry; the fragments for gun 14 go to the one already
    // there and leave its level alone.
    ASSERT_THAT(Player().weaponDatas, SizeIs(3));
    EXPECT_EQ(std::pair(Player().FindWeapon(14)->lv, Player().FindWeapon(14)->count), std::pair(3, 4));
    EXPECT_EQ(std::pair(Player().FindWeapon(2)->lv, Player().FindWeapon(2)->count), std::pair(1, 6));
}

TEST_F(GameManager, TipsGoAwayEvenWhilePausedAndAreUsedAgain) {
    Start();
    game_time::SetScale(0);
    Game().ShowTips("first");
    const Ref<Text> label = SceneCanvas().At<Text>("Tip/Text");
    Wait(1.1f);
    EXPECT_EQ(SceneCanvas().Find("Tip"), nullptr);

    Game().ShowTips("second");
    // Read through the reference from the first tip, which shows that the same label is used
    // again. It must also be opaque again after fading out.
    EXPECT_EQ(label->text, "second");
    EXPECT_EQ(label->color.a, 1);

    LoadSceneNow("StartScene");
    // Outlasts the second tip, whose scene is gone, so that anything left of it has run before a
    // new label has to be made.
    Wait(1.1f);
    Game().ShowTips("third");
    EXPECT_EQ(SceneCanvas().At<Text>("Tip/Text").text, "third");
}

TEST_F(GameManager, WholeHoursAwayEarnUpToALimitAndAClockSetBackTakesNothing) {
    Given(R"({"_Offlineearnings": 300, "DifGold": 7000})");
    Start();
    EXPECT_EQ(Game().GetSetAwared(), 6000);
    // A clock set back takes nothing, and counts nothing until it is back where it was.
    for (const auto& [hours, pending] : {std::pair{2.9, 3900}, {-50.0, 3900}, {50.5, 3900}, {10.0, 6000}}) {
        Restart(hours);
        EXPECT_EQ(Game().GetOfflineearnings(), pending) << hours;
    }
}

TEST_F(GameManager, TimeAwayIsTheTimeThatReallyPassedWhateverTheZoneOrTheClockSays) {
    // Between runs: "z" with a zone's hours flies there, a number of hours turns the device's clock.
    const struct {
        const char* what;
        std::vector<std::vector<std::string>> runsApart;
        int pending;
    } cases[] = {
        {"New York, then Paris", {{"z-5"}, {"z1"}}, 0},
        {"back a day, then forward again", {{"-24"}, {"+24"}}, 0},
        {"forward a day, then back again", {{"+24"}, {"-24"}}, 6000},
        {"three hours away in Paris", {{"z1"}, {"+3"}}, 5400},
    };
    for (const auto& [what, runsApart, pending] : cases) {
        SCOPED_TRACE(what);
        wall_clock::Set({2026, 3, 1, 10});
        Given(R"({"_Offlineearnings": 0, "LatestUtc": "", "dateTime": ""})");
        Start();
        // Each inner list is one gap between two runs, and its moves are made while the game is
        // not running.
        for (const std::vector<std::string>& moves : runsApart) {
            Quit();
            for (const std::string& move : moves) {
                MoveClock(move, 3600);
            }
            Start();
        }
        EXPECT_EQ(Game().GetOfflineearnings(), pending);
        Quit();
    }
}

TEST_F(GameManager, TheOnlineAwardGrowsWithPlayButNotInTheBackground) {
    Start();
    Wait(10.5f);
    EXPECT_EQ(Game().GetSetAwared(), 10);
    // At a gold a second, counting these 125 seconds would pay more than 250 once doubled, far
    // above the 30 expected.
    wall_clock::Shift(2 * 60 + 5);
    Step(2);
    Game().GetAwared(2);
    EXPECT_EQ(Player().gold, 30);
    EXPECT_EQ(Game().GetSetAwared(), 0);
}

TEST_F(GameManager, TheOnlineAwardKeepsGrowingAfterTheClockIsSetBack) {
    Start();
    Wait(10.5f);
    wall_clock::Shift(-3600);
    Wait(10.5f);
    // A gold a second for each of the 21 seconds, the set-back losing none.
    EXPECT_EQ(Game().GetSetAwared(), 21);
}

TEST_F(GameManager, AnOnlineAwardUnderOneGoldPaysNothingAndShowsNoPowerChange) {
    Given(R"({"gold": 500, "fighting": 1000})");
    Start();
    Wait(0.5f);
    ASSERT_LT(Game().GetSetAwared(), 1);
    // Doubling the half gold first would make a whole one, so the award must be cut to whole gold
    // before it is multiplied. The fraction is used up all the same.
    Game().GetAwared(2);
    Step();

    EXPECT_EQ(std::pair(Player().gold, Player().fighting), std::pair(500, 1000));
    EXPECT_EQ(Game().GetSetAwared(), 0);
    EXPECT_EQ(SceneCanvas().Find("PowerChange"), nullptr);
}

TEST_F(GameManager, BoxSlotsAreSavedOnlyWhileTheHubExists) {
    Start();
    BoxSlot& view = SceneCanvas().Add<BoxSlot>();
    view.ID = view.inedx = 1;
    view.Min = 2;
    Game().boxobjs = {view};
    Game().SynBoxData();
    const std::string notedAt = Player().boxDatas[0].nowTime;

    // Loading another scene destroys the slot's view. The wait and the restart give the game its
    // chances to save, and neither may overwrite the noted time or the minutes left.
    LoadSceneNow("LoadScene");
    Wait(3);
    Restart();
    EXPECT_EQ(Player().boxDatas[0].Min, 2);
    EXPECT_EQ(Player().boxDatas[0].nowTime, notedAt);
}

TEST_F(GameManager, EachPointOfStaminaSpentQueuesFiveMinutes) {
    Start();
    Game().ReduceTiLi();
    Game().ReduceTiLi();
    EXPECT_EQ(Player().tili, 8);
    // The clock starts at ten, and two points of five minutes each make it ten past.
    EXPECT_EQ(Player().RecoverTime, "03/01/2026 10:10:00");
}

TEST_F(GameManager, ARequestWithNoVideoShowsATipAndStillCountsForTheTask) {
    settings::Get().adsAvailable = false;
    Start();
    Game().ShowRewardAd(AdPlace::Airdrop);
    // Time must not be left standing for a video that never plays.
    EXPECT_EQ(game_time::Scale(), 1);
    EXPECT_NE(SceneCanvas().Find("Tip"), nullptr);
    EXPECT_EQ(Player().Task_TodayWatchAdCount, 1);
}

TEST_F(GameManager, TheDeepLinkIsAskedForSixTimes) {
    // The last request falls between 11 and 13 seconds after the start, so a link that appears at
    // 11 is still found and one at 13 is not, however long the game then runs.
    for (const auto& [linkAfter, found] : {std::pair{13.0f, false}, {11.0f, true}}) {
        settings::Get().deepLink = "";
        Restart();
        Wait(linkAfter);
        settings::Get().deepLink = "game://invite";
        Wait(5);
        EXPECT_EQ(Game().GetIsPackB(), found);
    }
}

}  // namespace
