/*
 * Builds the gift pack panel and the panel that shows bought things flying to their places. The
 * first reads a pack from the purchase table and turns its guns, equipment, boxes, diamonds and
 * gold into tiles, with a hidden tooltip for their details. The second holds mostly bare nodes
 * that mark where the flying lights end, plus the template for such a light.
 */
#include <fmt/format.h>

#include "content/effects/panel_effects.h"
#include "content/hub/hub_layout.h"
#include "content/kit/kit.h"
#include "content/rewards/shop.h"
#include "core/rules/equipment.h"
#include "core/tables/cell_formats.h"
#include "core/tables/data.h"
#include "rewards/purchases/item_tooltip.h"
#include "rewards/purchases/purchase_panel.h"
#include "rewards/shop/gift_pack_panel.h"

namespace {

constexpr float kTileSize = 150;
constexpr int kMostStars = 4;
constexpr Vec2 kBoughtBoxesPlace{-330, 140};

/// The tile is named like its row of the tooltips' table.
void AddItem(Node& row, std::string name, std::string_view icon, std::string amount, int grade) {
    // ItemDrag is added here, so the tiles of a pack get it whatever kind of reward they hold.
    kit::RewardTile(row, std::move(name), {0, 0}, kTileSize, icon, std::move(amount), grade).node.Add<ItemDrag>();
}

void AddContents(Node& row, const PurchasingData& pack) {
    // The parsed list is copied into a local, so the loop does not depend on how long the parser's
    // result lives. The cell has to parse, as the result is dereferenced straight away.
    const std::vector<tables::PackItem> guns = *tables::ParsePackItems(pack.GunID);
    for (const auto& [id, fragments] : guns) {
        const GunData gun = *Data::GetGunData(id);
        // The enum's name serves twice, as the tile's name and as the picture's: M4A1 gives
        // "guns/M4A1". Renaming an enum value therefore means renaming its picture.
        const std::string name(EnumName(gun.gunType));
        AddItem(row, name, "guns/" + name, fmt::format("x{}", fragments), gun.Grade);
    }
    const std::vector<tables::PackItem> items = *tables::ParsePackItems(pack.EquipID);
    for (const auto& [id, level] : items) {
        const std::string& name = Data::GetEquipData(id)->EquipName;
        // For equipment the number on the tile is a level, not a count, and the grade is worked
        // out from the id.
        AddItem(row, name, "items/" + name, fmt::format("Lv.{}", level), equipment::TierOf(id));
    }
    // These three tiles are added for any pack, so a count of zero still gets a tile, reading "x0"
    // for the box.
    AddItem(row, "Box", "boxes/closed_2", fmt::format("x{}", pack.SeniorBox), 3);
    AddItem(row, "Diamond", "icons/diamond_pile", std::to_string(pack.DiaCount), 2);
    AddItem(row, "Gold", "icons/gold_pile", std::to_string(pack.GoldCount), 4);
}

void AddTooltip(Node& root) {
    // The component sits on the root and not on the plate, so hiding the plate does not switch off
    // the tooltip's own code.
    InPurchasingiTemShow& tooltip = root.Add<InPurchasingiTemShow>();
    Node& plate = kit::Plate(root, "EquipDetail", {0, 0}, {520, 250});
    kit::Highlight(plate, "Edge");
    plate.SetActive(false);
    tooltip._EquipDetail = plate;
    tooltip._Icon = kit::Icon(plate, "EquipIcon", {-150, 18}, 170, "");
    tooltip._Level = kit::Stars(plate, "StarGrid", {-150, -80}, 40, kMostStars);
    tooltip._Name = kit::Label(plate, "Name", {95, 66}, {290, 54}, "", kit::kHeading.Sized(40).Left());
    tooltip._lv = kit::Label(plate, "Lv", {95, 4}, {290, 48}, "", kit::kBody.Left());
    tooltip._des = kit::Label(plate, "Value", {95, -56}, {290, 48}, "", kit::kBody.Tinted(kit::kGain).Left());
}

void BuildFlyingLight(Node& root) {
    // In world space the particles stay where they were born, and so form a trail behind the
    // moving light. At 70 a second, living 0.4 seconds at most, about 28 exist at once.
    root.Add<ParticleSystem>(ParticleSettings{.sprite = LoadSprite("kit/glow"),
                                              .loop = true,
                                              .duration = 1,
                                              .perSecond = 70,
                                              .radius = 1.5f,
                                              .worldSpace = true,
                                              .lifetime = {0.2f, 0.4f},
                                              .size = {12, 17},
                                              .endSize = 0.3f});
    kit::Icon(root, "Star", {0, 0}, 13, "kit/sparkle").GetNode().Add<kit::Turning>(240);
}

}  // namespace

void BuildGiftPackPanel(Node& root) {
    // Only the first pack of the table is sold here, so the table needs at least one row.
    const PurchasingData& pack = Data::GetPurchasers().at(0);
    UIStoreGiftBags& panel = root.Add<UIStoreGiftBags>();
    auto dialog = kit::Dialog(root, STR::gift_box, {920, 1140});
    kit::Showcase(dialog.body, "Gift", {0, 290}, 280, "icons/gift");
    AddContents(kit::Grid(dialog.body, "Contents", {0, 10}, {.cell = Vec2(kTileSize), .columns = kit::kOneRow}), pack);
    kit::Label(dialog.body, "Price", {0, -160}, {500, 110}, pack.Price, kit::kHeadline);
    panel._close_Button = dialog.close;
    panel._Get_Button =
        kit::TextButton(dialog.body, "BuyPack", {0, -320}, STR::BuyNow, kit::Role::Main, kit::kLargeButton);
    panel._MoreAndMore_button = kit::LinkButton(dialog.body, "SeeMore", {0, -465}, STR::ViewMore);
    // Added to the root after the dialog, so that the details can lie over the tiles.
    AddTooltip(root);
}

void BuildPurchasePanel(Node& root) {
    PurchasingShowPanel& panel = root.Add<PurchasingShowPanel>();
    kit::Dimmer(root, 0.45f);
    panel._opne_par = effects::StarBurst(root, "Burst", {0, 0}, 1000);
    // A name and a builder, from which lights can be made later; none exists yet.
    panel.effect = {"FlyingLight", BuildFlyingLight};
    // The targets reuse the hub's layout, so they follow its counters and tabs when those move.
    // This holds as long as this root and the hub use the same coordinates.
    panel._Gold_pos = root.AddChild("GoldTarget", {hub_layout::kGoldCounter, 0});
    panel._Dia_pos = root.AddChild("DiamondTarget", {hub_layout::kDiamondCounter, 0});
    panel._Box_pos = root.AddChild("BoxTarget", {kBoughtBoxesPlace, 0});
    // Tabs are counted from 0: guns fly to the first tab and items to the third.
    panel._Weapon_pos = root.AddChild("GunTarget", {hub_layout::TabCentre(0), 0});
    panel._Euqip_pos = root.AddChild("ItemTarget", {hub_layout::TabCentre(2), 0});
}
