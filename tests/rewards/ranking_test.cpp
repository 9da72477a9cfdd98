/*
 * Shows the ranking list with answers from a server on the same machine and reads its rows back as
 * text. Open builds the JSON answer, taps the button and waits until the spinner stops; Rows then
 * turns each visible row into one string for comparison. The tests cover where the player's own
 * row goes, a list reused for a shorter answer, failed requests, awkward names and a profile saved
 * offline.
 */
#include <thread>

#include <fmt/format.h>

#include "core/panels/ui_manager.h"
#include "core/resources/resource.h"
#include "core/tables/constant.h"
#include "core/text/my_game.h"
#include "platform/storage/settings.h"
#include "playtest/screen.h"
#include "rewards/ranking/ranking_panel.h"
#include "support/core_test.h"
#include "support/loopback_server.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Names run in order of place, so the number in a name is also its expected rank; a count of 0
// gives an empty list.
std::vector<std::string> Rivals(int count) {
    std::vector<std::string> names;
    for (int place = 1; place <= count; ++place) names.push_back(fmt::format("rival{}", place));
    return names;
}

class Ranking : public CoreTest {
protected:
    Ranking() {
        // With IsModifyPlayerData true the button leads to the list; the profile test sets it to
        // false to get the name input instead.
        Given(R"({"wave": 8, "_iscloseNov": true, "IsModifyPlayerData": true})");
        Start();
        // Set before the scene is loaded and before any request, so that the requests go to the
        // test's own server.
        settings::Get().rankServer = server.Address();
        LoadSceneNow(Constant::StartSceneName);
        Wait(0.3f);
    }

    /// The player is "me". Names go into the JSON as they are.
    void Open(const std::vector<std::string>& names, std::string_view ownRank) {
        std::vector<std::string> entries;
        for (const std::string& name : names) {
            // The score falls by 100 a place, from the number of entries so far: the first gets
            // 9000, the 29th 9000 - 2800 = 6200. The arithmetic is unsigned, so a list of more
            // than 91 names would wrap round.
            entries.push_back(fmt::format(R"({{"name": "{}", "score": "{}", "avatar": "_0001_2"}})", name,
                                          9000 - 100 * entries.size()));
        }
        // The score of 7 matches no entry of the list, so a row shows whether it was filled from
        // this record or from the list.
        const std::string own = fmt::format(R"({{"name": "me", "score": "7", "avatar": "0", "rank": "{}"}})", ownRank);
        server.Answer(kPath, {.body = fmt::format(R"({{"user_rank_data": {}, "rank_data": [{}]}})", own,
                                                  fmt::join(entries, ","))});
        play.Tap("Home/Rank");
        ASSERT_TRUE(play.WaitUntil([] {
            // Frames would run far faster than the server answers.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return !Panel().load->Active();
        }));
        Wait(4);
    }
    void Close() {
        play.Tap("Close");
        Wait(0.2f);
    }

    // Static, so that the lambdas without captures can call it. The panel must have been opened
    // before, as the result of the search is dereferenced unchecked.
    static UiRankingPanel& Panel() { return *UiMananger::Find<UiRankingPanel>(ClassEnum::UIType::UiRankPanel); }
    /// The shown rows from a position on; the highlighted ones end in a star.
    static std::vector<std::string> Rows(int first = 0) {
        std::vector<std::string> rows;
        for (int i = first; i < Panel().Rect->ChildCount(); ++i) {
            const UiRankingPanel::Data& row = Panel().GetObj(i);
            // Rows left over from a longer list remain as children, switched off.
            if (!row.obj->Active()) continue;
            const std::string entry = fmt::format("{} {} {}", row.rank->text, row.name->text, row.power->text);
            // A row whose content is hidden is the gap and reads "..."; a visible highlight adds
            // the star, as in "812 me 7*".
            rows.push_back((row.Con->Active() ? entry : "...") + (row.MI->color.a > 0 ? "*" : ""));
        }
        return rows;
    }

    static constexpr const char* kPath = "/rank_server/api/get_rank/";
    LoopbackServer server;
};

TEST_F(Ranking, APlayerOutsideTheTopThirtyFollowsAGapAndALaterShorterListLeavesNothingBehind) {
    Open(Rivals(40), "812");
    // Skipping 28 rows leaves the end of the list: place 29, then the gap where place 30 would be,
    // then the player.
    EXPECT_THAT(Rows(28), ElementsAre("29 rival29 6200", "...", "812 me 7*"));
    EXPECT_EQ(Panel().GetObj(0).state->sprite, Resource::Get().RankSprites[1].sprite);
    EXPECT_EQ(Panel().GetObj(30).state->sprite, Resource::Get().RankSprites[0].sprite);

    Close();
    Open({"ace"}, "812");
    EXPECT_THAT(Rows(), ElementsAre("1 ace 9000"));
    Close();
    Open({}, "812");
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(server.RequestsTo(kPath).size(), 3u);
}

