/*
 * Builds the HUD as one node whose parts share a single UICon, and lists the pictures it swaps in
 * later.
 */
#include "content/battle/hud.h"

#include "battle/hud/hud.h"
#include "content/battle/hud/parts.h"
#include "core/resources/resource.h"

void AddHud(Node& canvas) {
    canvas.Instantiate(Template("UICon", [](Node& root) {
        root.SetSize(kScreenSize);
        // Added before the parts, since each stores its nodes in it. Their order matters: later
        // parts lie over earlier ones.
        UICon& hud = root.Add<UICon>();
        AddOverlays(root, hud);
        AddAimingMarks(root, hud);
        AddShootArea(root, hud);
        AddKillNews(root, hud);
        AddLevelNotices(root, hud);
        AddReadouts(root, hud);
        AddHeroReadouts(root, hud);
        AddDeathFade(root, hud);
        AddHeroDialogs(root, hud);
    }));
}

void FillHudResources(Resource& resource) {
    resource.spnieStart = LoadSprite("hud/elite_aiming");
    resource.spnieExit = LoadSprite("hud/elite_firing");
    resource._goldjiBg = LoadSprite("hud/banner_gold");
    resource._wurenjiBg = LoadSprite("hud/banner_drones");
}
