/*
 * Checks what a finished level pays and how the result screen shows and books it. The
 * SettlementRules tests feed Earnings values straight into the pure settlement functions and
 * compare whole numbers. The ResultScreen tests start the game, and Settle writes the player's
 * progress and the level's outcome into the shared Player() and Game() state before it loads
 * BalanceScene, which reads them as it opens. The tests then look at the panel's texts, the
 * player's gold, the save and the log. State set through Player() or Game() must therefore be in
 * place before Settle is called.
 */
#include <utility>

#include <fmt/format.h>

#include "battle/perks/skill_manager.h"
#include "core/save/save_file.h"
#include "core/tables/data.h"
#include "core/text/shown_names.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/time/game_time.h"
#include "platform/time/wall_clock.h"
#include "rewards/settlement/result_panel.h"
#include "support/core_test.h"

namespace {

using ClassEnum::GameType;

// A kill is worth 10 and a head shot 20 on top, so the plain case is 100 + 3 * 10 + 1 * 20 = 150.
// A gold level adds 60 for a kill and for a head shot: 150 + (3 + 1) * 60 = 390. The perk scales
// just the kill and head shot gold: 100 + 2 * 50 = 200.
TEST(SettlementRules, Reward) {
    const struct {
        const char* what;
        settlement::Earnings earnings;
        // Talent and equipment multiply each other but leave the gold level's extra alone: 100 *
        // 1.5 * 1.5 = 225, and the extra 10 * 60 = 600 is added after that.
        int gold;
    } cases[] = {
        {"plain", {.tally = {1, 3}, .levelGold = 100}, 150},
        {"gold level", {.tally = {1, 3}, .levelGold = 100, .goldLevel = true}, 390},
        {"the perk leaves the level's gold alone", {.tally = {1, 3}, .levelGold = 100, .perkFactor = 2}, 200},
        {"99.9 is truncated", {.levelGold = 90, .talentLevel = 11}, 99},
        {"bonuses multiply, but not a gold level's extra",
         {.tally = {0, 10}, .goldLevel = true, .talentLevel = 50, .equipmentBonus = 0.5f},
         600 + 225},
    };
    for (const auto& [what, earnings, gold] : cases) EXPECT_EQ(settlement::Reward(earnings), gold) << what;
}

// The bonus is the reward less the level, kill and head shot lines. With talent 10 and equipment
// 0.36 the lines give 630 + 70 + 40 = 740, the factor is 1.1 * 1.36 = 1.496, and 1107 - 740 = 367.
// The percentage is rounded, 49.6 to 50, and it ignores a gold level's extra, which shows up in
// the gold alone.
TEST(SettlementRules, TheBonusIsWhatTheLinesAboveTheRewardLeaveOut) {
    const struct {
        const char* what;
        settlement::Earnings earnings;
        int bonus;
        int percent;
    } cases[] = {
        {"none", {.tally = {2, 7}, .levelGold = 630}, 0, 0},
        {"talent and gear", {.tally = {2, 7}, .levelGold = 630, .talentLevel = 10, .equipmentBonus = 0.36f}, 367, 50},
        {"a gold level's extra", {.tally = {1, 3}, .levelGold = 100, .goldLevel = true}, 240, 0},
        {"the perk is in the lines already", {.tally = {1, 3}, .levelGold = 100, .perkFactor = 1.3f}, 0, 0},
    };
    for (const auto& [what, earnings, bonus, percent] : cases) {
        EXPECT_EQ(settlement::BonusGold(earnings), bonus) << what;
        EXPECT_EQ(settlement::BonusPercent(earnings), percent) << what;
    }
}

// Each line is cut to whole gold on its own while the reward is cut once at the end, so the pieces
// can differ by one. With factor 1.025 the two lines are 20.5 each and show 20 + 20, but the
// reward is 41, and the missing 1 has to turn up as bonus. In float, 90 * 1.3 falls just short of
// 117, and plain truncation would show 116.
TEST(SettlementRules, TheLinesAreWholeGoldAndAddUpToTheReward) {
    const struct {
        const char* what;
        settlement::Earnings earnings;
        int killLine, headLine, reward;
    } cases[] = {
        {"9 kills at +30 % are 117, not 116.99999", {.tally = {0, 9}, .perkFactor = 1.3f}, 117, 0, 117},
        {"the same with a head shot and the level's gold",
         {.tally = {1, 9}, .levelGold = 450, .perkFactor = 1.3f},
         117,
         26,
         593},
        {"a half piece is cut from the line and from the reward alike",
         {.tally = {3, 3}, .perkFactor = 1.15f},
         34,
         69,
         103},
        {"half pieces cut from two lines add up to a bonus", {.tally = {1, 2}, .perkFactor = 1.025f}, 20, 20, 41},
        {"a talent's share of a half piece", {.tally = {0, 3}, .perkFactor = 1.15f, .talentLevel = 3}, 34, 0, 35},
    };
    for (const auto& [what, earnings, killLine, headLine, reward] : cases) {
        EXPECT_EQ(settlement::KillGoldShown(earnings), killLine) << what;
        EXPECT_EQ(settlement::HeadShotGoldShown(earnings), headLine) << what;
        EXPECT_EQ(settlement::Reward(earnings), reward) << what;
        // This is the sum a player can do on the screen, so it has to hold exactly and not within
        // a tolerance.
        EXPECT_EQ(earnings.levelGold + killLine + headLine + settlement::BonusGold(earnings), reward) << what;
    }

    // Every tally with every stack of the perk, whole or not, and the bonuses a player can have.
    int negative = 0;
    std::string first;
    for (const float perk : {1.0f, 1.15f, 1.3f, 1.45f, 1.6f, 1.9f, 2.2f, 2.5f}) {
        for (const int talent : {0, 1, 7, 33, 100}) {
            for (const float equipment : {0.0f, 0.004f, 0.0255f, 0.25f}) {
                for (int kills = 0; kills <= 30; ++kills) {
                    for (int heads = 0; heads <= 30; ++heads) {
                        const settlement::Earnings earnings{.tally = {heads, kills},
                                                            .levelGold = 90,
                                                            .perkFactor = perk,
                                                            .talentLevel = talent,
                                                            .equipmentBonus = equipment};
                        // A negative bonus would mean that the lines promise more than is paid.
                        // The increment runs just for negative results, and the old value it
                        // returns lets the first one through to be described, so a failure reports
                        // the total count and one reproducible example.
                        if (settlement::BonusGold(earnings) >= 0 || negative++ > 0) continue;
                        first = fmt::format("{} kills, {} head shots, perk {}, talent {}, equipment {}", kills, heads,
                                            perk, talent, equipment);
                    }
                }
            }
        }
    }
    EXPECT_EQ(negative, 0) << "first: " << first;
}

// The ceiling is tested before the step is added and not after it. From 1.875, still under 2, a
// win goes to 2.125, while at 2 a further win changes nothing. The floor is applied to the result:
// 1.25 - 0.5 = 0.75 becomes 1, and a value that starts below the floor is lifted to it even by a
// loss.
TEST(SettlementRules, DifficultyOvershootsItsCeilingOnceButNeverItsFloor) {
    // These steps and the values in the cases are sums of powers of two, so float arithmetic on
    // them is exact and EXPECT_EQ can be used.
    const DiffData steps{.Add = 0.25f, .Reduce = 0.5f, .ALimit = 2, .RLimit = 1};
    const struct {
        float before;
        bool won;
        float after;
    } cases[] = {{1.875f, true, 2.125f}, {2, true, 2}, {2, false, 1.5f}, {1.25f, false, 1}, {0.5f, false, 1}};
    for (const auto& [before, won, after] : cases) EXPECT_EQ(settlement::NextDifficulty(before, won, steps), after);
}

class ResultScreen : public CoreTest {
protected:
    // Pay for Settle's default tally, three kills and one head shot, with no perk and no bonuses:
    // 50.
    static constexpr int kTallyGold = 3 * 10 + 1 * 20;

