/*
 * Runs typed cheats on the saved player: one button slides the text field in or out, the other
 * reads it and tries each keyword in turn. The tests are independent, so one text can trigger
 * several commands, and they share the one number that NumberIn finds. Level and gun are written
 * to the player before the hub, if there is one, is reset.
 */
#include "hub/popups/developer_console.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "core/game_manager/game_manager.h"
#include "core/rules/saturating.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "core/text/text_keys.h"
#include "hub/main_screen/main_panel.h"
#include "platform/tween/tween.h"

namespace {

constexpr float kSlideSeconds = 0.4f;

/// The whole number between the first "_" and the next, or the end.
std::optional<int> NumberIn(std::string_view command) {
    const std::size_t mark = command.find('_');
    if (mark == std::string_view::npos) return std::nullopt;

    command.remove_prefix(mark + 1);
    const std::string_view digits = command.substr(0, command.find('_'));
    int number = 0;
    // "Gold_-500" yields -500 and "Gold_500_x" yields 500. The check on the end refuses "12a"; an
    // empty stretch or a number too large for an int is an error, so neither gives a number.
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    if (error != std::errc{} || end != digits.end()) return std::nullopt;
    return number;
}

}  // namespace

void UIGoldfinger::OnCreate() {
    _Movenutton->onClick.Add(*this, [this] { Move(); });
    _GetButton->onClick.Add(*this, [this] { OK(); });
}

void UIGoldfinger::Move() {
    Node& field = InputField->GetNode();
    tween::KillAll(field);
    // Only a field at -900 or further left counts as hidden, so a press in mid-slide, say at -450,
    // sends it back out.
    tween::LocalMoveX(field, field.LocalPosition().x <= kHiddenX ? 0 : kHiddenX, kSlideSeconds);
}

void UIGoldfinger::OK() {
    GameMananger& game = GameMananger::Get();
    PlayerInfo& player = SavedPlayer();
    const std::string& command = InputField->Value();
    const auto says = [&](std::string_view keyword) { return command.find(keyword) != std::string::npos; };
    const std::optional<int> number = NumberIn(command);

    // A spend is refused, as anywhere in the game, when it would leave the player in debt.
    if (says("Gold") && number) {
        // With 300 gold, "Gold_-500" comes to -200 and is refused, while "Gold_-300" leaves 0 and
        // goes through.
        if (SaturatingAdd(player.gold, *number) < 0) {
            game.ShowTips(STR::Tip_MoneyNotEnough);
        } else {
            game.AddGold(*number);
            game.ShowTips(fmt::format("金币增加{}", *number));
        }
    }
    if (says("Dia") && number) {
        if (SaturatingAdd(player.diamond, *number) < 0) {
            game.ShowTips(STR::TiP_DiamondNotEnough);
        } else {
            game.AddDiamond(*number);
            game.ShowTips(fmt::format("钻石增加{}", *number));
        }
    }
    if (says("Invi")) {
        game._IsInvincible = true;
        game.ShowTips("开启无敌");
    }
    // An empty optional compares less than any number, so this also refuses a command without one
    // before it is dereferenced.
    if (says("Wave") && number > 0 && Data::GetSceneData(*number)) {
        player.wave = *number;
        game.ShowTips(fmt::format("关卡切换到_{}", *number));
        if (hub) {
            hub->GetCection();
            hub->ResetLevel();
        }
    }
    if (says("Gun") && number && Data::GetGunData(*number)) {
        player.HandA = player.OwnWeapon(*number).id;
        game.ShowTips(fmt::format("武器切换到_{}", *number));
        if (hub) hub->ResetGun();
    }
}
