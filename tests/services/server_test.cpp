#include "core/save/record_json.h"
#include "core/tables/data.h"
#include "platform/device.h"
#include "platform/net/http.h"
#include "platform/time/wall_clock.h"
#include "services/ads/ad_manager.h"
#include "services/ads/second_ad_manager.h"
#include "services/server/log_server_manager.h"
#include "services/services_fixture.h"
#include "support/loopback_server.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string kConfiguration = "/event/game_configure/";
const std::string kSwitch = "/event/switch";
const std::string kCountry = "/event/country/";
const std::string kClickCheck = "/check";
const std::string kRank = "/rank_server/api/get_rank/";
const std::string kJson = "application/json";

class Servers : public ServicesTest {
protected:
    Servers() {
        settings.eventServer = settings.rankServer = settings.pushServer = server.Address();
        settings.switchServer = server.Address() + "/";
        settings.clickCheckUrl = server.Address() + kClickCheck;
    }

    void StartOnline() {
        StartGame();
        FinishRequests();
    }

    void AskForLeaderboard() {
        LogServerManager::Instance()->GetRankData(
            Game(), [this] { ++boardsReceived; }, [this] { ++boardsMissed; });
        FinishRequests();
    }

    LoopbackServer server;
    int boardsReceived = 0, boardsMissed = 0;
};

TEST_F(Servers, StartUpAsksForConfigurationSwitchCountryAndAdClick) {
    settings.packageIdentifier = "a&b c";
    server.Answer(kConfiguration, {.body = R"({"configure": {"CrossPromote": 7}})"});
    StartOnline();

    EXPECT_THAT(server.RequestsTo(kConfiguration),
                ElementsAre(FieldsAre("POST", kConfiguration, "", R"({"app_name":"自己项目名称"})")));
    EXPECT_THAT(server.RequestsTo(kSwitch),
                ElementsAre(FieldsAre("GET", kSwitch + "?package=a%26b%20c&version=1&os=android", "", "")));
    EXPECT_THAT(server.RequestsTo(kCountry), ElementsAre(FieldsAre("GET", kCountry, "", "")));
    const std::string click = kClickCheck + "?ifa=" + device::AdvertisingIdentifier() + "&app_name=Trevanok";
    EXPECT_THAT(server.RequestsTo(kClickCheck), ElementsAre(FieldsAre("GET", click, "", "")));
    EXPECT_EQ(Player()._CrossPromoteOpenWave, 7);

    for (const std::string& secret : {settings.appKey, settings.appToken, settings.saveKey})
        EXPECT_THAT(log.Containing(secret), IsEmpty());
}

TEST_F(Servers, AnAdClickAddressWithAQueryOfItsOwnKeepsIt) {
    settings.clickCheckUrl = server.Address() + kClickCheck + "?src=ad";
    StartOnline();
    const std::string click = kClickCheck + "?src=ad&ifa=" + device::AdvertisingIdentifier() + "&app_name=Trevanok";
    EXPECT_THAT(server.RequestsTo(kClickCheck), ElementsAre(FieldsAre("GET", click, "", "")));
}

TEST_F(Servers, ALevelResultAndAPromotionClickAreReported) {
    StartOnline();
    wall_clock::Set({2026, 3, 1, 10});
    Game().LastEnterTime = wall_clock::Now().AddSeconds(-75.9);
    LogServerManager::Instance()->LogMissionPassEvent("关卡4", 3);
    LogServerManager::Instance()->Promote();
    FinishRequests();

    const std::string result = fmt::format(
        R"({{"stage":{{"sid":"关卡4","uid":"{}","app_name":"Trevanok","uid_field":"adid","created":1772359200,)"
        R"("phone_platform":"android","stage_version":"{}","time":75,"result":3,"custom":{{}}}}}})",
        device::UniqueIdentifier(), device::ApplicationVersion());
    EXPECT_THAT(server.RequestsTo("/event/"), ElementsAre(FieldsAre("POST", "/event/", kJson, result)));

    const std::string click = "/pushserver/onelink_click";
    const std::string query = "?media_source=ZK_NEW&app_name=Kelvadro&" + device::AdvertisingIdentifier();
    EXPECT_THAT(server.RequestsTo(click), ElementsAre(FieldsAre("POST", click + query, "", "")));
}

