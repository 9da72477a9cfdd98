#include "services/server/log_server_manager.h"

#include "core/game_manager/game_manager.h"
#include "core/rules/saturating.h"
#include "core/save/save_manager.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/storage/settings.h"
#include "platform/time/wall_clock.h"
#include "services/server/exchange.h"
#include "services/server/messages.h"

namespace {

constexpr const char* Phone_Platform = "android";
constexpr const char* PhoneUid_Field = "adid";
constexpr const char* kPowerBoard = "战斗力";
constexpr const char* kConfigurationRequest = R"({"app_name":"自己项目名称"})";
/// Compared as text, space and all.
constexpr const char* kSwitchOn = R"({"store_review": true})";
constexpr const char* kUnexpectedReply = "The reply is not what was expected";

http::Transfer PostJson(std::string url, std::string body) {
    return http::Send({http::Method::Post, std::move(url), {{"Content-Type", "application/json"}}, std::move(body)});
}

std::string WhatWentWrong(const http::Response& response) {
    return response.Failed() ? response.error : kUnexpectedReply;
}

PlayrData DescribePlayer(const std::string& deviceId) {
    const PlayerInfo& player = SavedPlayer();
    return {.app = server::App_name,
            .device_id = deviceId,
            .rank_name = kPowerBoard,
            .score = std::to_string(player.fighting),
            .name = player.RankData.name,
            .avatar = player.RankData.state,
            .country = player.RankData.state};
}

/// Leaves `board` empty when the server gives none.
Routine AskRankServer(PlayrData player, std::optional<ClassEnum::RankData>& board) {
    const std::string url = server::Address(settings::Get().rankServer, "/rank_server/api/get_rank/");
    const http::Transfer transfer = PostJson(url, messages::Write(player));
    co_await server::Reply(transfer);

    const http::Response& response = transfer.Result();
    if (!response.Failed()) board = messages::ReadLeaderboard(response.body);
    if (!board) logging::Info("{}", WhatWentWrong(response));
}

}  // namespace

void LogServerManager::OnCreate() {
    instance = this;
    Start(FetchConfiguration());
    Start(CheckFeatureSwitch());
}

void LogServerManager::OnFirstFrame() {
    PhoneUid = device::UniqueIdentifier();
    adid = device::AdvertisingIdentifier();
    logging::Info("advertisingId {} True ", adid);
    Version = device::ApplicationVersion();
}

void LogServerManager::LogMissionPassEvent(std::string stage, int value) {
    const TimeSpan played = wall_clock::UtcNow() - GameMananger::Get().LastEnterTime;
    const Stage result{.sid = std::move(stage),
                       .uid = PhoneUid,
                       .app_name = server::App_name,
                       .uid_field = PhoneUid_Field,
                       .created = wall_clock::UnixSeconds(),
                       .phone_platform = Phone_Platform,
                       .stage_version = Version,
                       .time = SaturateToInt(played.TotalSeconds()),
                       .result = value};
    Start(SendLevelResult(messages::Write(result)));
}

void LogServerManager::GetRankData(const Tracked& owner, std::function<void()> done, std::function<void()> failed) {
    Start(FetchLeaderboard(owner.Life(), std::move(done), std::move(failed)));
}

void LogServerManager::Promote() {
    Start(ReportPromotionClick());
}

Routine LogServerManager::FetchConfiguration() {
    const std::string url = server::Address(settings::Get().eventServer, "/event/game_configure/");
    const http::Transfer transfer = http::Send({http::Method::Post, url, {}, kConfigurationRequest});
    co_await server::Reply(transfer);

    const http::Response& response = transfer.Result();
    const auto reply = response.Failed() ? std::nullopt : messages::ReadConfiguration(response.body);
    if (!reply) {
        logging::Info("{}", WhatWentWrong(response));
        co_return;
    }
    logging::Info("{}", response.body);
    SavedPlayer()._CrossPromoteOpenWave = reply->configure.CrossPromote;
    logging::Info("{}", reply->configure.CrossPromote);
}

Routine LogServerManager::CheckFeatureSwitch() {
    const Settings& setup = settings::Get();
    const std::string query =
        http::Query({{"package", setup.packageIdentifier}, {"version", "1"}, {"os", Phone_Platform}});
    const http::Transfer transfer = http::Send({.url = server::Address(setup.switchServer, "/event/switch") + query});
    co_await server::Reply(transfer);

    const http::Response& response = transfer.Result();
    if (response.status != server::kOk) {
        logging::Info("{}    error", response.error);
    } else if (response.body == kSwitchOn) {
        GameMananger::Get().SetIsPackB();
    }
}

Routine LogServerManager::SendLevelResult(std::string body) {
    const http::Transfer transfer = PostJson(server::Address(settings::Get().eventServer, "/event/"), std::move(body));
    co_await server::Reply(transfer);
}

Routine LogServerManager::FetchLeaderboard(Lifeline owner, std::function<void()> done, std::function<void()> failed) {
    std::optional<ClassEnum::RankData> board;
    const bool hasServer = !settings::Get().rankServer.empty();
    if (hasServer) {
        Routine request = AskRankServer(DescribePlayer(adid), board);
        co_await std::move(request);
    } else {
        // As late as a reply could come, so that the caller sees the same order of events.
        co_await NextFrame{};
    }

    if (!board) {
        GameMananger::Get().ShowTips(hasServer ? STR::Tip_NetTimeOut : STR::Tip_CheckNet);
        if (failed && owner.Alive()) failed();
        co_return;
    }
    GameMananger::Get().rankData = std::move(*board);
    if (done && owner.Alive()) done();
}

Routine LogServerManager::ReportPromotionClick() {
    // The server takes the identifier bare, with no key of its own.
    const std::string url = server::Address(settings::Get().pushServer, "/pushserver/onelink_click") +
                            "?media_source=ZK_NEW&app_name=Kelvadro&" + http::PercentEncode(adid);
    const http::Transfer transfer = http::Send({http::Method::Post, url});
    co_await server::Reply(transfer);
    if (transfer.Result().status == server::kOk) logging::Info("上传完成");
}
