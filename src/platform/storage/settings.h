#pragma once

#include <filesystem>
#include <string>

// Every key of the settings file, with its type and default. An empty address means that there is no such server or
// page: nothing is sent and nothing opens.
// clang-format off
#define TREVANOK_SETTINGS(SETTING)                                                                                  \
    SETTING(std::string, saveKey, "58176950")              /* Eight characters. */                                  \
    SETTING(bool, developerConsole, false)                                                                          \
    SETTING(bool, online, true)                            /* What the device says of its network. */               \
    SETTING(bool, adsAvailable, true)                                                                               \
    SETTING(std::string, deepLink, "")                     /* The link that the game was opened through. */         \
    SETTING(std::string, attributionNetwork, "Organic")    /* The network credited with the install. */             \
    SETTING(std::string, eventServer, "")                  /* The four servers: scheme, host and port. */           \
    SETTING(std::string, rankServer, "")                                                                            \
    SETTING(std::string, pushServer, "")                                                                            \
    SETTING(std::string, switchServer, "")                                                                          \
    SETTING(std::string, clickCheckUrl, "")                                                                         \
    SETTING(std::string, loginUrl, "")                                                                              \
    SETTING(std::string, storePage, "")                    /* Where the game is rated. */                           \
    SETTING(std::string, promotedStorePage, "")            /* The page of the cross-promoted game. */               \
    SETTING(std::string, packageIdentifier, "com.trevanok.game")                                                    \
    SETTING(std::string, appKey, "b5e07a3f")               /* For the ad network. */                                \
    SETTING(std::string, appToken, "trevanok0000")         /* For the attribution service. */                       \
    SETTING(std::string, analyticsAppId, "")                                                                        \
    SETTING(std::string, bannerAdUnit, "")                                                                          \
    SETTING(std::string, interstitialAdUnit, "")                                                                    \
    SETTING(std::string, rewardedAdUnit, "")
// clang-format on

/// What whoever installs the game may change, in a JSON file.
struct Settings {
#define DECLARE_SETTING(Type, name, byDefault) Type name = byDefault;
    TREVANOK_SETTINGS(DECLARE_SETTING)
#undef DECLARE_SETTING
};

namespace settings {

/// A missing file, like a missing key, leaves the defaults. Throws FatalError for a file that is not a JSON object of
/// known keys with values of the right type.
void Load(const std::filesystem::path& file);

/// The game only reads them; tests may write.
Settings& Get();

}  // namespace settings