TEST_F(Servers, TheLeaderboardComesFromTheServerOrIsMissed) {
    server.Answer(kRank,
                  {.body = R"({"user_rank_data": {"rank": "41"}, "rank_data": [{"name": "A"}, {"name": "B"}]})"});
    StartOnline();
    Player().fighting = 1234;
    Player().RankData.name = "O\"Neil";
    Player().RankData.state = "flag";
    AskForLeaderboard();

    const std::string request = R"({"app":"Trevanok","device_id":")" + device::AdvertisingIdentifier() +
                                R"(","rank_name":"战斗力","score":"1234","name":"O\"Neil","avatar":"flag",)"
                                R"("country":"flag"})";
    EXPECT_THAT(server.RequestsTo(kRank), ElementsAre(FieldsAre("POST", kRank, kJson, request)));
    EXPECT_EQ(Game().rankData.user_rank_data.rank, "41");
    EXPECT_THAT(Game().rankData.rank_data, SizeIs(2));

    settings.rankServer = "";
    AskForLeaderboard();
    EXPECT_EQ(std::pair(boardsReceived, boardsMissed), std::pair(1, 1));
    EXPECT_EQ(Game().rankData.user_rank_data.rank, "41");
    EXPECT_THAT(server.RequestsTo(kRank), SizeIs(1));
}

TEST_F(Servers, TenAdsAreReportedAtThePriceOfTheCountry) {
    struct Case {
        std::string country;
        int countBefore, countAfter;
        std::string price;
    };
    StartOnline();
    Data::GetIPDatas() = {{250, "de", "DE"}};
    for (const Case& test : {Case{"DE", 9, 0, "2.5"}, Case{"XX", 104, 95, "0.01"}, Case{"DE", 500, 100, "2.5"}}) {
        log.lines.clear();
        server.Answer(kCountry, {.body = R"({"ip": "192.0.2.1", "country": ")" + test.country + "\"}"});
        Player()._adcount = test.countBefore;
        Game().AddADCount();
        FinishRequests();
        EXPECT_EQ(Player()._adcount, test.countAfter);
        EXPECT_THAT(log.Containing("purchase"),
                    ElementsAre("social: purchase " + test.price + " USD mygame_packagename=com.custom.purchasead"));
    }
}

TEST_F(Servers, TheCountryOrElseTheLanguageChoosesTheAdapter) {
    StartOnline();
    const auto choosesSecond = [&](LoopbackServer::Reply reply, const char* language) {
        server.Answer(kCountry, std::move(reply));
        device::OverrideLanguage(language);
        AdManager& selector = *AdManager::Instance();
        selector.Start(selector.InitAdManager());
        FinishRequests();
        return dynamic_cast<SecondAdManager*>(selector.AdPlayer) != nullptr;
    };
    EXPECT_TRUE(choosesSecond({.body = R"({"country": "CN"})"}, "en"));
    EXPECT_FALSE(choosesSecond({.body = R"({"country": "SG"})"}, "zh"));
    EXPECT_TRUE(choosesSecond({.status = 500}, "zh_TW"));
    EXPECT_FALSE(choosesSecond({.status = 500}, "en"));
}

