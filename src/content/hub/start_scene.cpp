// The hub, from back to front. What is marked * is built by a template of its own, in the rectangle it is given.
//
//   Backdrop          behind the shop and the equipment
//   Home              hidden while one of those is open
//     the level picture and the stage
//     BoxSlots *      522 x 240: three box slots side by side, as its only children
//     VideoSlots *    522 x 240: three video slots; the tutorial looks for the tag "Nov5" on the box's
//     the mode carousel
//     Airdrop *       the whole screen
//     the buttons down both edges, the guns page, the talents page
//   ArmourPage        the helmet and armour rows, under the equipment screen
//   ShopPage *        `hub_layout::kFullPage`; shown and hidden with its tab
//   the counters, the tabs, the banner of a new section
//   Middle            where an opened box flies to
//   Tutorial *        the whole screen. The start button is "Nov1", the first gun card "Nov2", the row of cards "Nov3"
//   Console *         the whole screen
//
// Panels open on the canvas, in front of all this.

#include "content/hub/start_scene.h"

#include "content/hub/hub_layout.h"
#include "content/hub/main_screen/pieces.h"
#include "content/hub/popups.h"
#include "content/hub/tutorial.h"
#include "content/kit/kit.h"
#include "content/resources.h"
#include "content/rewards/airdrop.h"
#include "content/rewards/boxes.h"
#include "content/rewards/shop.h"
#include "content/scene_canvas.h"
#include "core/panels/pop_up_queue.h"
#include "hub/main_screen/main_panel.h"
#include "rewards/daily/daily_chain.h"
#include "rewards/purchases/purchaser_manager.h"
#include "services/server/log_server_manager.h"

namespace {

constexpr Vec2 kSlotsSize{522, 240};
constexpr float kSlotsY = -272;

void AddSlots(Node& home, UiMainPanel& panel) {
    panel.cutboxBg = kit::TapArea(home, "SlotsBackground", {0, kSlotsY}, {kScreenSize.x, 260});
    panel.boxTran = home.AddRect("BoxSlots", {-267, kSlotsY}, kSlotsSize);
    panel.videoSlots = home.AddRect("VideoSlots", {267, kSlotsY}, kSlotsSize);
    BuildBoxSlots(*panel.boxTran);
    BuildVideoSlots(*panel.videoSlots);
}

void AddHome(Node& root, UiMainPanel& panel) {
    Node& home = root.AddStretched("Home");
    panel.home = home;
    main_screen::AddStage(home, panel);
    AddSlots(home, panel);
    main_screen::AddCarousel(home, panel);
    // The crate drifts behind the side buttons, or it would take their taps.
    BuildAirdropCrate(home.AddStretched("Airdrop"));
    main_screen::AddSideButtons(home, panel);
    main_screen::AddGunsPage(home, panel);
    main_screen::AddTalentsPage(home, panel);
}

void AddFullPages(Node& root, UiMainPanel& panel) {
    main_screen::AddArmourPage(root, panel);
    panel.shopPage = root.AddRect("ShopPage", hub_layout::kFullPage.Centre(), hub_layout::kFullPage.Size());
    panel.shopPage->SetActive(false);
    BuildShopPage(*panel.shopPage);
}

}  // namespace

void BuildStartScene(Node& scene) {
    AddResource(scene);
    scene.AddChild("LogServerManager").Add<LogServerManager>();
    scene.AddChild("PurchaserManager").Add<PurchaserManager>();

    Node& canvas = AddSceneCanvas(scene);
    Node& root = canvas.AddStretched("UiMainPanel");
    UiMainPanel& panel = root.Add<UiMainPanel>();
    panel.SetPrameter(ClassEnum::UIType::UiMainPanel, canvas);
    root.Add<DailyWin>();
    root.Add<PopUpQueue>();

    panel.backdrop = kit::Stretched(root, "Backdrop", {0, 0}, kScreenSize, "kit/white", kit::kBackdrop).GetNode();
    AddHome(root, panel);
    AddFullPages(root, panel);
    main_screen::AddCounters(root, panel);
    main_screen::AddTabs(root, panel);
    main_screen::AddSectionBanner(root, panel);
    panel.middleRoot = root.AddChild("Middle");
    BuildTutorialOverlay(root.AddStretched("Tutorial"));
    BuildDeveloperConsole(root.AddStretched("Console"), panel);
}
