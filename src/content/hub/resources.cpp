/*
 * Registers the builders of the hub's panels with a `Resource`. Three helpers add the level
 * dialogs, the stage's resources and the guns' resources; after them, panel types are paired one
 * by one with functions that fill a root node. Those functions are handed over, not called here,
 * so a new popup needs both a builder and a line in this list.
 */
#include "content/resources.h"

#include "content/hub/equipment_screen.h"
#include "content/hub/level_dialogs.h"
#include "content/hub/main_screen/pieces.h"
#include "content/hub/popups.h"
#include "content/hub/tutorial.h"
#include "core/resources/resource.h"

void FillHubResources(Resource& resource) {
    AddLevelDialogs(resource);
    main_screen::FillStageResources(resource);
    main_screen::FillGunResources(resource);
    resource.AddPanel(ClassEnum::UIType::UIEquipPanel, BuildEquipmentScreen);
    resource.AddPanel(ClassEnum::UIType::UIUnlockPanel, BuildGunUnlockPanel);
    resource.AddPanel(ClassEnum::UIType::UIMoneyPanel, BuildMoneyPanel);
    resource.AddPanel(ClassEnum::UIType::UIGetGoldPanel, BuildGoldOfferPanel);
    resource.AddPanel(ClassEnum::UIType::UiNewEquip, BuildNewItemPanel);
    resource.AddPanel(ClassEnum::UIType::UIThanksPanel, BuildThanksPanel);
    resource.AddPanel(ClassEnum::UIType::UIAddTiLiPanel, BuildStaminaPanel);
    resource.AddPanel(ClassEnum::UIType::UITutorialPanel, BuildWalkThroughPanel);
}
