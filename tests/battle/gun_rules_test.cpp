/*
 * Checks the arithmetic behind aiming, a gun's strength and the trial offers without playing a
 * fight. The aim test is a plain table; the others start the core, write into the player's data
 * and the gun table, and ask WeaponDataMnanger or gun_rules for the outcome.
 */
#include "battle/weapons/gun_rules.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/player/aim_rules.h"
#include "battle/weapons/weapon_data_manager.h"
#include "core/rules/equipment.h"
#include "core/rules/talents.h"
#include "core/tables/data.h"
#include "platform/time/wall_clock.h"
#include "support/clock_moves.h"
#include "support/core_test.h"

namespace {

TEST(AimRules, TheViewFollowsTheFingerUpToItsLimits) {
    const struct {
        const char* what;
        Vec2 lead;
        Vec3 angles;
        Vec2 turn;
    } cases[] = {
        {"right and up", {40, 30}, {0, 0, 0}, {-1.5f, 1.5f}},
        {"a flick counts as 60", {-500, -500}, {0, 0, 0}, {3, -2.25f}},
        {"no further down or right", {40, -30}, {35, 41, 0}, {0, 0}},
        {"but back from there", {-40, 30}, {35, 41, 0}, {-1.5f, -1.5f}},
        {"no further up or left", {-40, 30}, {329, 319, 0}, {0, 0}},
    };
    for (const auto& each : cases) {
        // The lead's y turns the pitch, with its sign reversed, by 0.05 degrees a unit, and its x
        // the yaw by 0.0375: {40, 30} gives {-1.5, 1.5}. Angles run from 0 to 360, so 329 and 319
        // stand for -31 and -41.
        const Vec2 turn = aim_rules::TurnFor(each.lead, aim_rules::SpeedFor(19), each.angles);
        EXPECT_LT(glm::distance(turn, each.turn), 1e-4f) << each.what;
    }
}

using GunStrength = CoreTest;

TEST_F(GunStrength, ComesFromLevelUpgradesTalentsAndEquipment) {
    Start();
    constexpr int kRifle = GunId(GunType::M4A1);
    GunData& row = Data::SetGunData()[kRifle - 1];
    row.Interval = 0.1f;
    row.BulletCount = 30;
    row.BulletAdd = 1.5f;
    row.ReloadTime = 3;
    row.Dps = 100;
    row.DamageAdd = 2;
    Player().OwnWeapon(kRifle).lv = 3;
    WeaponDataMnanger& weapons = WeaponDataMnanger::Get();

    // Thirty rounds take 3 seconds to fire and 3 to reload. At a Dps of 100 those 6 seconds are
    // worth 600, or 20 a round, to which each level adds 2. With true, level 50 counts instead of
    // the gun's own.
    EXPECT_FLOAT_EQ(weapons.M_GetGunData(kRifle, false).damage, 20 + 3 * 2);
    EXPECT_FLOAT_EQ(weapons.M_GetGunData(kRifle, true).damage, 20 + 50 * 2);

    Player().WeaponLevelBulletList[kRifle - 1] = 7;
    Player().TalentLevelList[static_cast<int>(Talent::Magazine)] = 20;
    Player().TalentLevelList[static_cast<int>(Talent::Damage)] = 50;
    Player().EquipList[0] = equipment::IdOf(equipment::Kind::Magazine, 1);
    Player().EquipLevelList[0] = 50;
    Data::GetEquipData(Player().EquipList[0])->Add = 0.5f;

    const auto strength = weapons.M_GetGunData(kRifle, false);
    EXPECT_EQ(strength.bulletcount, 60);
    // Sixty rounds take 6 seconds and the reload 3, so a round is worth 900 / 60 = 15 before the
    // levels; the damage talent then adds half.
    EXPECT_FLOAT_EQ(strength.damage, (15 + 3 * 2) * 1.5f);
}

TEST_F(GunStrength, EveryMainGunHasOthersToBeOfferedOnTrial) {
    Start();
    for (const auto& [grade, offered] : {std::pair{1, 2}, {2, 1}, {3, 2}, {4, 3}}) {
        const std::vector<int> candidates = gun_rules::TrialCandidates(grade);
        EXPECT_FALSE(candidates.empty());
        for (const int id : candidates) {
            EXPECT_EQ(gun_rules::RowOf(id).Grade, offered);
            EXPECT_NE(id, GunId(GunType::XDM));
        }
    }
}

TEST_F(GunStrength, NeitherAClockSetBackNorAFlightHastensOrDelaysTheNextTrialOffer) {
    // After an offer: minutes that the device's clock is turned, "z" with a zone's hours flies there, "a" with
    // minutes lets them really pass.
    const struct {
        std::vector<std::string> moves;
        bool offered;
    } cases[] = {
        {{"-60"}, false}, {{"-60", "a3"}, true}, {{"z+5"}, false},       {{"z+5", "z0"}, false},
        {{"z-5"}, false}, {{"z-5", "a3"}, true}, {{"z-5", "z0"}, false}, {{"z-5", "z0", "a3"}, true},
    };
    for (const auto& [moves, offered] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(moves, " ")));
        wall_clock::Set({2026, 3, 1, 10});
        Start();
        WeaponDataMnanger& weapons = WeaponDataMnanger::Get();
        const auto offeredAfterALoss = [&] {
            // The id is cleared first, so that one found afterwards can only come from this loss.
            weapons.SetTrialWeaponId(0);
            weapons.TrialWeapon(false);
            return weapons.GetTrialWeaponId() != 0;
        };
        ASSERT_TRUE(offeredAfterALoss());
        for (const std::string& move : moves) {
            MoveClock(move, 60);
        }
        EXPECT_EQ(offeredAfterALoss(), offered);
        Quit();
    }
}

}  // namespace
