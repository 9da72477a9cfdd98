/*
 * Checks how money, placeholders, translated texts and event tokens are turned into what the game
 * shows or sends. The money and placeholder tests are plain calls with a value in and a value out.
 * The MyGame tests work on shared state, the installed tables and MyGame::Language, so each
 * installs its tables before it calls anything.
 */
#include <limits>

#include <gmock/gmock.h>

#include "core/tables/data.h"
#include "core/text/game_state_help.h"
#include "core/text/my_game.h"
#include "core/text/placeholders.h"
#include "support/authored_tables.h"

namespace {

TEST(Money, ShortTextsChangeSuffixAtEachThousand) {
    // The suffix is chosen before rounding: 999,999 is still in the thousands, and 999.999 then
    // rounds to 1000.00K. Negative amounts get no suffix.
    const std::pair<int, std::string> cases[] = {{-5000, "-5000"},     {999, "999"},
                                                 {1000, "1.00K"},      {999'999, "1000.00K"},
                                                 {1'000'000, "1.00M"}, {std::numeric_limits<int>::max(), "2.15B"}};
    for (const auto& [money, shown] : cases) EXPECT_EQ(GameStateHelp::INTToK(money), shown);
}

TEST(Money, ShortTextsAreReadBack) {
    // 999,999,995,904 is the single-precision number nearest to 10 to the power of 12. A suffix
    // without digits reads as 0.
    const std::pair<std::string, double> cases[] = {{"250", 250}, {"1.5K", 1500}, {"3M", 3e6}, {"1T", 999'999'995'904},
                                                    {"", 0},      {"K", 0}};
    for (const auto& [shown, money] : cases) EXPECT_EQ(GameStateHelp::STRTOINT(shown), money);
}

TEST(Money, CashIsShownFromHundredths) {
    // -5 must keep its sign although its whole part is 0, and the smallest int has no positive
    // counterpart in an int.
    const std::pair<int, std::string> cases[] = {
        {0, "0.00"}, {42, "0.42"}, {100, "1.00"}, {-5, "-0.05"}, {std::numeric_limits<int>::min(), "-21474836.48"}};
    for (const auto& [cash, shown] : cases) EXPECT_EQ(GameStateHelp::INTTOFloatStr(cash), shown);
}

TEST(Placeholders, AreFilledOnceAndStrayBracesStay) {
    // The {1} put in for {0} is not filled again with 7.
    EXPECT_EQ(text::Fill("第{1}关 {0}{0}", "{1}", 7), "第7关 {1}{1}");
    EXPECT_EQ(text::Fill("{2} {x} {} {0", 1), "{2} {x} {} {0");
}

TEST(MyGame, ServesTheChosenLanguageAndNothingForUnknownKeys) {
    InstallAuthoredTables();
    MyGame::Language = "CH";
    // The chosen language wins over the one passed in.
    EXPECT_EQ(MyGame::GetStrLanguage(STR::COIN, "EN"), "金币");
    MyGame::Language = "EN";
    EXPECT_EQ(MyGame::GetStrLanguage(STR::COIN), "Gold");
    // One below the first key and one past the last.
    EXPECT_EQ(MyGame::GetStrLanguage(static_cast<STR>(-1)), "");
    EXPECT_EQ(MyGame::GetStrLanguage(static_cast<STR>(kEnumCount<STR>)), "");
}

TEST(MyGame, EventsTakeTheirAndroidTokenUnlessTheyAreVideoPlacesOrHaveNone) {
    using enum AttributionEventType;
    GameDB db;
    db.eventDatas = {{"xADx", AD_PrizeAward}, {"own", open}, {"own", packb}, {"own", deeplink}};
    // With two rows for open the first one counts; packb's row has no token and deeplink has no
    // row, so both keep their own.
    db.androidEvntDatas = {{"video", AD_PrizeAward}, {"first", open}, {"second", open}, {"", packb}};
    Data::Install(db);

    MyGame::CutEventPlatform();

    std::vector<std::string> tokens;
    for (const EventData& event : Data::GetEventDatas()) tokens.push_back(event.ToKen);
    EXPECT_THAT(tokens, testing::ElementsAre("xADx", "first", "own", "own"));
}

}  // namespace
