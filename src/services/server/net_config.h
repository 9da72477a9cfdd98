#pragma once

#include <string>
#include <string_view>

#include "platform/storage/settings.h"

namespace NetEngine {

/// How this build names itself to the account and analytics services, neither of which the game uses today.
struct Config {
    static constexpr std::string_view CN = "cn", ZH = "zh", EN = "en", TW = "tw";
    static constexpr std::string_view VER = "1.0.0";
    static constexpr std::string_view TGGACHANNELID = "store";

    static const std::string& loginURL() { return settings::Get().loginUrl; }
    static const std::string& TGGAAPPID() { return settings::Get().analyticsAppId; }
};

}  // namespace NetEngine
