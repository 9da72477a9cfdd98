/*
 * Judges whether a running game is still sound, from its record and from what the screen offers.
 * The record is compared with a repaired copy of itself, while a dead end is sought by asking
 * again and again for a reason why the player could not go on. Both report by throwing
 * `PlayFailure`.
 */
#include "playtest/health.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/save/record_json.h"
#include "core/save/repair.h"
#include "core/save/save_manager.h"
#include "core/tables/constant.h"
#include "platform/scene/scenes.h"
#include "platform/time/game_time.h"
#include "platform/ui/canvas.h"
#include "playtest/driver.h"
#include "playtest/screen.h"

namespace health {
namespace {

using ClassEnum::UIType;

constexpr int kGraceSeconds = 15;

bool AnyPanelIsOpen() {
    return std::ranges::any_of(EnumValues<UIType>(), [](UIType kind) {
        const UiBasic* panel = UiMananger::Get().GetUibasic(kind);
        // The main panel and the HUD do not count as open panels; otherwise either of them could
        // excuse a dead start button.
        return kind != UIType::UiMainPanel && kind != UIType::UICon && panel && screen::IsVisible(panel->GetNode());
    });
}

bool AnythingToPress() {
    // A control that is covered does not count, since a finger could not reach it.
    return std::ranges::any_of(screen::Controls(), [](const Node* node) { return screen::PointOn(*node).has_value(); });
}

bool DialogIsShowing() {
    // Whatever it is called, a dialog's dimmer is the one widget that is wider than the screen and catches taps.
    const auto isDimmer = [](const Node* node) {
        const auto* graphic = node->Get<Graphic>();
        // The comparison is strict, so a graphic exactly as wide as the screen, such as a plain
        // backdrop, is not taken for a dimmer.
        return graphic && graphic->raycastTarget && node->Size().x > kScreenSize.x;
    };
    return std::ranges::any_of(screen::VisibleNodes(), isDimmer) || !screen::Find("AdCard").empty();
}

// Gives the first reason found, or null when there is none. A pause is no trouble while a dialog
// shows, because the dialog explains it.
const char* Trouble() {
    if (!AnythingToPress()) return "there is nothing to press";
    if (game_time::Scale() == 0 && !DialogIsShowing()) {
        return "the game is paused with no dialog showing";
    }
    if (scenes::CurrentName() == Constant::StartSceneName && GameMananger::Get()._IsStopGameActivity &&
        !AnyPanelIsOpen()) {
        return "the start button is dead with no panel open";
    }
    return nullptr;
}

}  // namespace

void CheckRecord() {
    const PlayerInfo& player = SavedPlayer();
    if (player.gold < 0 || player.diamond < 0 || player.cash < 0) throw PlayFailure("a purse is below zero");

    PlayerInfo repaired = player;
    // Repairs a copy, so the check leaves the player's own record as it was.
    save::Repair(repaired);
    // A slot's number and time stamp are only brought up to date when the record is written.
    for (int i = 0; i < kBoxSlotCount; ++i) {
        repaired.boxDatas[i].index = player.boxDatas[i].index;
        repaired.boxDatas[i].nowTime = player.boxDatas[i].nowTime;
    }
    const auto now = record_json::Write(player), sound = record_json::Write(repaired);
    for (const auto& [field, value] : now.items()) {
        // Compares the written form field by field and stops at the first difference, which is
        // then shown with both values.
        if (value == sound[field]) continue;
        throw PlayFailure(
            fmt::format("{} is {}, which a load would repair to {}", field, value.dump(), sound[field].dump()));
    }
}

void CheckForDeadEnd(Driver& driver) {
    // The trouble is looked for afresh each second, and one clear look ends the check. It takes 16
    // bad looks with 15 seconds between the first and the last to fail, even if the reason changes
    // on the way.
    for (int second = 0; const char* trouble = Trouble(); ++second) {
        if (second == kGraceSeconds)
            throw PlayFailure(fmt::format("a dead end in {}: {}", scenes::CurrentName(), trouble));
        driver.Wait(1);
    }
}

}  // namespace health
