/*
 * Creates the objects that outlive single scenes, each on a child of `scene`, and gives the game
 * manager recipes for its two pop-up notes. The recipes are only stored here, not built.
 */
#include "content/boot/managers.h"

#include "content/ads/ad_services.h"
#include "content/boot/save_notices.h"
#include "content/kit/kit.h"
#include "core/game_manager/game_manager.h"
#include "core/text/my_game.h"

namespace {

void BuildTip(Node& root) {
    root.SetSize({940, 132});
    root.Add<Image>(LoadSprite("kit/plate"));
    kit::Highlight(root, "Edge");
    kit::Paragraph(root, "Text", {0, 4}, {860, 104}, "", kit::kBody.Sized(40));
}

void BuildPowerChange(Node& root) {
    root.SetSize({720, 132});
    root.Add<Image>(LoadSprite("kit/plate"));
    kit::Icon(root, "Icon", {-320, 6}, 150, "icons/power");
    kit::Label(root, "Text", {90, 4}, {300, 90}, "", kit::kTitle.Sized(64).Tinted(kit::kGold));
    Text& caption = kit::Label(root, "Power", {-150, 4}, {180, 70}, STR::Power, kit::kHeading);
    // A child of the caption, so its x counts from there: -150 + 440 puts it at 290, at the right
    // end of the plate.
    kit::Icon(caption.GetNode(), "Image", {440, 0}, 84, "icons/upgrade");
}

}  // namespace

void AddManagers(Node& scene) {
    // Comes first because it holds the tables, which must start before the game manager and the
    // services.
    scene.AddChild("MyGame").Add<MyGame>();

    GameMananger& game = scene.AddChild("GameMananger").Add<GameMananger>();
    game.TipsContent = {"Tip", BuildTip};
    game.PowerContent = {"PowerChange", BuildPowerChange};

    AddAdServices(scene);
    AddSaveNotices(scene);
}
