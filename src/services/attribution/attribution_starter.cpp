#include "services/attribution/attribution_starter.h"

#include "core/game_manager/game_manager.h"
#include "platform/device.h"
#include "platform/storage/settings.h"

namespace {

void OnAttributionChanged(const std::string& network) {
    if (network != "Organic") GameMananger::Get().SetIsPackB();
}

}  // namespace

void AttributionStarter::OnCreate() {
    GetNode().KeepAcrossScenes();
    if (startManually) return;
    attribution::Start(*this, settings::Get().appToken, options, OnAttributionChanged);
    Start(CheckAdClick(device::AdvertisingIdentifier()));
}

Routine AttributionStarter::CheckAdClick(std::string ifa) {
    const std::string url = http::WithQuery(settings::Get().clickCheckUrl, {{"ifa", ifa}, {"app_name", AppName}});
    const http::Transfer transfer = http::Send({.url = url});
    co_await server::Reply(transfer);
    if (transfer.Result().status == server::kOk && transfer.Result().body == "1") GameMananger::Get().SetIsPackB();
}