TEST_F(Ranking, APlayerRankedJustOutsideTheTopThirtyGetsARowOfTheirOwn) {
    for (const auto& [entries, rank] : {std::pair{31, 31}, {35, 33}, {40, 40}}) {
        std::vector<std::string> names = Rivals(entries);
        // The player is in the list as well, at index rank - 1, but must show once, with the 7 of
        // their own record.
        names[rank - 1] = "me";
        Open(names, std::to_string(rank));
        EXPECT_THAT(Rows(28), ElementsAre("29 rival29 6200", "...", fmt::format("{} me 7*", rank))) << entries;
        Close();
    }
}

TEST_F(Ranking, AFailedOrImpossibleRequestStopsTheSpinnerWithATipAndShowsThePlayer) {
    // With no answer to show, the row is filled from these local values, and a dash replaces the
    // rank.
    Player().RankData.name = "me";
    Player().fighting = 7;
    const struct {
        std::string rankServer;
        STR tip;
    } failures[] = {{server.Address(), STR::Tip_NetTimeOut}, {"", STR::Tip_CheckNet}};
    // A server that answers with an error and an empty address must both end the wait, each with
    // its own tip.
    for (const auto& failure : failures) {
        settings::Get().rankServer = failure.rankServer;
        server.Answer(kPath, {.status = 500});
        play.Tap("Home/Rank");
        EXPECT_TRUE(play.WaitUntil([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return !Panel().load->Active();
        })) << failure.rankServer;
        EXPECT_NE(screen::Tree().find(MyGame::GetStrLanguage(failure.tip)), std::string::npos) << failure.rankServer;
        Wait(1);
        EXPECT_THAT(Rows(), ElementsAre("- me 7*")) << failure.rankServer;
        Close();
    }
}

TEST_F(Ranking, APlayerInsideTheTopThirtyOrUnrankedGetsNoRowOfTheirOwn) {
    std::vector<std::string> names = Rivals(31);
    names[29] = "me";
    // The last three are no usable ranks: empty, with letters after the digits, and too large for
    // 64 bits. The row in the list is still highlighted, with the list's score of 9000 - 2900 =
    // 6100.
    for (const char* rank : {"30", "", "99th", "99999999999999999999"}) {
        Open(names, rank);
        EXPECT_THAT(Rows(28), ElementsAre("29 rival29 6200", "30 me 6100*", "31 rival31 6000")) << rank;
        Close();
    }
}

TEST_F(Ranking, HostileNamesStayPlainAndInsideTheirRows) {
    // The doubled backslash reaches the JSON as an escaped line break, which the row shows as a
    // space. Each of the two invalid bytes becomes one replacement character.
    Open({"<size=250>BIG", "two\\nlines", "bad\xFF\xC3", std::string(100'000, 'W')}, "9");
    EXPECT_THAT(Rows(), ElementsAre("1 <size=250>BIG 9000", "2 two lines 8900", "3 bad\uFFFD\uFFFD 8800",
                                    EndsWith("WW… 8700")));
    // All 13 characters of the name are laid out, so the size tag is text and not markup.
    EXPECT_EQ(Panel().GetObj(0).name->Layout().letters.size(), 13u);
    for (const Text* label : Panel().Rect->GetAllInChildren<Text>()) EXPECT_FALSE(label->Layout().overflows);
}

TEST_F(Ranking, AProfileIsNotSavedWithoutANetwork) {
    Player().IsModifyPlayerData = false;
    const RankData before = Player().RankData;
    play.Tap("Home/Rank");
    play.WaitFor("NameInput");
    play.Tap("NameInput");
    play.Type("x");
    play.Tap("Flag3");
    // Goes offline after the name and flag are entered, so only the saving meets the missing
    // network.
    settings::Get().online = false;
    play.Tap("SaveProfile");
    EXPECT_EQ(Player().RankData.name, before.name);
    EXPECT_EQ(Player().RankData.state, before.state);
    EXPECT_FALSE(Player().IsModifyPlayerData);
    EXPECT_TRUE(Panel().GetNode().Active());
}

}  // namespace