    ResultScreen() {
        bareScenes = {"StartScene"};
        Start();
        // The tests compare gold with absolute amounts, so it has to start from zero.
        Player().gold = 0;
    }

    /// Arrives from `level` with three kills, one of them a head shot, unless told otherwise. `wave` is the player's
    /// progress by now.
    UIBalancePanel& Settle(int level, int wave, bool won, GameType mode = GameType::Start,
                           ClassEnum::GameData tally = {.headCount = 1, .killCount = 3}) {
        Player().wave = wave;
        Game().SceneIndex = level;
        Game().gameType = mode;
        // The flag works opposite to its name: true stands for a win.
        Game().IsFailure = won;
        Game().headCount = tally;
        LoadSceneNow("BalanceScene");
        // The panel is returned after it has had time to open, so its texts and buttons can be
        // read at once. Another call loads the scene again, so read what you need from one panel
        // before settling the next.
        Wait(2.5f);
        return *scenes::Root().GetInChildren<UIBalancePanel>();
    }

    // Adds the table's gold for the level to the tally's pay. It leaves out a gold level's extra,
    // and it dereferences the row, so the level has to exist in the table.
    static int WinGold(int level) { return kTallyGold + Data::GetSceneData(level)->Gold; }
};

TEST_F(ResultScreen, AWinIsCountedAndPaidOnceAndTheInterstitialLeavesTheGameRunning) {
    UIBalancePanel& panel = Settle(11, 12, true);
    EXPECT_EQ(Player().Task_TodayPassStageCount, 1);
    EXPECT_EQ(Player().NormalNum, 1);
    EXPECT_EQ(Player().HeadShotNum, 1);
    EXPECT_TRUE(Game().NeedToShowThanks);
    EXPECT_GT(Game().InitDiff, 1);
    EXPECT_EQ(Player().gold, WinGold(11)) << "paid with the win, before Collect";

    // The reward is already in the player's gold here. Two collects and a late doubling must
    // neither pay it again nor multiply it, so both gold and balanceMoney stay at one reward.
    panel.OnceGet();
    panel.OnceGet();
    panel.GetMultiAward(2);
    ASSERT_TRUE(WaitForScene("StartScene"));
    EXPECT_EQ(Player().gold, WinGold(11));
    EXPECT_EQ(Game().balanceMoney, WinGold(11));
    EXPECT_EQ(Player()._adcount, 1);
    EXPECT_EQ(game_time::Scale(), 1);
}

TEST_F(ResultScreen, ALossPaysOnlyForKillsAndEasesTheGame) {
    // Set beforehand so that the loss is seen to clear it; with the flag already false the check
    // below would prove nothing.
    Game().NeedToShowThanks = true;
    Settle(12, 12, false);
    play.Tap("Collect");
    EXPECT_EQ(Player().gold, kTallyGold);
    EXPECT_EQ(Player().CompleteLevelNum, 0);
    EXPECT_LT(Game().InitDiff, 1);
    EXPECT_TRUE(Game().GameFail);
    EXPECT_FALSE(Game().NeedToShowThanks);
    EXPECT_FALSE(Game()._TrialWeapon_GameFail);
}

// Levels 18 and 51 are gold levels, 52 is not. The bonus is for the kills of the level fought, won or lost; a win's
// own gold, and the whole of a hard level's pay, follow the newest level won.
TEST_F(ResultScreen, TheGoldLevelBonusFollowsTheLevelFought) {
    // The default tally on a gold level: three kills and one head shot at 60 each, 240.
    constexpr int kBonus = (3 + 1) * 60;
    const struct {
        const char* what;
        int level, wave;
        bool won;
        GameType mode;
        int reward;
    } cases[] = {
        {"lost on a level after a gold level", 52, 52, false, GameType::Start, kTallyGold},
        {"lost on a gold level", 51, 51, false, GameType::Start, kTallyGold + kBonus},
        {"won a gold level", 51, 52, true, GameType::Start, WinGold(51) + kBonus},
        {"won a gold level again, later", 18, 53, true, GameType::Start, WinGold(52) + kBonus},
        {"won a later level again, after a gold level", 52, 53, true, GameType::Start, WinGold(52)},
        {"lost in the hero mode on a gold level", 18, 53, false, GameType::Hero, kTallyGold + kBonus},
        {"lost a hard level, the newest won a gold level", 30, 52, false, GameType::True, kTallyGold + kBonus},
        {"lost a hard gold level, the newest won not one", 18, 53, false, GameType::True, kTallyGold},
    };
    // The newest level won is wave - 1. Replaying level 18 at wave 53 therefore pays level 52's
    // gold plus the bonus of level 18. In the hard mode, GameType::True, the bonus looks at wave -
    // 1 too: wave 52 points to gold level 51 and pays it, wave 53 points to 52 and does not.
    for (const auto& [what, level, wave, won, mode, reward] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(std::stoi(Settle(level, wave, won, mode).text_VirMoney->text), reward);
    }
}

TEST_F(ResultScreen, OnlyAVideoWatchedToItsEndDoubles) {
    Settle(6, 7, true);
    play.Tap("Double");
    play.WaitFor("AdCard");
    play.Tap("AdClose");
    Wait(1);
    EXPECT_EQ(Player().gold, WinGold(6));

    // The video closed early must leave the offer usable. This time nothing closes it, so it runs
    // to its end, adds a second reward and leads back to the start scene.
    play.Tap("Double");
    ASSERT_TRUE(WaitForScene("StartScene"));
    EXPECT_EQ(Player().gold, 2 * WinGold(6));
}

TEST_F(ResultScreen, ADefeatThatEarnedNothingOffersNoDouble) {
    const struct {
        ClassEnum::GameData tally;
        bool offered;
    } cases[] = {{{.headCount = 1, .killCount = 3}, true}, {{}, false}};
    // The empty tally of a lost level earns 0, and twice nothing is no offer. The home button has
    // to stay in both cases, or the player could not leave the screen.
    for (const auto& [tally, offered] : cases) {
        const UIBalancePanel& panel = Settle(12, 12, false, GameType::Start, tally);
        EXPECT_EQ(panel._doubleButton->Active(), offered) << tally.killCount;
        EXPECT_EQ(panel._doublegoldText_con->Active(), offered) << tally.killCount;
        EXPECT_TRUE(panel._GetHomeButotn->Active()) << tally.killCount;
    }
}

TEST_F(ResultScreen, ItsGoldLinesAddUpToTheReward) {
    // A talent level and a levelled piece of equipment make the bonus line more than zero, which
    // the last check of the loop relies on.
    Player().TalentLevelList[4] = 10;
    Player().EquipList[0] = 19;
    Player().EquipLevelList[0] = 20;
    for (const bool won : {true, false}) {
        const UIBalancePanel& panel = Settle(12, 13, won);
        int sum = 0;
        for (const Text* line : {panel.text_LevelMoney.Get(), panel.text_AddKillMoney.Get(),
                                 panel.text_AddHeadMoney.Get(), panel.text_BonusMoney.Get()}) {
            // The lines carry text in front of their number. Parsing starts at the first digit,
            // and stoi stops at the first character after it that is not one.
            sum += std::stoi(line->text.substr(line->text.find_first_of("0123456789")));
        }
        EXPECT_EQ(sum, std::stoi(panel.text_VirMoney->text)) << won;
        EXPECT_GT(std::stoi(panel.text_BonusMoney->text.substr(2)), 0) << won;
    }
}

TEST_F(ResultScreen, ADefeatThatEarnedNothingRainsNoCoinsAndBringsCollectUp) {
    const UIBalancePanel& earned = Settle(12, 12, false);
    // Copied by value, because the second Settle loads the scene anew. With no double on offer,
    // Collect is expected in exactly this place.
    const Vec3 offer = earned._doubleButton->LocalPosition();
    EXPECT_TRUE(earned.coinBurst->Active());
    EXPECT_NE(earned._GetHomeButotn->LocalPosition(), offer);

    const UIBalancePanel& nothing = Settle(12, 12, false, GameType::Start, {});
    EXPECT_FALSE(nothing.coinBurst->Active());
    EXPECT_EQ(nothing._GetHomeButotn->LocalPosition(), offer);
}

TEST_F(ResultScreen, StaysWithoutAConnection) {
    Settle(6, 7, true);
    settings::Get().online = false;
    play.Tap("Collect");
    play.Tap("Double");
    Wait(10);
    EXPECT_EQ(scenes::CurrentName(), "BalanceScene");
    EXPECT_EQ(Player().gold, WinGold(6));
}

TEST_F(ResultScreen, AGameKilledOrClosedHereKeepsTheRewardShown) {
    for (const bool won : {true, false}) {
        Player().gold = 100;
        const int shown = std::stoi(Settle(6, 7, won).text_VirMoney->text);
        // Reads the save from disk while the game still runs, which is what a killed process would
        // leave behind. Restart then covers an orderly close, where the gold must not be added a
        // second time.
        EXPECT_EQ(IOhelper::GteData(dataFolder.Path()).value().gold, 100 + shown) << "killed, won " << won;
        Restart();
        EXPECT_EQ(Player().gold, 100 + shown) << "closed, won " << won;
    }
}

// The perk stays in the run's state for both calls, so the second one shows that the mode decides
// whether it counts and not whether it is held.
TEST_F(ResultScreen, TheGoldPerkCountsInTheHeroModeAlone) {
    Skill::SkillMananger::StartHeroRun();
    Skill::SkillMananger::AddState(SkillType::Gold);
    EXPECT_GT(std::stoi(Settle(3, 12, false, GameType::Hero).text_VirMoney->text), kTallyGold);
    EXPECT_EQ(std::stoi(Settle(3, 12, false, GameType::True).text_VirMoney->text), kTallyGold);
}

TEST_F(ResultScreen, ALevelsTimeIsTheTimeThatReallyPassedWhateverTheZoneOrTheClock) {
    // A minute and a half of play, then a flight or a clock turned before the result.
    for (const auto& [zoneHours, clockHours] : {std::pair{5.0, 0.0}, {-5.0, 0.0}, {0.0, -1.0}}) {
        SCOPED_TRACE(fmt::format("zone {} clock {}", zoneHours, clockHours));
        wall_clock::SetZone(0);
        // The start is stored as UTC, and 90 seconds really pass before the zone or the clock is
        // changed. Were the change to leak into the result, five hours would add or take 18000
        // seconds and the clock turned back would take 3600, far outside the 90 to 99 that the
        // pattern accepts.
        Game().startgametime = wall_clock::UtcNow();
        wall_clock::Advance(90);
        wall_clock::SetZone(zoneHours * 3600);
        wall_clock::Shift(clockHours * 3600);
        // Drops the lines of the round before, since exactly one stage_end line is expected.
        log.lines.clear();
        Settle(6, 6, true);
        // With the few seconds that the result screen takes to open.
        EXPECT_THAT(log.Containing("attribution: stage_end"),
                    testing::ElementsAre(testing::ContainsRegex(" time=9[0-9] ")));
        LoadSceneNow("StartScene");
    }
}

// The gift belongs to the win that moves the player's progress on: level 1 lost at wave 1 brings
// none, level 1 won at wave 2 does. While the gift is up the double is hidden, and the gift leaves
// by itself within five seconds.
TEST_F(ResultScreen, TheFirstThreeWinsEachBringOneGift) {
    const auto giftOf = [](int level) { return Data::GetNewPlayerWaveAward(level)->AwardID; };
    EXPECT_FALSE(Settle(1, 1, false)._newPlayerAwardCon->Active());

    const UIBalancePanel& first = Settle(1, 2, true);
    EXPECT_TRUE(first._newPlayerAwardCon->Active());
    EXPECT_FALSE(first._doubleButton->Active());
    ASSERT_TRUE(Player().FindWeapon(giftOf(1)));
    EXPECT_EQ(Player().FindWeapon(giftOf(1))->count, 15);
    Wait(5);
    EXPECT_FALSE(first._newPlayerAwardCon->Active());

    Settle(2, 3, true);
    EXPECT_EQ(Game().GetnewAwardID(), giftOf(2));

    const auto itemsHeld = [&] { return std::ranges::count(Player().GridList, giftOf(3)); };
    const auto before = itemsHeld();
    Settle(3, 4, true);
    // Settling level 3 twice at the same wave must not repeat the gift, so the count of items
    // grows by one over both calls.
    EXPECT_FALSE(Settle(3, 4, true)._newPlayerAwardCon->Active());
    EXPECT_EQ(itemsHeld(), before + 1);
}

TEST_F(ResultScreen, TheGiftOfAGunNamesIt) {
    const GunType gun = Data::GetGunData(Data::GetNewPlayerWaveAward(1)->AwardID)->gunType;
    const std::vector<Text*> texts = Settle(1, 2, true)._newPlayerAwardCon->GetAllInChildren<Text>();
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const Text* line) { return line->text == text::GunName(gun); }));
}

// Wave 50 lifts weapon 8 from 2 to 5. At wave 70 the player already holds 40 and keeps them, so a
// milestone fills up to an amount and does not overwrite. Wave 71 is no milestone and leaves 2 as
// it is.
TEST_F(ResultScreen, MilestonesTopUpFragmentsButTakeNoneAway) {
    const struct { int wave, before, after; } cases[] = {{50, 2, 5}, {70, 40, 40}, {71, 2, 2}};
    for (const auto& [wave, before, after] : cases) {
        Player().OwnWeapon(8).count = before;
        Settle(wave - 1, wave, true);
        EXPECT_EQ(Player().FindWeapon(8)->count, after) << wave;
    }
}

}  // namespace
