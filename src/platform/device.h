#pragma once

#include <string>
#include <string_view>

/// What the game may know of, and ask of, the machine it runs on.
namespace device {

/// "ChineseSimplified", "ChineseTraditional", "Chinese" or, for any other language, "English".
std::string SystemLanguage();
bool SystemLanguageIsChinese();
/// Answers for `locale` ("en", "zh", "zh_TW") in place of the system's.
void OverrideLanguage(std::string_view locale);

// Both are random, made once and kept in the data folder.
std::string UniqueIdentifier();
std::string AdvertisingIdentifier();

/// The setting `online`, never the state of a real network: some screens cannot be left without one.
bool IsOnline();

std::string_view ApplicationVersion();

/// A desktop has nothing to shake: it is only logged.
void Vibrate(int milliseconds);

/// Shows an http or https address in the browser and refuses any other. Only logged until `AllowLinks` is called, so
/// that no test opens a browser.
void OpenLink(std::string_view url);
void AllowLinks();

}  // namespace device
