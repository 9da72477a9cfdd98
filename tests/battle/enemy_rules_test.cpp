/*
 * Checks how roles are shared out among a pool of enemies and which level's hit points an enemy
 * takes. Drawn lets DrawRoles mark bare enemies through pointers and sorts one letter for each, so
 * the expected strings hold whatever order the draw took.
 */
#include "battle/enemies/enemy_rules.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "battle/enemies/npc_basic.h"
#include "battle/waves/role_draw.h"
#include "core/tables/battle_rows.h"

namespace {

/// A letter for each enemy's role, in alphabetical order, and "!" when the enemies ran out. A question mark is a
/// mixture of roles.
std::string Drawn(std::size_t count, const SceneData& level, int marksmen) {
    std::vector<NpcBasic> enemies(count);
    std::vector<NpcBasic*> pool;
    for (NpcBasic& enemy : enemies) pool.push_back(&enemy);
    std::string roles = DrawRoles(pool, level, marksmen) ? "" : "!";
    for (const NpcBasic& enemy : enemies) {
        const bool elite = enemy.NpcType == ClassEnum::NpcType::Elite;
        // The weapon type indexes the string and must lie within 0 to 3: an elite with 2 gives
        // "r", an ordinary enemy with 3 gives "d".
        const char role = (elite ? "m?r?" : ".s?d")[static_cast<int>(enemy.weaponType)];
        roles += !enemy.IsfragOut ? role : role == '.' ? 'g' : '?';
    }
    std::ranges::sort(roles);
    return roles;
}

TEST(RoleDraw, GivesNobodyTwoRolesAndStopsWhenTheEnemiesRunOut) {
    SceneData level{};
    level.GrenadeProbability = level.HuoJianPao = level.UAV = 1;
    level.DunPai = 2;
    EXPECT_EQ(Drawn(9, level, 2), "..dgmmrss");
    EXPECT_EQ(Drawn(7, level, 2), "dgmmrss");
    EXPECT_EQ(Drawn(4, level, 1), "!gmrs");
}

TEST(EnemyRules, OnlyALevelUnderHalfOfTheNewestTakesItsHitPoints) {
    // Half of 21 counts as 10: level 9 lies under it and takes 21, while 10 keeps its own.
    EXPECT_EQ(enemy_rules::HitPointLevel(9, 21), 21);
    EXPECT_EQ(enemy_rules::HitPointLevel(10, 21), 10);
    EXPECT_EQ(enemy_rules::HitPointLevel(30, 21), 30);
}

}  // namespace
