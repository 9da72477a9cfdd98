#include "content/resources.h"

#include "content/hub/level_dialogs.h"
#include "core/resources/resource.h"
#include "platform/render/sprite.h"

void FillHubResources(Resource& resource) {
    AddLevelDialogs(resource);
    resource._gunbg = {LoadSprite("kit/card_1"), LoadSprite("kit/card_2"), LoadSprite("kit/card_3"),
                       LoadSprite("kit/card_4")};
    resource._Wavegold = LoadSprite("icons/gold");
    resource._WaveUAV = LoadSprite("icons/drone");
}
