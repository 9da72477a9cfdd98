#include "content/resources.h"

#include "content/rewards/effect_shop.h"
#include "content/rewards/settlement.h"
#include "core/resources/resource.h"
#include "platform/render/sprite.h"

void FillRewardResources(Resource& resource) {
    resource.AddPanel(ClassEnum::UIType::UiResurgencePanel, BuildRevivePanel);
    FillEffectShopResources(resource);
    resource.boxSprite = {LoadSprite("boxes/closed_1"), LoadSprite("boxes/closed_2"), LoadSprite("boxes/closed_3")};
    resource.ColdDiaSprites = {LoadSprite("icons/gold_pile"), LoadSprite("icons/diamond_pile")};
}
