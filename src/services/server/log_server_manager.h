#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

/// The client of our servers. Each exchange is one request, never retried, that dies with the scene. The hub and the
/// result scene each carry one, placed before whatever uses it: it learns who is playing on its first frame.
class LogServerManager : public Component {
public:
    /// Null in a scene that has none.
    static LogServerManager* Instance() { return instance; }

    /// Sends the result of a level: 3 for a win, 0 for a loss.
    void LogMissionPassEvent(std::string stage, int value);
    /// Stores the leaderboard in the game manager and then calls `done`, unless `owner` is gone by then. A failure
    /// shows a tip and calls `failed` instead; so does the want of a rank server, with the tip to check the network.
    void GetRankData(const Tracked& owner, std::function<void()> done, std::function<void()> failed = {});
    /// Reports a click on the cross-promotion link.
    void Promote();

    // The servers no longer take these, so they send nothing. They need no instance.
    static void LogStringEvent(std::string_view /*name*/, std::string_view /*logType*/ = {}) {}
    static void ModeifiScore() {}
    static void ModificationData() {}

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Routine FetchConfiguration();
    Routine CheckFeatureSwitch();
    Routine SendLevelResult(std::string body);
    Routine FetchLeaderboard(Lifeline owner, std::function<void()> done, std::function<void()> failed);
    Routine ReportPromotionClick();

    static inline Ref<LogServerManager> instance;
    std::string PhoneUid = "null";
    std::string Version;
    std::string adid;
};
