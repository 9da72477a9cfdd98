#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"
#include "platform/time/date_time.h"

/// Asks for two daily reminders whenever the game goes to the background. It lasts for the whole run.
class IOSPush : public Component {
public:
    /// For today, on that hour.
    static void NotificationMessage(const std::string& message, int hour, bool isRepeatDay);
    static void NotificationMessage(const std::string& message, DateTime date, bool isRepeatDay);
    static void CleanNotification();

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    std::array<std::string, 2> pushmessage;
};
