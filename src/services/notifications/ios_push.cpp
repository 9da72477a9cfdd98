#include "services/notifications/ios_push.h"

#include "core/text/my_game.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/sdk/notifications.h"
#include "platform/time/wall_clock.h"

namespace {

constexpr int kNoon = 12;
constexpr int kEvening = 20;

}  // namespace

void IOSPush::NotificationMessage(const std::string& message, int hour, bool isRepeatDay) {
    NotificationMessage(message, wall_clock::Now().Date().AddHours(hour), isRepeatDay);
}

void IOSPush::NotificationMessage(const std::string& message, DateTime date, bool isRepeatDay) {
    notifications::Schedule(message, date, isRepeatDay);
}

void IOSPush::CleanNotification() {
    notifications::CancelAll();
}

void IOSPush::OnCreate() {
    pushmessage = {MyGame::GetStrLanguage(STR::Push1), MyGame::GetStrLanguage(STR::Push2)};
    GetNode().KeepAcrossScenes();
    logging::Info("Push开始");
}

void IOSPush::OnApplicationPause(bool paused) {
    logging::Info("Push后台");
    if (!paused) return;
    NotificationMessage(pushmessage[0], kNoon, true);
    NotificationMessage(pushmessage[1], kEvening, true);
}

void IOSPush::OnApplicationQuit() {
    logging::Info("Push开始退出");
}
