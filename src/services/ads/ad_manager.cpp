/*
 * Picks the ad adapter that the game talks to and reports batches of watched ads as purchases. On
 * creation it starts a report and selects the AdNetworkManager without waiting for the server.
 * InitAdManager can replace that choice once the country is known. Both routines get the country
 * from LookUpCountry.
 */
#include "services/ads/ad_manager.h"

#include <algorithm>

#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "platform/device.h"
#include "platform/sdk/social.h"
#include "platform/storage/settings.h"
#include "services/ads/ad_network_manager.h"
#include "services/ads/second_ad_manager.h"
#include "services/server/exchange.h"
#include "services/server/messages.h"

namespace {

constexpr int kMostUnreportedAds = 100;

/// Leaves `reply` empty when the server gives none.
Routine LookUpCountry(std::optional<IpAndCountry>& reply) {
    // The reply is written through a reference into the awaiting routine's own frame, which lives
    // on while it is suspended.
    const http::Transfer transfer =
        http::Send({.url = server::Address(settings::Get().eventServer, "/event/country/")});
    co_await server::Reply(transfer);
    if (transfer.Result().status == server::kOk) reply = messages::ReadCountry(transfer.Result().body);
}

/// In dollars. The table prices a thousand ads, and a country that it lacks at one dollar.
float PriceOfReport(const std::string& country) {
    const auto& rows = Data::GetIPDatas();
    const auto row = std::ranges::find(rows, country, &IPData::upper_country_code);
    // With ten ads to a report the divisor is 100, so a CPM0 of 2.5 yields 0.025 dollars.
    return (row == rows.end() ? 1 : row->CPM0) / (1000 / kAdsPerReport);
}

}  // namespace

void AdManager::OnCreate() {
    synchronousIp();
    instance = this;
    GetNode().KeepAcrossScenes();
    UseAdNetwork();
}

Routine AdManager::InitAdManager() {
    std::optional<IpAndCountry> reply;
    co_await LookUpCountry(reply);
    if (reply ? IsInChina(reply->country) : device::SystemLanguageIsChinese()) {
        AdPlayer = &GetNode().GetOrAdd<SecondAdManager>();
    } else {
        UseAdNetwork();
    }
}

Routine AdManager::ReportCountryPrice() {
    std::optional<IpAndCountry> reply;
    co_await LookUpCountry(reply);
    if (!reply) co_return;

    // Read only after the wait, so ads counted while the server was answering are included.
    int& unreported = SavedPlayer()._adcount;
    // Raising the count to a full report first keeps the result from going below zero: 25 becomes
    // 15, 4 becomes 0, and 200 is cut to 100.
    unreported = std::min(std::max(unreported, kAdsPerReport) - kAdsPerReport, kMostUnreportedAds);
    social::LogPurchase(PriceOfReport(reply->country), "USD", {{"mygame_packagename", "com.custom.purchasead"}});
}

void AdManager::UseAdNetwork() {
    auto& adapter = GetNode().At<AdNetworkManager>("");
    adapter.SetEnabled(true);
    AdPlayer = &adapter;
}
