/*
 * Fills a Resource with what the reward screens need: panel builders by type, and sprites for
 * boxes, cards and items. FillRewardResources is the entry point; it registers the revive panel,
 * then calls the fill functions of the other features and the two helpers here. The builders are
 * only stored, while the sprites are loaded right away.
 */
#include "content/resources.h"

#include "content/rewards/airdrop.h"
#include "content/rewards/boxes.h"
#include "content/rewards/cash.h"
#include "content/rewards/daily.h"
#include "content/rewards/effect_shop.h"
#include "content/rewards/ranking.h"
#include "content/rewards/settlement.h"
#include "content/rewards/shop.h"
#include "core/resources/resource.h"
#include "core/tables/data.h"
#include "platform/render/sprite.h"

namespace {

void FillBoxesAndPacks(Resource& resource) {
    using ClassEnum::AwaredType;
    using ClassEnum::UIType;
    resource.AddPanel(UIType::Box, BuildBoxArrivalPanel);
    resource.AddPanel(UIType::CardShowPanel, BuildCardPanel);
    resource.AddPanel(UIType::UiParadropPanel, BuildAirdropPanel);
    resource.AddPanel(UIType::UIStoreGiftBags, BuildGiftPackPanel);
    resource.AddPanel(UIType::PurchasingShowPanel, BuildPurchasePanel);

    // Lists without a key are told apart by position, so keep their order.
    resource.boxSprite = {LoadSprite("boxes/closed_1"), LoadSprite("boxes/closed_2"), LoadSprite("boxes/closed_3")};
    resource.boxBgSprite = {LoadSprite("kit/plate_light"), LoadSprite("kit/plate_gold")};
    resource.ColdDiaSprites = {LoadSprite("icons/gold_pile"), LoadSprite("icons/diamond_pile")};
    // A card face is stored together with its reward type. The first, for Equip, is also the face
    // that BuildCard gives a new card.
    resource.cardSprites = {{LoadSprite("kit/card_1"), AwaredType::Equip},
                            {LoadSprite("kit/card_2"), AwaredType::Diamond},
                            {LoadSprite("kit/card_3"), AwaredType::Weapon},
                            {LoadSprite("kit/card_4"), AwaredType::Gold}};
    // Items whose icon has no sprite are skipped, so the list can be shorter than the table and an
    // index in one does not match the other. With ten items and one missing icon, it gets nine
    // sprites.
    for (const ItemData& item : Data::GetItemDatas()) {
        if (const Sprite* icon = FindSprite(item.icon)) resource.itemSprite.push_back(icon);
    }
}

void FillDailyRewards(Resource& resource) {
    using ClassEnum::UIType;
    resource.AddPanel(UIType::UIPrizePanel, BuildWheelPanel);
    resource.AddPanel(UIType::UISignInPanel, BuildSignInPanel);
    resource.AddPanel(UIType::UITaskPanel, BuildTaskPanel);
    resource.AddPanel(UIType::UIOffLinePanel, BuildOnlineAwardPanel);
    resource.AddPanel(UIType::OfflineEarningsPanel, BuildOfflineEarningsPanel);
}

}  // namespace

// Meant to run once for a Resource: lists such as itemSprite and RankSprites are appended to, so a
// second call would add their entries again.
void FillRewardResources(Resource& resource) {
    resource.AddPanel(ClassEnum::UIType::UiResurgencePanel, BuildRevivePanel);
    FillEffectShopResources(resource);
    FillCashResources(resource);
    FillRankingResources(resource);
    FillBoxesAndPacks(resource);
    FillDailyRewards(resource);
}
