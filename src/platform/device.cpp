/*
 * Answers the game's questions about the machine and carries out its few requests. The language
 * comes from the locale set by override, or else is asked of SDL on each call. The two identifiers
 * share one routine that reads a small file and fills it on first use. Links pass through a check
 * of the address before the browser switch is looked at.
 */
#include "platform/device.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/random.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace device {
namespace {

constexpr std::size_t kIdentifierDigits = 32;

std::string chosenLocale;
bool linksAllowed = false;

std::string SystemLocale() {
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    std::string locale;
    // SDL ends its list with an entry that has no language, so a system without a preference gives
    // an empty string. Only the first entry counts, and "zh" without a country becomes "zh_".
    if (preferred && preferred->language)
        locale = fmt::format("{}_{}", preferred->language, preferred->country ? preferred->country : "");
    SDL_free(preferred);
    return locale;
}

/// Hexadecimal digits from the file of that name in the data folder, drawn afresh when it holds none.
std::string KeptIdentifier(const char* fileName) {
    const files::Path file = files::DataFolder() / fileName;
    const std::string kept = files::Read(file).value_or("");
    // Text of another length or with capital digits counts as none, and a new identifier
    // overwrites it.
    if (kept.size() == kIdentifierDigits && kept.find_first_not_of("0123456789abcdef") == std::string::npos)
        return kept;

    // Without the padding to 16 digits a small number would give a shorter string, which the next
    // call would reject and replace.
    const std::string drawn = fmt::format("{:016x}{:016x}", rng::FreshSeed(), rng::FreshSeed());
    files::Write(file, drawn);
    return drawn;
}

}  // namespace

std::string SystemLanguage() {
    const std::string locale = chosenLocale.empty() ? SystemLocale() : chosenLocale;
    if (locale == "zh_CN" || locale == "zh_SG") return "ChineseSimplified";
    if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO") return "ChineseTraditional";
    // A Chinese locale with another country or none, such as "zh_", ends here.
    return locale == "zh" || locale.starts_with("zh_") ? "Chinese" : "English";
}

bool SystemLanguageIsChinese() {
    return SystemLanguage().starts_with("Chinese");
}

void OverrideLanguage(std::string_view locale) {
    chosenLocale = locale;
}

std::string UniqueIdentifier() {
    return KeptIdentifier("device_id");
}

std::string AdvertisingIdentifier() {
    const std::string digits = KeptIdentifier("advertising_id");
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20));
}

bool IsOnline() {
    return settings::Get().online;
}

std::string_view ApplicationVersion() {
    return TREVANOK_VERSION;
}

void Vibrate(int milliseconds) {
    logging::Info("device: vibrate for {} ms", milliseconds);
}

void OpenLink(std::string_view url) {
    const std::string shown = http::WithoutCredentials(url);
    if (!http::IsWebAddress(url)) {
        logging::Warning("device: \"{}\" is not a web address and is not opened", shown);
        return;
    }
    logging::Info("device: open {}", shown);
    // SDL hands the address to the browser as one argument, with no shell in between.
    if (linksAllowed && SDL_OpenURL(std::string(url).c_str()) != 0)
        logging::Tell("Cannot start a browser. Open {} yourself.", shown);
}

void AllowLinks() {
    linksAllowed = true;
}

}  // namespace device
