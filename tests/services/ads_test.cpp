/*
 * Checks the way of an ad from request to reward: the card goes up, game time stops, and a video
 * watched to its end resumes the game, broadcasts its event and writes an attribution line. The
 * Ads fixture collects broadcasts in heard, while the log and Player() show the rest. Other tests
 * cover videos that fail or are closed, ads switched off, and interstitials, which pay nothing and
 * have to be closed by hand.
 */
#include "core/events/event_manager.h"
#include "core/tables/data.h"
#include "platform/time/game_time.h"
#include "platform/ui/controls.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_network_manager.h"
#include "services/services_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Just longer than a rewarded video, which is still running at 2.9 seconds and over by 3.1.
constexpr float kWholeVideo = 3.1f;

class Ads : public ServicesTest {
protected:
    static AdNetwork& Network() { return AdManager::Instance()->GetNode().At<AdNetwork>(""); }

    /// Notes each broadcast of the event, with its argument, in `heard`.
    void ListenTo(UIButtonEvent id) {
        using enum UIButtonEvent;
        // Writes the event's number followed by its argument, if it has one, for example "73 true"
        // or "20". The form has to match the event column of the table in the first test.
        const auto note = [this, id](auto... argument) {
            heard.push_back((std::to_string(static_cast<int>(id)) + ... + fmt::format(" {}", argument)));
        };
        // A listener has to take the same argument types as the broadcast, so the events are
        // sorted here by whether they carry an int, a bool or nothing. A new event with an
        // argument needs its own place in these branches.
        if (id == BalanceMultiAward || id == MainBoxAwaredAd) {
            EventManager::AddEvent(id, Game(), [note](int value) { note(value); });
        } else if (id == PrizeAward || id == Isresurgence) {
            EventManager::AddEvent(id, Game(), [note](bool value) { note(value); });
        } else {
            EventManager::AddEvent(id, Game(), [note] { note(); });
        }
    }

    std::vector<std::string> heard;
};

TEST_F(Ads, EveryPlaceGoesFromRequestToBusEventAndReport) {
    struct Case {
        int place;
        std::string event;  ///< Its id and argument.
        std::string report;
    };
    const Case cases[] = {
        {1, "14 2", "AD_BalanceMultiAward"},
        {2, "15 false", "AD_PrizeAward"},
        {3, "16", ""},
        {4, "20", "AD_GetOfflineReward"},
        {5, "21", "AD_OfflineLevelUp"},
        {6, "23", "AD_ParShopVideo"},
        {7, "41", ""},
        {8, "42", "AD_NormalTaskDouble"},
        {9, "43", "AD_TaskBoxDouble"},
        {10, "49", "AD_Store_AdDaimond"},
        {11, "50", "AD_Store_AdBox"},
        {12, "51", "AD_Store_AdGold"},
        {13, "", ""},
        {14, "59", "AD_StoreOpenBox"},
        {15, "64", "AD_OfflineEarningsDouble"},
        {16, "65 0", "AD_Main0BoxAwaredAd"},
        {17, "65 1", "AD_Main1BoxAwaredAd"},
        {18, "65 2", "AD_Main2BoxAwaredAd"},
        {19, "70", "AD_UIGetGoldPanel"},
        {20, "77", "AD_AdCutWeapon"},
        {21, "73 true", "AD_Isresurgence"},
        {22, "74", "AD_OpenParadrop"},
        {23, "76", "AD_SingInDouble"},
        {24, "80", "保存现金的广告"},
        {100, "54", "AD_1OpenBoxAddSpeed"},
        {200, "55", "AD_2OpenBoxAddSpeed"},
        {300, "56", "AD_3OpenBoxAddSpeed"},
    };
    StartGame();
    // Replaces the table's descriptions with the enum names, so that the reports can be compared
    // with readable constants.
    for (EventData& row : Data::GetEventDatas()) row.Des = EnumName(row.EventName);
    // Turns an empty expectation into an empty list and any other text into a list of one, so a
    // missing line and a doubled one both fail.
    const auto noneOrOne = [](const std::string& text) { return std::vector(text.empty() ? 0 : 1, text); };

    for (const auto& [place, event, report] : cases) {
        SCOPED_TRACE(place);
        heard.clear();
        log.lines.clear();
        // atoi stops at the space before the argument. Place 13 has no event, so its empty text
        // gives 0, and the test listens there and expects silence.
        const auto id = static_cast<UIButtonEvent>(std::atoi(event.c_str()));
        ListenTo(id);
        const int counted = Player()._adcount;

        Game().ShowRewardAd(static_cast<AdPlace>(place));
        Wait(2.9f);
        // Shortly before the end the game must still stand still and nothing may have been paid.
        EXPECT_EQ(game_time::Scale(), 0);
        EXPECT_THAT(heard, IsEmpty());

        Wait(0.2f);
        EXPECT_FALSE(CardIsUp());
        EXPECT_EQ(game_time::Scale(), 1);
        EXPECT_EQ(Player()._adcount, counted + 1);
        EXPECT_EQ(heard, noneOrOne(event));
        EXPECT_EQ(log.Containing("attribution: ad"),
                  noneOrOne(report.empty() ? "" : "attribution: ad id=" + report + " type=1"));
        // Places 16 to 18 share event 65. With the old listener still registered, the second of
        // them would be heard twice.
        EventManager::Removemag(id);
    }
}