TEST_F(Servers, BadRepliesChangeNothing) {
    const std::string good =
        R"({"configure": {"CrossPromote": 7}, "country": "DE", "user_rank_data": {}, "rank_data": []})";
    const LoopbackServer::Reply replies[] = {
        {.status = 500, .body = good},
        {.body = good + std::string(http::kMaxReplyBytes, ' ')},
        {.body = good.substr(0, good.size() - 1)},
        {.body = ""},
        {.body = "<html>Sign in to this network</html>"},
        {.body = "\xFF\xFE"},
        {.body = "{}"},
        {.body = R"({"configure": {}, "country": null, "rank_data": []})"},
        {.body = R"({"configure": {"CrossPromote": "7"}, "country": 1, "user_rank_data": {}, "rank_data": [3]})"},
        {.body = R"({"configure":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"},
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.body.substr(0, 100));
        for (const std::string& path : {kConfiguration, kSwitch, kCountry, kClickCheck, kRank})
            server.Answer(path, reply);
        StartOnline();
        Player()._adcount = 15;
        const std::string before = IOhelper::ObjToString(Player());
        AdManager::Instance()->synchronousIp();
        AskForLeaderboard();

        EXPECT_EQ(IOhelper::ObjToString(Player()), before);
        EXPECT_EQ(Player()._CrossPromoteOpenWave, PlayerInfo{}._CrossPromoteOpenWave);
        EXPECT_FALSE(Player().isPackB);
        EXPECT_EQ(boardsReceived, 0);
        EXPECT_TRUE(TipIsUp());
        EXPECT_THAT(log.Containing("purchase"), IsEmpty());
    }
}

TEST_F(Servers, AReplyReachesTheLogEscapedAndCutShort) {
    // A reply whose new line would start a line of the log of its own, as long as a reply may be.
    server.Answer(kConfiguration, {.body = R"({"configure": {"CrossPromote": 7},)"
                                           "\n"
                                           R"("warning: forged": ")" +
                                           std::string(http::kMaxReplyBytes / 2, 'x') + "\"}"});
    logging::SetVerbose(true);
    StartOnline();
    logging::SetVerbose(false);

    EXPECT_EQ(Player()._CrossPromoteOpenWave, 7);
    EXPECT_THAT(log.Containing(R"(},\n"warning: forged")"), SizeIs(1));
    for (const std::string& line : log.lines) {
        EXPECT_LT(line.size(), 1100u);
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
}

TEST_F(Servers, NeitherPlayNorQuitWaitsForASilentServer) {
    for (const std::string& path : {kConfiguration, kSwitch, kCountry, kClickCheck})
        server.Answer(path, {.neverComes = true});
    StartGame();
    while (server.RequestsTo(kCountry).empty()) Wait(0.1f);
    ChangeScene();
    EXPECT_EQ(http::PendingCount(), 2u);
    Quit();
    EXPECT_EQ(http::PendingCount(), 0u);
}

TEST_F(Servers, OnlyTheExactTriggersTurnTheCashFeaturesOn) {
    struct Case {
        bool on;
        std::string switchReply, clickReply, network = "Organic", deepLink;
    };
    const Case cases[] = {
        {.on = false, .switchReply = R"({"store_review":true})", .clickReply = "1\n"},
        {.on = true, .switchReply = R"({"store_review": true})"},
        {.on = true, .clickReply = "1"},
        {.on = true, .network = "organic"},
        {.on = true, .deepLink = "trevanok://offer"},
        {.on = true, .clickReply = "1", .network = "Posters", .deepLink = "trevanok://offer"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        log.lines.clear();
        server.Answer(kSwitch, {.body = test.switchReply});
        server.Answer(kClickCheck, {.body = test.clickReply});
        settings.attributionNetwork = test.network;
        settings.deepLink = test.deepLink;
        StartOnline();
        Wait(20);

        EXPECT_EQ(std::exchange(Player().isPackB, false), test.on);
        EXPECT_THAT(log.Containing("attribution: packb"), SizeIs(test.on ? 1 : 0));
        EXPECT_THAT(log.Containing("deep link: asked"), SizeIs(test.deepLink.empty() ? 6 : 1));
    }
}

}  // namespace
