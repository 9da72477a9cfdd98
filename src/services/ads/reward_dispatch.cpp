/*
 * Turns a finished rewarded video into the reward of the place that asked for it. The callback
 * takes no arguments, so GameMananger's WhitchAds is the one link between request and reward and
 * must still name that place when the callback arrives. The matching row of kRewards supplies a
 * function that grants the reward, mostly by broadcasting an event to the panel concerned, and
 * says how the video is reported to the attribution service.
 */
#include "services/ads/reward_dispatch.h"

#include <algorithm>
#include <variant>

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/tables/data.h"
#include "platform/log.h"
#include "platform/time/game_time.h"
#include "services/attribution/attribution_event_manager.h"

namespace ads {
namespace {

using Event = UIButtonEvent;
using Report = AttributionEventType;

constexpr int kDoubled = 2;

// Event and arguments are template parameters, so each instance is a plain function without
// parameters and fits Reward::grant. Send<Event::PrizeAward, false>, for example, broadcasts
// PrizeAward with false.
template <Event kEvent, auto... kArguments>
void Send() {
    EventManager::Broadcast(kEvent, kArguments...);
}

void RefillStamina() {
    Send<Event::TiLiCallBack>();
    UiMananger::Get().ClosePanel(ClassEnum::UIType::UIAddTiLiPanel);
}

// Needs a function of its own because the award is paid through GameMananger before the event goes
// out.
void PayOnlineAwardDoubled() {
    GameMananger::Get().GetAwared(kDoubled);
    Send<Event::GetOfflineReward>();
}

// One row of the table. A row that leaves out `report` gets the variant's first alternative,
// monostate, and is granted without a report. The search stops at the first match, so a second row
// for the same place would have no effect.
struct Reward {
    AdPlace place;
    void (*grant)();
    /// How the attribution service knows the place: not at all, by a row of the event table, or by a text.
    std::variant<std::monostate, Report, const char*> report;
};

// clang-format off
constexpr Reward kRewards[] = {
    {AdPlace::SettlementDouble,      Send<Event::BalanceMultiAward, kDoubled>, Report::AD_BalanceMultiAward},
    {AdPlace::WheelSpin,             Send<Event::PrizeAward, false>,           Report::AD_PrizeAward},
    {AdPlace::Stamina,               RefillStamina},
    {AdPlace::OnlineAwardDouble,     PayOnlineAwardDoubled,                    Report::AD_GetOfflineReward},
    {AdPlace::IncomeLevelUp,         Send<Event::OfflineLevelUp>,              Report::AD_OfflineLevelUp},
    {AdPlace::GunEffect,             Send<Event::ParShopVideo>,                Report::AD_ParShopVideo},
    {AdPlace::HeroRevive,            Send<Event::HeroResurrection>},
    {AdPlace::TaskDouble,            Send<Event::NormalTaskDouble>,            Report::AD_NormalTaskDouble},
    {AdPlace::TaskBoxDouble,         Send<Event::TaskBoxDouble>,               Report::AD_TaskBoxDouble},
    {AdPlace::ShopDiamonds,          Send<Event::Store_AdDaimond>,             Report::AD_Store_AdDaimond},
    {AdPlace::ShopSmallBox,          Send<Event::Store_AdBox>,                 Report::AD_Store_AdBox},
    {AdPlace::ShopGold,              Send<Event::Store_AdGold>,                Report::AD_Store_AdGold},
    {AdPlace::OpenBoxAtOnce,         Send<Event::VideoOpen>,                   Report::AD_StoreOpenBox},
    {AdPlace::OfflineEarningsDouble, Send<Event::OfflineEarningsDouble>,       Report::AD_OfflineEarningsDouble},
    {AdPlace::HubSlot0,              Send<Event::MainBoxAwaredAd, 0>,          Report::AD_Main0BoxAwaredAd},
    {AdPlace::HubSlot1,              Send<Event::MainBoxAwaredAd, 1>,          Report::AD_Main1BoxAwaredAd},
    {AdPlace::HubSlot2,              Send<Event::MainBoxAwaredAd, 2>,          Report::AD_Main2BoxAwaredAd},
    {AdPlace::GoldPopUp,             Send<Event::UIGetGoldPanel>,              Report::AD_UIGetGoldPanel},
    {AdPlace::GunTrial,              Send<Event::AdCutWeapon>,                 Report::AD_AdCutWeapon},
    {AdPlace::Revive,                Send<Event::Isresurgence, true>,          Report::AD_Isresurgence},
    {AdPlace::Airdrop,               Send<Event::OpenParadrop>,                Report::AD_OpenParadrop},
    {AdPlace::SignInDouble,          Send<Event::SingInDouble>,                Report::AD_SingInDouble},
    {AdPlace::CashReward,            Send<Event::GetCashReward>,               "保存现金的广告"},
    {AdPlace::SpeedUpBox1,           Send<Event::OpenBox1>,                    Report::AD_1OpenBoxAddSpeed},
    {AdPlace::SpeedUpBox2,           Send<Event::OpenBox2>,                    Report::AD_2OpenBoxAddSpeed},
    {AdPlace::SpeedUpBox3,           Send<Event::OpenBox3>,                    Report::AD_3OpenBoxAddSpeed},
};
// clang-format on

/// A kind that the event table lacks goes by its own name.
std::string Describe(Report kind) {
    const auto& rows = Data::GetEventDatas();
    const auto row = std::ranges::find(rows, kind, &EventData::EventName);
    return row == rows.end() ? std::string(EnumName(kind)) : row->Des;
}

void ReportVideo(std::string placeName) {
    AttributionEventManager::AttributionEvent(Report::ad, {{"id", std::move(placeName)}, {"type", "1"}});
}

}  // namespace

void OnRewardedVideoReceivedRewardEvent() {
    GameMananger& game = GameMananger::Get();
    // Counted before the lookup, so a video for a place without a row still adds to the count.
    game.AddADCount();
    // Time runs again before the reward is granted, so the handlers of the event do not start in a
    // paused game.
    game_time::SetScale(1);
    logging::Error("视频奖励一次");

    const Reward* reward = std::ranges::find(kRewards, game.WhitchAds, &Reward::place);
    // An unlisted place gets neither a reward nor a report.
    if (reward == std::end(kRewards)) return;
    // For WheelSpin this broadcasts PrizeAward with false, which UIPrizePanel::PrizeCallBack
    // receives as a video spin.
    reward->grant();
    // get_if answers null for an alternative that is not held, so at most one of these two lines
    // reports. CashReward carries its text directly and skips the event table.
    if (const auto* kind = std::get_if<Report>(&reward->report)) ReportVideo(Describe(*kind));
    if (const auto* text = std::get_if<const char*>(&reward->report)) ReportVideo(*text);
}

}  // namespace ads
