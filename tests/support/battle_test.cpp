#include "support/battle_test.h"

#include "battle/perks/skill_manager.h"
#include "battle/weapons/gun_rules.h"
#include "core/scenes/load_scene.h"
#include "core/tables/constant.h"
#include "core/tables/data.h"
#include "platform/scene/scenes.h"

using ClassEnum::GameType;

BattleTest::BattleTest() {
    bareScenes = {Constant::StartSceneName, Constant::BalanceSceneName};
    Start();
}

void BattleTest::Arm(GunType type, int damagePerSecond) {
    const GunData& gun = gun_rules::RowOf(GunId(type));
    const auto rounds = static_cast<float>(gun.BulletCount);
    const float hitsPerSecond = rounds / (gun.Interval * rounds + gun.ReloadTime);
    int level = 1;
    while (gun_rules::HitDamage(gun, gun.BulletCount, level) * hitsPerSecond < static_cast<float>(damagePerSecond))
        ++level;
    Player().OwnWeapon(gun.ID).lv = level;
    Player().HandA = gun.ID;
}

int BattleTest::AdvisedAttack(int level) {
    return Data::GetSceneData(level)->RecommendATK;
}

void BattleTest::EnterLevel(int level, GameType mode) {
    Player().wave = Player().trueWave = Player().herowave = level;
    if (mode == GameType::Hero) Skill::SkillMananger::StartHeroRun();
    Game().gameType = mode;
    Game().SceneIndex = Game()._isselectWave = level;
    Game().isNewWave = true;
    LoadScene::CutScene(Constant::LoadSceneName);
    ASSERT_TRUE(WaitForScene(Constant::LoadSceneName));
    ASSERT_TRUE(WaitForScene(Data::GetSceneData(level)->SceneName));
}

bool BattleTest::WaitForResult(float seconds) {
    return WaitUntil([] { return scenes::CurrentName() == Constant::BalanceSceneName; }, seconds);
}
