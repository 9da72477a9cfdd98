/*
 * Builds the guns page: a bench with the main gun and its two upgrade rows, a strip of gun cards,
 * and a details plate that stays hidden at first. AddGunsPage creates the page node and passes it
 * to the three builders, which store in the panel whatever has to change later. Texts start empty
 * and prices at 0, so the page shows real figures only once those references are written.
 * FillGunResources is separate and loads the card backgrounds into the shared resources.
 */
#include "content/effects/panel_effects.h"
#include "content/hub/hub_layout.h"
#include "content/hub/main_screen/pieces.h"
#include "content/kit/kit.h"
#include "core/panels/widgets.h"
#include "core/resources/resource.h"
#include "hub/main_screen/main_panel.h"

namespace main_screen {
namespace {

// Sets both the card's own size and the strip's cell, so the two stay equal. The strip is 396
// high, which leaves 12 units above and below a card of 372.
constexpr Vec2 kCardSize{204, 372};
constexpr Vec2 kShowcaseSize{390, 136};

void AddFragments(Node& root, ClassEnum::EquipCompnent& card) {
    Node& info = root.AddChild("LockInfo");
    card.lv = kit::Label(info, "Lv", {0, -14}, {180, 40}, "", kit::kCaption.Sized(32).Tinted(kit::kGold));

    const auto bar = kit::Bar(info, "LevelSlider", {10, -60}, {152, 38}, kit::kBlue);
    card.lvslider = bar.fill;
    card.lvsliderText = bar.label;
    // Lies over the fill with the same sprite in green, so it covers the blue while it is shown.
    card.fullLv = bar.fill.GetNode().AddStretched("Sum").Add<Image>(bar.fill.sprite, kit::kGreen).GetNode();

    Node& window = bar.fill.GetNode().AddStretched("Mask");
    // Clips the shine, a band 60 wide, to the fill. Without it the band would be visible beyond
    // the ends of the bar.
    window.Add<ClipRect>();
    kit::Stretched(window, "Shine", {0, 0}, {60, 38}, "kit/shine").GetNode().Add<WeaponMakMove>();
    card.mask = window;
    kit::Icon(info, "Fragment", {-66, -58}, 50, "icons/fragment");
}

// Used as a template's build function, so it receives an empty root and must set everything up
// itself. The component is added first because AddFragments writes into it.
void BuildGunCard(Node& root) {
    root.SetSize(kCardSize);
    auto& card = root.Add<ClassEnum::EquipCompnent>();
    card.bg = root.Add<Image>(LoadSprite("kit/card_1"));
    kit::MakeButton(root);

    card.name = kit::Label(root, "Name", {0, 150}, {180, 44}, "", kit::kBody.Sized(34));
    card.icon = kit::Picture(root, "Icon", {0, 66}, {200, 100}, "");
    card.icon->GetNode().SetLocalAngles({0, 0, 10});
    AddFragments(root, card);
    // The text and the upgrade button below take almost the same place, at y = -128 and -130. The
    // button is larger and comes later, so it covers the text while both are active.
    card.dps = kit::Label(root, "Dps", {0, -128}, {180, 52}, "", kit::kCaption.Sized(32));

    const auto upgrade = kit::PriceButton(root, "Upgrade", {0, -130}, Currency::Gold, 0, {188, 96});
    card.upgrade = upgrade;
    card.GoldText = upgrade.price;

    card.UpgradeIcon = kit::Icon(root, "UpgradeIcon", {-70, 78}, 52, "icons/upgrade").GetNode();
    // Repeats the x the icon was given on the line above. Change the two together, or the movement
    // will start from a different place than the icon.
    card.UpgradeIcon->Add<UpgradeIconMove>().startpos.x = -70;
    card.seleimage = kit::Highlight(root, "seleimage").GetNode().Add<CanvasGroup>();
    card.zhuanbei = kit::Icon(root, "zhuabbei", {68, -8}, 52, "kit/check").GetNode().Add<CanvasGroup>();
    card.effects = effects::StarBurst(root, "effects", {0, 50}, 320);
}

void AddStrip(Node& page, UiMainPanel& panel) {
    // Shared by both contents of the strip, so that cards have the same size and flow in either.
    constexpr kit::Cells kCells{.cell = kCardSize, .columns = kit::kOneRow};
    const auto strip = kit::ScrollList(page, "GunCards", {240, 0}, {600, 396}, kCells);
    strip.view.GetNode().tag = "Nov3";
    // One card is created right away, and the tag goes on that card, while the tag above goes on
    // the scroll view.
    strip.content.Instantiate({"GunCard", BuildGunCard}).tag = "Nov2";
    panel.gunStrip = strip.view;
    // Despite its name, the field holds the content node that the cards are placed in. The second
    // content is added to the same view.
    panel.scrollbar = strip.content;
    panel.scrollbar2 = kit::ScrollContent(strip.view.GetNode(), "EarlyContent", kCells);
    panel._weaponMaskGridLayoutGroup = panel.scrollbar2->Get<GridLayout>();
    panel._novCutGun = effects::StarBurst(page, "GunChosen", {0, 0}, 440, kit::kDiamond);
}

// Builds one upgrade row. The value ends at x = 50 (12 + 38) and so does the bar (-51 + 101), 6
// units short of the button, which starts at 56; a wider button would need both to move.
UpgradeRow AddTuningRow(Node& bench, const std::string& name, float y, std::string_view icon, STR caption) {
    Node& row = bench.AddRect(name + "Row", {0, y}, {440, 96});
    kit::Icon(row, "Icon", {-190, 0}, 62, icon);
    kit::Label(row, "Caption", {-84, 18}, {136, 38}, caption, kit::kQuiet.Sized(28).Left());
    const auto button = kit::PriceButton(row, "Upgrade" + name, {140, 0}, Currency::Gold, 0, {168, 96});
    button.icon.GetNode().SetSize({44, 44});
    return {.button = button,
            .price = button.price,
            .value = kit::Label(row, "Value", {12, 18}, {76, 44}, "", kit::kBody.Sized(32).Right()),
            .bar = kit::Bar(row, "Bar", {-51, -20}, {202, 24}, kit::kAmber).fill};
}

void AddBench(Node& page, UiMainPanel& panel) {
    // The bench reaches from x = -528 to -60, exactly where the strip begins (240 - 300), so
    // widening either one makes them overlap.
    Node& bench = kit::Plate(page, "MainGun", {-294, 0}, {468, 380});
    kit::Stretched(bench, "Light", {0, 100}, {560, 230}, "kit/glow", kit::kDiamond.WithAlpha(0.75f));
    panel.Show3DWeaponCon = bench.AddRect("Showcase", {0, 102}, kShowcaseSize).Add<GunShowcase>();
    panel.damage = AddTuningRow(bench, "Damage", -30, "icons/damage", STR::Damage);
    panel.size = AddTuningRow(bench, "Magazine", -128, "icons/magazine", STR::bullet);
    panel.LightPar = effects::StarBurst(bench, "Sparkles", {0, 102}, 400, kit::kDiamond);

    // The first frame surrounds the bench and the second the whole page. Both are hidden until
    // needed.
    panel.GreenKuang = {kit::Highlight(bench, "GreenFrame", kit::kGreen).GetNode(),
                        kit::Highlight(page, "GreenFrame", kit::kGreen).GetNode()};
    for (Node* frame : panel.GreenKuang) frame->SetActive(false);
}

// The members are references into the node tree, so they are valid only as long as the row exists.
struct FigureParts {
    Image& now;
    Image& next;
    Text& value;
};

FigureParts AddFigure(Node& popOver, std::string name, float y, kit::Words caption) {
    Node& row = popOver.AddRect(std::move(name), {220, y}, {500, 70});
    kit::Label(row, "Caption", {-125, 18}, {250, 40}, std::move(caption), kit::kQuiet.Left());
    Text& value = kit::Label(row, "Value", {125, 18}, {250, 44}, "", kit::kBody.Right());
    Image& next = kit::Bar(row, "Bar", {0, -20}, {500, 28}, kit::kGain).fill;
    // The current value is a child of the next one and is drawn over it. With the current fill at
    // 0.5 and the next at 0.7, amber covers the first half and the stretch from 0.5 to 0.7 shows
    // the gain colour.
    Image& now = next.GetNode().AddStretched("Now").Add<Image>(next.sprite, kit::kAmber);
    now.fill = Image::Fill::FromLeft;
    return {now, next, value};
}

void AddPopOver(Node& page, UiMainPanel& panel) {
    Node& popOver = kit::Plate(page, "GunDetails", {0, 330}, {1056, 256});
    // A reference, so the assignments below write straight into the panel's own structure.
    ClassEnum::WeaponShowObj& view = panel.weaponShowObj;
    kit::Stretched(popOver, "Light", {-280, 0}, {520, 250}, "kit/glow", kit::kGold.WithAlpha(0.7f));
    view.icon = kit::Picture(popOver, "WeaponIcon", {-280, 0}, {400, 200}, "");
    view.Par = effects::StarBurst(popOver, "Sparkles", {-280, 0}, 400);
    view.nameLvText = kit::Label(popOver, "Name", {220, 82}, {500, 56}, "", kit::kHeading.Tinted(kit::kGold).Left());

    const FigureParts damage = AddFigure(popOver, "Damage", 12, "DPS");
    view.sliderDmage1 = damage.now;
    view.sliderDmage2 = damage.next;
    view.damatext = damage.value;
    const FigureParts magazine = AddFigure(popOver, "Bullet", -68, STR::bullet);
    view.sliderbullet1 = magazine.now;
    view.sliderbullet2 = magazine.next;
    view.bullettext = magazine.value;

    popOver.SetActive(false);
    panel.weaponPanel = popOver;
}

}  // namespace

// The details plate is added last so that it is drawn over the rest. The page itself stays active,
// while the talents and armour pages are built hidden.
void AddGunsPage(Node& home, UiMainPanel& panel) {
    Node& page = home.AddRect("GunsPage", hub_layout::kSmallPage.Centre(), hub_layout::kSmallPage.Size());
    panel.WeaponCon = page;
    AddBench(page, panel);
    AddStrip(page, panel);
    AddPopOver(page, panel);
}

void FillGunResources(Resource& resource) {
    // The first background is the one a new card starts with.
    resource._gunbg = {LoadSprite("kit/card_1"), LoadSprite("kit/card_2"), LoadSprite("kit/card_3"),
                       LoadSprite("kit/card_4")};
}

}  // namespace main_screen
