#pragma once

#include <string>
#include <string_view>

#include "core/tables/attribution_event_type.h"
#include "core/text/text_keys.h"
#include "platform/scene/component.h"

/// The root of the application: installs the tables, picks the language and serves the localised texts.
class MyGame : public Component {
public:
    /// "CH" or "EN".
    static inline std::string Language = "EN";
    static bool IsChinese() { return Language == "CH"; }

    /// The text in the current language; empty for a key that has none. See placeholders.h for texts with gaps.
    static std::string GetStrLanguage(STR id);
    /// The language chosen at start-up applies, whatever is asked for.
    static std::string GetStrLanguage(STR index, std::string_view language);

    /// Loads and checks the tables and installs them in `Data`. Throws a `FatalError` when one is damaged.
    static void Create();
    /// Gives every attribution event, the video places aside, its Android token.
    static void CutEventPlatform();
    /// The Android token of an event; empty when it has none.
    static std::string ToKen(AttributionEventType attributionEventType);

    void OnCreate() override;
};
