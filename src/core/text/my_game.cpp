/*
 * Starts the application and then serves text lookups. OnCreate fills Data with the tables; the
 * token pass and the lookups read from there, so Create has to come before both. Language is
 * shared static state that is read at each lookup, so a change applies to the next text.
 */
#include "core/text/my_game.h"

#include <algorithm>

#include "core/tables/data.h"
#include "core/tables/loading/load_tables.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/render/model.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"
#include "platform/storage/files.h"

void MyGame::OnCreate() {
    Create();
    GetNode().KeepAcrossScenes();
    Language = device::SystemLanguageIsChinese() ? "CH" : "EN";
}

void MyGame::Create() {
    const auto hasSprite = [](const std::string& name) { return FindSprite(name) != nullptr; };
    Data::Install(tables::Load({.read = files::ReadAsset, .hasSprite = hasSprite, .hasModel = ModelExists}));
    CutEventPlatform();
}

void MyGame::CutEventPlatform() {
    for (EventData& event : Data::GetEventDatas()) {
        const bool isVideoPlace = event.ToKen.find("AD") != std::string::npos;
        // A token with "AD" anywhere in it marks a video place and keeps its value from the table.
        if (isVideoPlace) continue;
        const std::string token = ToKen(event.EventName);
        // An event without a row keeps the token it had, and the loop goes on.
        if (token.empty()) {
            logging::Error("未包含");
        } else {
            event.ToKen = token;
        }
    }
}

std::string MyGame::ToKen(AttributionEventType attributionEventType) {
    const auto& rows = Data::GetAndroidEvntDatas();
    const auto row = std::ranges::find(rows, attributionEventType, &AndroidEvntData::EventName);
    return row == rows.end() ? std::string{} : row->ToKen;
}

std::string MyGame::GetStrLanguage(STR id) {
    if (!IsChinese() && Language != "EN") return {};
    const auto& texts = IsChinese() ? Data::Tables().strTableCN : Data::Tables().strTableEN;
    const auto index = static_cast<std::size_t>(id);
    // A table shorter than the enum gives an empty text for the keys past its end.
    return index < texts.size() ? texts[index] : std::string{};
}

std::string MyGame::GetStrLanguage(STR index, std::string_view) {
    return GetStrLanguage(index);
}
