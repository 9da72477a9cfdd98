#include "core/tables/data.h"

#include <gmock/gmock.h>

#include "core/rules/equipment.h"
#include "core/rules/sections.h"
#include "support/authored_tables.h"

namespace {

TEST(Data, LookupsShareTheFirstMatchingRowButCopyGuns) {
    GameDB db;
    db.talentDatas = {{.ID = 1, .Money = 10}, {.ID = 1, .Money = 20}};
    db.gunData = {{.ID = 2, .gunType = GunType::AUG, .remineBullet = 30}};
    Data::Install(db);

    EXPECT_EQ(Data::GetTalentData(1), &Data::TalentData().front());
    Data::GetGunData(2)->remineBullet = 0;
    EXPECT_EQ(Data::GetGunData(GunType::AUG)->remineBullet, 30);

    EXPECT_EQ(Data::GetTalentData(2), nullptr);
    EXPECT_FALSE(Data::GetGunData(1));
    EXPECT_EQ(Data::GetNpcName(), "");
}

class AuthoredTables : public testing::Test {
    void SetUp() override { InstallAuthoredTables(); }
};

// Past the last layout the hub shows a level's own row but plays its layout's. The enemies get the newest level's hit
// points only when the layout's number is below half of it.
TEST_F(AuthoredTables, LateLevelsPlayAsTheirTilesPromise) {
    for (const SceneData& level : Data::SceneData()) {
        if (level.Scene <= sections::kLayoutCount) continue;
        const SceneData& played = *Data::GetSceneData(level.WaveID);
        EXPECT_EQ(played.GameType, level.GameType) << level.Scene;
        EXPECT_EQ(played.Type, level.Type) << level.Scene;
        EXPECT_LT(played.Scene, level.Scene / 2);
    }
}

TEST_F(AuthoredTables, NoSetOfBootsMakesThePlayerImmune) {
    const int bestBoots = equipment::IdOf(equipment::Kind::Dodge, equipment::kTierCount);
    EXPECT_LT(equipment::kSlots * equipment::Bonus(bestBoots, equipment::kMaxLevel), 1);
}

}  // namespace
