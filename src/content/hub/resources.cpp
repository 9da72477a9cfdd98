#include "content/resources.h"

#include "content/hub/level_dialogs.h"
#include "content/hub/main_screen/pieces.h"
#include "core/resources/resource.h"

void FillHubResources(Resource& resource) {
    AddLevelDialogs(resource);
    main_screen::FillStageResources(resource);
    main_screen::FillGunResources(resource);
}
