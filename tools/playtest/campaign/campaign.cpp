/*
 * Plays the levels in turn from the saved one and prints how each was won. For every try
 * `WinLevel` has `Prepare` collect and spend on the hub, lets `Fight` play the level, and brings
 * the game back to the hub before it looks at the result. Nothing is carried from one try to the
 * next but the save itself. A step that leads nowhere throws `PlayFailure`, so a run cannot hang
 * unnoticed.
 */
#include "playtest/campaign/campaign.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "battle/objectives/objective_manager.h"
#include "battle/player/player_body.h"
#include "battle/weapons/gun_rules.h"
#include "core/game_manager/game_manager.h"
#include "core/rules/sections.h"
#include "core/save/save_manager.h"
#include "core/tables/constant.h"
#include "core/tables/data.h"
#include "hub/main_screen/armoury_rules.h"
#include "platform/scene/scenes.h"
#include "platform/time/game_time.h"
#include "playtest/campaign/collecting.h"
#include "playtest/campaign/spending.h"
#include "playtest/fighter.h"

namespace {

/// Before it the tutorial decides what is done on the hub.
constexpr int kFirstFreeLevel = 4;

/// The main gun as its card shows it, beside what the hub advises for the level.
std::string DescribeGun(int level) {
    // The gun in hand must be among the player's weapons, as the result of `FindWeapon` is used
    // unchecked.
    const PlayerInfo& player = SavedPlayer();
    const GunData& gun = gun_rules::RowOf(player.HandA);
    const int stars = player.FindWeapon(gun.ID)->lv;
    return fmt::format("{:<7} lv {:<2}  dps {:<4} advised {:<4}", EnumName(gun.gunType), stars,
                       armoury::ShownDps(gun, stars), Data::GetSceneData(level)->RecommendATK);
}

}  // namespace

void Campaign::PlayThrough(int lastLevel) {
    usher_.Arrive();
    // Begins at the saved level, so with level 7 saved and a `lastLevel` of 6 nothing is played.
    for (int level = SavedPlayer().wave; level <= std::min(lastLevel, sections::kLastLevel); ++level) WinLevel(level);
}

void Campaign::WinLevel(int level) {
    for (int tries = 1; tries <= kMostTries; ++tries) {
        Prepare();
        // Taken after the spending and before the fight, so the line shows the gun that the level
        // was fought with.
        const std::string gun = DescribeGun(level);
        const Attempt attempt = Fight();
        usher_.Arrive();
        if (!attempt.won) continue;

        fmt::print("level {:<3} tries {}  seconds {:<3.0f}  health {:>3.0f} % of {:<4.0f}  {}  gold {}\n", level, tries,
                   attempt.seconds, 100 * attempt.healthLeft, attempt.fullHealth, gun, SavedPlayer().gold);
        // Output that goes to a file or a pipe is held back in a buffer, and a campaign is long;
        // this shows each level as soon as it is won.
        std::fflush(stdout);
        return;
    }
    throw PlayFailure(fmt::format("level {} was lost {} times", level, kMostTries));
}

// The order matters. Rewards come first so that they can be spent at once, and the gun comes
// before the talents because both cost gold and the gun has first claim on it.
void Campaign::Prepare() {
    usher_.ReachStart();
    if (habit_ == Habit::NeverUpgrades || SavedPlayer().wave < kFirstFreeLevel) return;
    CollectRewards(driver_);
    spending::SortEquipment(driver_);
    spending::ImproveGun(driver_);
    spending::TrainTalents(driver_);
    usher_.ReachStart();
}

Campaign::Attempt Campaign::Fight() {
    driver_.Tap(Usher::kStartButton);
    if (!driver_.WaitUntil([] { return PlayerMove::playerMove != nullptr; })) throw PlayFailure("no level starts");

    Attempt attempt;
    const double start = game_time::Now();
    // Both the condition that ends the fight and the means of watching it. Every call with a body
    // present overwrites the last reading, so once the body is gone the final one remains for the
    // report.
    const auto watchUntilResult = [&] {
        if (const PlayerMove* body = PlayerMove::playerMove) {
            const SpecificWaveMananger* objective = SpecificWaveMananger::_instance;
            attempt = {game_time::Now() - start, objective ? objective->_slider->fillAmount : body->GetHpRo(),
                       body->GetMhp()};
        }
        return scenes::CurrentName() == Constant::BalanceSceneName;
    };
    if (!Fighter(driver_).FightUntil(watchUntilResult)) throw PlayFailure("the level does not end");
    // Read after the result scene has come. True counts as a win here, whatever the name suggests.
    attempt.won = GameMananger::Get().GetFailure();
    return attempt;
}
