/*
 * Builds the talents page, a grid of tiles with one upgrade each, and the armour page, a strip
 * with one row for the helmet and one for the body armour. Icons come from the data tables, so
 * these must be available before the pages are built. Levels, values and prices are left blank or
 * at 0 and are reached through the panel. Both pages end up hidden.
 */
#include "content/effects/panel_effects.h"
#include "content/hub/hub_layout.h"
#include "content/hub/main_screen/pieces.h"
#include "content/kit/kit.h"
#include "core/tables/data.h"
#include "hub/main_screen/main_panel.h"

namespace main_screen {
namespace {

constexpr Vec2 kTalentSize{344, 184};
/// In the order of the table's rows.
constexpr STR kTalentNames[] = {STR::HP, STR::Crit, STR::Clip, STR::Damage, STR::GOLD_GAIN, STR::Dodge};

ClassEnum::TalentItem AddTalent(Node& pool, int index) {
    Node& tile = kit::Plate(pool, std::to_string(index + 1), {0, 0}, kTalentSize);
    kit::Icon(tile, "Icon", {-104, -26}, 108, "talents/" + Data::TalentData()[index].Type);
    const auto button = kit::PriceButton(tile, "LevelUpButton", {58, -28}, Currency::Gold, 0, {200, 96});
    // The caption comes from the array and the icon from the table, both by the same index, so
    // reordering only one of them would pair a name with the wrong icon.
    return {.text_Level = kit::Label(tile, "Name", {0, 56}, {316, 46}, kTalentNames[index], kit::kBody.Sized(32)),
            .text_Money = button.price,
            .btn_LevelUp = button};
}

UpgradeRow AddArmourRow(Node& page, std::string name, float x, const ArmorData& armour) {
    // Rows 522 wide at x = -267 and 267 leave a gap of 12 between them, from -6 to 6.
    Node& row = kit::Plate(page, std::move(name), {x, 0}, {522, 132});
    kit::Icon(row, "Icon", {-200, 2}, 96, armour.icon);
    const auto button = kit::PriceButton(row, "StrongButton", {158, 0}, Currency::Gold, 0, {180, 96});
    button.icon.GetNode().SetSize({48, 48});
    // Unlike the gun's tuning rows, this one also fills the level and the sparkle, which is
    // centred on the button.
    return {.button = button,
            .price = button.price,
            .value = kit::Label(row, "Health", {2, 20}, {116, 40}, "", kit::kCaption.Tinted(kit::kGain).Right()),
            .bar = kit::Bar(row, "Slider", {-42, -22}, {204, 26}).fill,
            .level = kit::Label(row, "Text", {-100, 20}, {88, 40}, "", kit::kCaption.Left()),
            .sparkle = effects::StarBurst(button.node, "Sparkles", {0, 0}, 240)};
}

}  // namespace

void AddTalentsPage(Node& home, UiMainPanel& panel) {
    Node& page = home.AddRect("TalentsPage", hub_layout::kSmallPage.Centre(), hub_layout::kSmallPage.Size());
    Node& pool = kit::Grid(page, "TalentPool", {0, 0}, {.cell = kTalentSize, .columns = 3});
    // The number of names sets the number of tiles, so the table needs at least six rows. Three
    // columns give two lines. Tiles are appended, so building the page twice would double the
    // list.
    for (int i = 0; i < std::ssize(kTalentNames); ++i) panel.talentItems.push_back(AddTalent(pool, i));
    panel.LevelUpPar = effects::StarBurst(page, "Sparkles", {0, 0}, 320);
    panel.TalentCon = page;
    // Hidden last, once the references are stored; they stay usable while the page is inactive.
    page.SetActive(false);
}

void AddArmourPage(Node& root, UiMainPanel& panel) {
    // Takes the full page's width and left edge, but ends where the equipment page begins, so the
    // armour strip fills the space below that page and follows changes to either area.
    const Rect area{hub_layout::kFullPage.min, {hub_layout::kFullPage.max.x, hub_layout::kEquipmentPage.min.y}};
    Node& page = root.AddRect("ArmourPage", area.Centre(), area.Size());
    // The table's row 0 must be the helmet and row 1 the body armour, because the index alone
    // picks the icon.
    panel.HelmetDataObj = AddArmourRow(page, "Helmet", -267, Data::ArmorData()[0]);
    panel.ArmorDataObj = AddArmourRow(page, "BodyArmour", 267, Data::ArmorData()[1]);
    panel.armourPage = page;
    page.SetActive(false);
}

}  // namespace main_screen
