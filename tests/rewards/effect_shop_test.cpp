/*
 * Buys, earns, equips and shows the effects of the effect shop, working its panel and then reading
 * the player's data. ParticleIndex holds the id of the equipped effect, 0 for none, while the
 * unlock and progress lists are indexed by id - 1.
 */
#include "core/panels/ui_manager.h"
#include "core/tables/data.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scenes.h"
#include "rewards/effect_shop/effect_shop_panel.h"
#include "support/core_test.h"

namespace {

using ClassEnum::UIType;

constexpr int kForGold = 2;
constexpr int kForDiamonds = 4;
constexpr int kForThreeVideos = 7;

class EffectShop : public CoreTest {
protected:
    EffectShop() { Start(); }

    UIParShopPanel& Open() {
        UIParShopPanel* shop = UiMananger::Open<UIParShopPanel>(UIType::UIParShopPanel);
        Wait(0.3f);
        return *shop;
    }
    void TapMainButton() { play.Tap("EffectButton"); }
};

TEST_F(EffectShop, APurchaseNeedsTheWholePriceAndIsPaidOnce) {
    Open();
    // The pointer lets one body check both currencies.
    for (const auto& [id, balance] : {std::pair{kForGold, &Player().gold}, {kForDiamonds, &Player().diamond}}) {
        play.Tap(std::to_string(id));
        *balance = Data::GetParticleData(id)->Target - 1;
        // One short of the price: the tap must unlock nothing.
        TapMainButton();
        EXPECT_EQ(Player().ParticleUnlock[id - 1], 0);

        ++*balance;
        // With the exact price, the first tap buys and equips, the second takes the effect off and
        // the third puts it on again. The balance stays 0, so equipping again is free.
        for (const int equipped : {id, 0, id}) {
            TapMainButton();
            EXPECT_EQ(Player().ParticleIndex, equipped);
            EXPECT_EQ(*balance, 0);
        }
    }
}

TEST_F(EffectShop, OnlyWatchedVideosCountAndTheLastOneEquips) {
    Open().Click(kForThreeVideos);
    TapMainButton();
    play.WaitFor("AdCard");
    play.Tap("AdClose");

    // The video closed early leaves the count at 0. Each round checks the count before watching,
    // 0, 1, then 2, and reopens the shop, so progress must outlive the panel.
    for (int watched = 0; watched < 3; ++watched) {
        EXPECT_EQ(Player().ParticleNowTarget[kForThreeVideos - 1], watched);
        EXPECT_EQ(Player().ParticleIndex, 0);
        play.Tap("Close");
        Open();
        TapMainButton();
        Wait(8);
    }
    EXPECT_EQ(Player().ParticleIndex, kForThreeVideos);
}

TEST_F(EffectShop, PrizesSendThePlayerToWhereTheyAreWonAndAreUnlockedOnHisReturn) {
    for (const auto& [id, source] : {std::pair{6, UIType::UIPrizePanel}, {16, UIType::UISignInPanel}}) {
        UIParShopPanel& shop = Open();
        shop.Click(id);
        TapMainButton();
        EXPECT_FALSE(shop.GetNode().Active());
        ASSERT_TRUE(UiMananger::Get().GetUibasic(source));
        EXPECT_TRUE(Game().Get_IsStopGameActivity());

        UiMananger::Get().ClosePanel(source);
        // Stands in for winning the prize.
        Player().ParticleUnlock[id - 1] = 1;
        EXPECT_EQ(Open().text_Button->text, "Equip");
    }
}

TEST_F(EffectShop, EveryEffectShowsInBattleAndEnds) {
    for (int id = 0; id <= kGunEffectCount; ++id) {
        Player().ParticleIndex = id;
        Node& node = Game().GetShotEffects(scenes::Root());
        EXPECT_EQ(node.name == "PlainHit", id == 0);
        ParticleSystem& effect = node.At<ParticleSystem>("");
        effect.Play();
        Step(2);
        EXPECT_GT(effect.ParticleCount(), 0) << id;
        // An effect that looped would still be playing here.
        Wait(1);
        EXPECT_FALSE(effect.IsPlaying()) << id;
    }
}

}  // namespace
