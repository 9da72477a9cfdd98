/*
 * Checks how perks add up during a hero run and which perks a level offers. The fixture starts the
 * game and a run, and Take() rewrites a perk's numbers in the shared table before adding it, so a
 * perk can be picked again and again with known numbers. Results are read through one reference to
 * the hero, which works only as long as a new run resets that same object instead of replacing it.
 */
#include <set>

#include "battle/perks/hero_rules.h"
#include "battle/perks/skill_manager.h"
#include "core/tables/data.h"
#include "platform/time/game_time.h"
#include "support/core_test.h"

using Skill::SkillMananger;

namespace {

class Perks : public CoreTest {
protected:
    Perks() {
        Start();
        Player().TalentLevelList[0] = 50;
        SkillMananger::StartHeroRun();
    }

    static SkillBasic& Take(SkillType type, std::string numbers) {
        Data::GetSkillData(type)->Number = std::move(numbers);
        return *SkillMananger::AddState(type);
    }

    const ClassEnum::HeroData& run = SkillMananger::GetHero();
};

TEST_F(Perks, StackAndAreGoneInTheNextRun) {
    Take(SkillType::AddHp, "40|0");
    Take(SkillType::AddHp, "40|0");
    EXPECT_FLOAT_EQ(run.maxhp, 150 * 1.8f);
    EXPECT_FLOAT_EQ(run.CurrentHp, run.maxhp);

    SkillMananger::GetHero().CurrentHp = 10;
    Take(SkillType::Hp, "30|0");
    // Two AddHp picks have made maxhp 270, and 30% of that is 81. The second Hp pick heals by the
    // stacked 60%, which is 162, and the third would pass 270 and is cut to maxhp.
    EXPECT_FLOAT_EQ(run.CurrentHp, 10 + 81);
    Take(SkillType::Hp, "30|0");
    EXPECT_FLOAT_EQ(run.CurrentHp, 10 + 81 + 162);
    Take(SkillType::Hp, "30|0");
    EXPECT_FLOAT_EQ(run.CurrentHp, run.maxhp);

    Take(SkillType::Bullet, "4|0");
    EXPECT_EQ(Take(SkillType::Bullet, "4|0").GetCount(), 0);
    EXPECT_EQ(run.bulletcount, 3 + 8);

    Take(SkillType::Dodge, "20|0");
    Take(SkillType::Dodge, "20|0");
    SkillMananger::InfoData();
    EXPECT_EQ(run.Dodge, 4);

    SkillMananger::StartHeroRun();
    EXPECT_TRUE(SkillMananger::GetskillObjs().empty());
    EXPECT_FLOAT_EQ(run.maxhp, 150);
    EXPECT_EQ(run.Dodge, 0);
}

TEST_F(Perks, TheBoostedShotComesSoonerWithEachPick) {
    Step();
    // Each pick takes 6 seconds off the wait. A fifth would bring it to -4, so the shot is
    // expected at once.
    for (const float expectedWait : {20, 14, 8, 2, 0}) {
        SkillBasic& perk = Take(SkillType::Seckill, "20|2");
        SkillMananger::InfoData();
        float waited = 0;
        for (; !perk.OnExit(); waited += game_time::Delta()) perk.OnUpdate();
        EXPECT_NEAR(waited, expectedWait, 0.05f);
    }
}

TEST(HeroRules, OffersAreOfDifferentPerksAndHoldGoldOnlyOnce) {
    for (const bool hasGold : {false, true}) {
        std::set<SkillType> seen;
        for (int i = 0; i < 100; ++i) {
            const std::vector<SkillType> offer = hero::DrawPerks(3, hasGold);
            EXPECT_EQ(std::set(offer.begin(), offer.end()).size(), 3u);
            seen.insert(offer.begin(), offer.end());
        }
        EXPECT_EQ(seen.size(), hasGold ? 6u : 7u);
        EXPECT_EQ(seen.contains(SkillType::Gold), !hasGold);
    }
}

// Levels 12 to 22 are one whole chain of eleven, with offers at its first, third, sixth and ninth
// level.
TEST(HeroRules, FourLevelsOfAChainOfferAPerk) {
    std::vector<int> offering;
    for (int level = 12; level <= 22; ++level) {
        if (hero::OffersPerk(hero::ChainPosition(level))) offering.push_back(level);
    }
    EXPECT_THAT(offering, testing::ElementsAre(12, 14, 17, 20));
}

}  // namespace