TEST_F(Ads, TheOnlineAwardIsPaidDoubleBeforeItsPanelHears) {
    StartGame();
    const int before = Player().gold;
    int paid = 0;
    // The amount is taken inside the listener, so 200 for an award of 100 proves that the gold was
    // there before the panel was told.
    EventManager::AddEvent(UIButtonEvent::GetOfflineReward, Game(), [&] { paid = Player().gold - before; });
    Game().awaredCount = 100;
    Game().MinAddMoney = 0;
    Game().ShowRewardAd(AdPlace::OnlineAwardDouble);
    Wait(kWholeVideo);
    EXPECT_EQ(paid, 200);
}

TEST_F(Ads, AVideoThatIsNotWatchedOutResumesTheGameUnpaid) {
    StartGame();
    ListenTo(UIButtonEvent::OpenParadrop);
    const auto request = [] { Game().ShowRewardAd(AdPlace::Airdrop); };
    // A map runs in the order of its names and not in the order written, so no case may rely on
    // the one before it; the loop switches ads back on each time.
    const std::map<std::string, std::function<void()>> mishaps = {
        {"closed early",
         [&] {
             request();
             Wait(1);
             Tap("AdClose");
         }},
        {"fails to show",
         [&] {
             Network().failNextShow = true;
             request();
         }},
        {"expires after the check",
         [&] {
             // Goes around the request, whose check would refuse at once, and stops time by hand
             // as a request does. The failing show then has to start the game again by itself.
             game_time::SetScale(0);
             settings.adsAvailable = false;
             AdManager::Instance()->AdPlayer->ShowVideo();
         }},
    };
    for (const auto& [name, mishap] : mishaps) {
        SCOPED_TRACE(name);
        settings.adsAvailable = true;
        mishap();
        EXPECT_EQ(game_time::Scale(), 1);
        EXPECT_FALSE(CardIsUp());
        // Waits as long as a full video takes, so that a payment that came late would still be
        // noticed.
        Wait(kWholeVideo);
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_EQ(Player()._adcount, 0);
    }
}

TEST_F(Ads, WithAdsOffARequestShowsATipAndLoadsAreRetried) {
    settings.adsAvailable = false;
    StartGame();
    Game().ShowRewardAd(AdPlace::Airdrop);
    EXPECT_FALSE(CardIsUp());
    EXPECT_TRUE(TipIsUp());
    EXPECT_EQ(game_time::Scale(), 1);

    Wait(11);
    // Eleven seconds are enough for the first failed load and two more attempts.
    EXPECT_THAT(log.Containing("interstitial load failed"), SizeIs(3));
}

TEST_F(Ads, AnInterstitialOutlivesItsSceneBlocksInputAndIsReloaded) {
    StartGame();
    Game().ShowIntersAd();
    // Lets game time run again, so that the scene can change beneath the card.
    game_time::SetScale(1);
    ChangeScene();
    Wait(kWholeVideo);
    // A rewarded video would be over by now. The interstitial has to survive both the time and the
    // change of scene.
    ASSERT_TRUE(CardIsUp());
    EXPECT_THAT(log.Containing("attribution: ad"), ElementsAre("attribution: ad id=插屏 type=0"));

    int taps = 0;
    // A button in the middle of the new scene, under the card. The first tap must be swallowed by
    // the card, and the second, after closing, must reach it.
    Node& beneath = SceneCanvas().AddRect("Beneath", {0, 0}, {200, 200});
    beneath.Add<Image>();
    beneath.Add<Button>().onClick.Add(beneath, [&] { ++taps; });
    Tap("Beneath");
    EXPECT_EQ(taps, 0);
    Tap("AdClose");
    Tap("Beneath");
    EXPECT_EQ(taps, 1);

    // The next interstitial is ready about five seconds after the last one closes: not yet at 4.8
    // and surely at 5.2.
    Wait(4.8f);
    EXPECT_FALSE(Network().IsInterstitialReady());
    Wait(0.4f);
    EXPECT_TRUE(Network().IsInterstitialReady());
}

}  // namespace
