/*
 * Hands out special roles by drawing enemies at random from a shrinking pool, so that nobody is
 * drawn twice. The pool is a copy, and the caller's list stays whole.
 */
#include "battle/waves/role_draw.h"

#include <vector>

#include "battle/enemies/npc_basic.h"
#include "core/tables/battle_rows.h"
#include "platform/random.h"

namespace {

using ClassEnum::WeaponType;

/// Takes `count` enemies out of `pool` at random for `giveRole`. False when there were too few.
bool Draw(std::vector<NpcBasic*>& pool, int count, void (*giveRole)(NpcBasic&)) {
    for (int drawn = 0; drawn < count; ++drawn) {
        // A count of 0 succeeds even with an empty pool, because the test is made only when
        // somebody is needed.
        if (pool.empty()) return false;
        const auto pick = pool.begin() + rng::Int(0, static_cast<int>(pool.size()));
        giveRole(**pick);
        pool.erase(pick);
    }
    return true;
}

void MakeRocketTrooper(NpcBasic& enemy) {
    enemy.weaponType = WeaponType::Huojian;
    enemy.NpcType = ClassEnum::NpcType::Elite;
    enemy.BulletType = ClassEnum::BulletType::HuoJian;
}

}  // namespace

bool DrawRoles(std::span<NpcBasic* const> enemies, const SceneData& level, int marksmen) {
    std::vector<NpcBasic*> pool(enemies.begin(), enemies.end());
    if (level.GrenadeProbability == 1) Draw(pool, 1, [](NpcBasic& enemy) { enemy.IsfragOut = true; });
    // With 5 enemies in the pool, 2 marksmen, a HuoJianPao of 1 and a DunPai of 3, the last DunPai
    // draw finds the pool empty. The UAV draw is then skipped, and the five roles already given
    // stay.
    return Draw(pool, marksmen, [](NpcBasic& enemy) { enemy.NpcType = ClassEnum::NpcType::Elite; }) &&
           Draw(pool, level.HuoJianPao, MakeRocketTrooper) &&
           Draw(pool, level.DunPai, [](NpcBasic& enemy) { enemy.weaponType = WeaponType::DunPai; }) &&
           Draw(pool, level.UAV, [](NpcBasic& enemy) { enemy.weaponType = WeaponType::UAV; });
}
