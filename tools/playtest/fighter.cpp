/*
 * Plays a fight in a loop of one decision and one frame. While the game runs, the marksman aims
 * and shoots and the magazine is refilled in quiet moments; while it is paused, the fighter looks
 * for a button that answers what is on the screen. `Fight` repeats this level by level on top of
 * `FightUntil`, and fingers are lifted before any other button is tapped.
 */
#include "playtest/fighter.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/hud/hud.h"
#include "battle/player/gun_controller.h"
#include "battle/player/player_body.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/resources/resource.h"
#include "core/tables/constant.h"
#include "hub/popups/scene_description_panel.h"
#include "hub/popups/weapon_trial_panel.h"
#include "platform/scene/scenes.h"
#include "platform/time/game_time.h"
#include "playtest/screen.h"
#include "rewards/settlement/revive_panel.h"

using ClassEnum::UIType;

namespace {

constexpr float kReadingSeconds = 0.5f;
/// He tops the magazine up between stops when less than this share of it is left.
constexpr float kLowMagazine = 0.7f;
/// The perks that he likes, best first.
constexpr SkillType kFavouritePerks[] = {SkillType::AddHp, SkillType::Dodge, SkillType::AddDamage, SkillType::Hp};

// The loading scene counts as well, or `Fight` would take the gap between two levels of a chain
// for the end.
bool InLevelOrLoadingOne() {
    return PlayerCon::_instance || scenes::CurrentName() == Constant::LoadSceneName;
}

Button* BestPerk(const UICon& hud) {
    // The perks form the outer loop, so his liking decides and not the order of the cards: offered
    // Hp and then Dodge, he takes Dodge. If no card is a favourite he takes the first, so there
    // must be at least one card.
    for (const SkillType perk : kFavouritePerks) {
        for (const PerkCard& card : hud.buttoncon) {
            if (card.icon->sprite == Resource::Get().GetSkillSprite(perk)) return card.button;
        }
    }
    return hud.buttoncon.front().button;
}

/// The button with which he would answer what is on the screen, if a finger can reach it.
const Button* Answer() {
    const UICon& hud = *UICon::instance;
    // The perk and leave buttons are listed whether or not their panels are up; the search below
    // drops what is hidden or covered. If several can be reached, the earlier entry wins.
    std::vector<const Button*> answers{BestPerk(hud), hud.ResurrectionPanel.leave};
    if (auto* trial = UiMananger::Find<UiWeaponTryOut>(UIType::UiWeaponTryOut)) answers.push_back(trial->_CloseBtton);
    if (auto* briefing = UiMananger::Find<UISceneDesPanel>(UIType::UISceneDesPanel)) {
        answers.push_back(briefing->_buttonGet);
    }
    if (auto* revive = UiMananger::Find<UiResurgencePanel>(UIType::UiResurgencePanel)) {
        answers.push_back(revive->_GiveUp_Buttn);
    }
    const auto answer = std::ranges::find_if(answers, [](const Button* button) {
        return screen::IsVisible(button->GetNode()) && screen::PointOn(button->GetNode());
    });
    return answer == answers.end() ? nullptr : *answer;
}

}  // namespace

bool Fighter::Fight() {
    // A tap on the hub's start button takes a moment to bring up the loading screen.
    if (!driver_.WaitUntil(InLevelOrLoadingOne, 2)) throw PlayFailure("no level is being played");

    const GameMananger& game = GameMananger::Get();
    while (InLevelOrLoadingOne()) {
        const int level = game.GetSceneIndex();
        // The wait also ends when the scene index changes, so each level of a chain gets the full
        // patience anew.
        if (!FightUntil([&] { return !InLevelOrLoadingOne() || game.GetSceneIndex() != level; })) {
            throw PlayFailure(fmt::format("level {} does not end", level));
        }
    }
    return game.GetFailure();
}

bool Fighter::FightUntil(const std::function<bool()>& condition, float seconds) {
    const double deadline = game_time::RealNow() + seconds;
    // `Act` may run frames of its own while he reads or taps, so a fight can go somewhat past the
    // deadline.
    while (!condition() && game_time::RealNow() < deadline) {
        Act();
        driver_.Step();
    }
    marksman_.LiftFingers();
    return condition();
}

void Fighter::Act() {
    if (!PlayerCon::_instance || PlayerCon::_instance->isDead) {
        marksman_.LiftFingers();
    } else if (game_time::Scale() > 0) {
        marksman_.Play();
        ReloadInLull();
    } else {
        marksman_.LiftFingers();
        // The pause lets the panel finish appearing. The HUD is looked up only afterwards, because
        // it may have gone during these frames.
        driver_.Wait(kReadingSeconds);
        if (const Button* answer = UICon::instance ? Answer() : nullptr) Tap(answer->GetNode());
    }
}

void Fighter::Tap(const Node& button) {
    // The button may be out of reach by now; then nothing is tapped, and a later `Act` can try
    // again.
    if (const std::optional<Vec2> point = screen::PointOn(button)) driver_.Tap(*point);
}

void Fighter::ReloadInLull() {
    const PlayerCon& gun = *PlayerCon::_instance;
    // With a magazine of 30, 20 rounds left count as low and 25 do not.
    const bool low = static_cast<float>(gun.ShowGunbullet) < kLowMagazine * static_cast<float>(gun.Gunbullet);
    const bool lull = PlayerMove::playerMove->isopen && !marksman_.HasTarget();
    // A hero's spare magazines are too few to waste.
    if (!low || !lull || gun.IsReloading() || GameMananger::Get().gameType == ClassEnum::GameType::Hero) return;
    marksman_.LiftFingers();
    Tap(UICon::instance->btn_Huandan->GetNode());
}
