#pragma once

#include "battle/hud/hud.h"
#include "battle/player/gun_controller.h"
#include "battle/player/player_body.h"
#include "playtest/fighter.h"
#include "support/core_test.h"

/// A running game whose levels are started without the hub, and which ends them on an empty result screen.
class BattleTest : public CoreTest {
protected:
    BattleTest();

    /// Makes that gun the main one, at a level at which it does `damagePerSecond` or more.
    static void Arm(GunType type, int damagePerSecond = 0);
    /// What the hub advises for a level.
    static int AdvisedAttack(int level);
    /// Goes through the loading screen into the first frame of the level, as the newest of its mode.
    void EnterLevel(int level, ClassEnum::GameType mode = ClassEnum::GameType::Start);
    /// False when the level has not ended after `seconds`.
    bool WaitForResult(float seconds = Fighter::kPatienceSeconds);

    static PlayerCon& Gun() { return *PlayerCon::_instance; }
    static PlayerMove& Body() { return *PlayerMove::playerMove; }
    static UICon& Hud() { return *UICon::instance; }

    Fighter fighter{play};
};
