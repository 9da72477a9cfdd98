/*
 * Builds what surrounds the hub's pages: the counters along the top, the button columns at both
 * edges, the teaser for the next gun and the tab bar. Each public function creates nodes under the
 * parent it gets and stores references to them in the panel, so later updates go through the
 * panel's fields rather than through look-ups by name. Texts that change start empty or at "0".
 * Creation order matters twice: later siblings are drawn over earlier ones, and some steps read
 * panel fields that an earlier step has set. The counters and the tabs both append to the panel's
 * list of award targets.
 */
#include "battle/weapons/showcase.h"
#include "content/effects/panel_effects.h"
#include "content/hub/hub_layout.h"
#include "content/hub/main_screen/pieces.h"
#include "content/hub/tutorial.h"
#include "content/kit/kit.h"
#include "hub/main_screen/main_panel.h"

using ClassEnum::AwaredType;

namespace main_screen {
namespace {

// The edges mirror each other around x = 0. A button 112 wide centred on 462 ends at 518, so a
// larger size or edge moves it closer to the side of the screen.
constexpr float kLeftEdge = -462;
constexpr float kRightEdge = 462;
constexpr float kSideButtonSize = 112;

/// `row` counts from the top.
Vec2 SidePlace(float edge, int row) {
    // The y axis points up, so a higher row number lies lower: row 0 is at 688, row 3 at 256 and
    // row 4 at 112. The step of 144 leaves 32 units between buttons of 112.
    return {edge, 688 - 144 * row};
}

kit::ButtonParts SideButton(Node& home, std::string name, Vec2 place, std::string_view icon, kit::Words caption) {
    return kit::IconButton(home, std::move(name), place, icon, std::move(caption), kSideButtonSize);
}

// Turns a plain red dot into a badge with a number by enlarging it to make room for the text. The
// returned label is empty, and the caller has to keep it to be able to write the count.
Text& AddCount(Node& dot) {
    dot.SetSize({52, 52});
    return kit::Label(dot, "Count", {0, 1}, {52, 40}, "", kit::kCaption.Sized(28));
}

void AddLeftButtons(Node& home, UiMainPanel& panel) {
    const auto tasks = SideButton(home, "Tasks", SidePlace(kLeftEdge, 0), "icons/tasks", STR::MISSION);
    panel.task = tasks;
    panel.MissionRed = kit::RedDot(tasks.node);
    panel.text_TaskFinishNum = AddCount(*panel.MissionRed);

    const auto signIn = SideButton(home, "SignIn", SidePlace(kLeftEdge, 1), "icons/sign_in", STR::CHECKIN);
    panel.signIn = signIn;
    panel.SignInRed = kit::RedDot(signIn.node);

    const auto wheel = SideButton(home, "Wheel", SidePlace(kLeftEdge, 2), "icons/wheel", STR::PRIZE);
    panel.zhuanpan = wheel;
    panel.ZhuanPanRed = kit::RedDot(wheel.node);

    panel.rank = SideButton(home, "Rank", SidePlace(kLeftEdge, 3), "icons/rank", STR::RANK);

    // Stands beside row 4 of the left column, not in it. The button there ends at x = -406 and
    // this box of 96 starts at -376, which leaves 30 units free.
    const auto bought = kit::IconButton(home, "BoughtBox", {-328, 126}, "boxes/closed_2", "", 96);
    panel._storeBox = bought;
    // The panel keeps the label but not the dot around it, unlike the task button, where both are
    // stored.
    panel._storeCount = AddCount(kit::RedDot(bought.node));
}

void AddRightButtons(Node& home, UiMainPanel& panel) {
    // Created before the button at the same place, so the rays lie behind it and show around its
    // edges, 260 against 112.
    panel.light_Award = kit::Stretched(home, "AwardLight", SidePlace(kRightEdge, 0), Vec2(260), "kit/rays", kit::kGold);
    // The caption is the gold waiting there, with its coin, as the counters write it.
    const auto award = SideButton(home, "OnlineAward", SidePlace(kRightEdge, 0), "icons/online_award", "0");
    // The caption serves as a template: it is hidden, and its position and size are passed to the
    // amount that replaces it. Hiding it keeps two texts from being drawn over each other.
    Node& caption = award.label.GetNode();
    caption.SetActive(false);
    const kit::AmountParts gold = kit::Amount(award.node, "Gold", Vec2(caption.LocalPosition()), caption.Size(),
                                              kit::IconOf(Currency::Gold), "0", kit::kCaption.Tinted(kit::kGold));
    panel.GetAwared = award;
    // This is the visible amount's label. Storing the button's own label instead would send
    // updates to the hidden caption.
    panel.DifAwared = gold.label;

    const auto effects = SideButton(home, "GunEffects", SidePlace(kRightEdge, 1), "icons/gun_effects", STR::EFFECT);
    panel.parShop = effects;
    panel.ParShopRed = kit::RedDot(effects.node);

    panel.btnStore = SideButton(home, "FreeGifts", SidePlace(kRightEdge, 2), "icons/gift", STR::SHOP);
}

// Takes no panel, because the teaser component on the plate holds its own references. The name
// pictures are loaded here in advance, while the icon, the name and the description start empty.
void AddNextGun(Node& home) {
    Node& plate = kit::Plate(home, "NextGun", {434, 220}, {192, 184});
    auto& teaser = plate.Add<LevelGunShowMananager>();
    teaser._AK47 = LoadSprite("hub/name_ak47");
    teaser._AWM = LoadSprite("hub/name_awm");
    teaser._MG34 = LoadSprite("hub/name_mg34");
    // The glow precedes the icon so that it is drawn beneath it.
    kit::Stretched(plate, "Light", {0, 48}, {230, 110}, "kit/glow", kit::kDiamond);
    teaser._icon = kit::Picture(plate, "Icon", {0, 50}, {164, 82}, "");
    teaser._name = kit::Picture(plate, "Name", {0, 0}, {92, 32}, "");
    teaser._des = kit::Paragraph(plate, "Text", {0, -48}, {170, 64}, "", kit::kCaption.Sized(28));
    // Set after the paragraph is built, so that it replaces the spacing the paragraph was given.
    teaser._des->format.lineSpacing = 1;
}

void AddCashFeatures(Node& home, UiMainPanel& panel) {
    // Unlike the counters in AddCounters, this one belongs to the home node, so it is shown and
    // hidden with that node, and it adds no entry to the award targets.
    const auto counter = kit::Counter(home, "CashCounter", hub_layout::kCashCounter, 240, Currency::Cash);
    panel.Cash = counter.label;
    panel.ADDCash = kit::AddPlus(counter, "AddCash");
    panel.btnReedem = kit::TextButton(home, "Redeem", {440, 792}, STR::Redeem, kit::Role::Confirm, {176, 96});

    // Row 4 continues the left column, whose rows 0 to 3 are filled by AddLeftButtons. The three
    // lights share this place and shrink from 240 to 200 to 150; they precede the button so that
    // they shine from behind it.
    const Vec2 place = SidePlace(kLeftEdge, 4);
    panel.rect_lightA = kit::Stretched(home, "CashLightA", place, Vec2(240), "kit/rays", kit::kGain).GetNode();
    panel.rect_lightB = kit::Stretched(home, "CashLightB", place, Vec2(200), "kit/rays", kit::kGold).GetNode();
    panel.rect_lightC = kit::Glow(home, "CashLightC", place, 150, kWhite).GetNode();
    panel.btnGetCash = SideButton(home, "CashReward", place, "icons/cash_pile", STR::MONEY);
}

Toggle& AddTab(Node& bar, int index, std::string name, STR caption, std::string_view icon) {
    // Only the x of the tab's centre is used, since the bar already stands at the tabs' height.
    // Adding the y again would shift the tabs away from it.
    return kit::Tab(bar, std::move(name), {hub_layout::TabCentre(index).x, 0}, hub_layout::kTabSize, caption, icon);
}

Node& AddTabDot(Toggle& tab) {
    Node& dot = kit::RedDot(tab.GetNode());
    // Overrides the place the dot was given, moving it towards the tab's upper right corner.
    dot.SetLocalPosition({70, 44, 0});
    return dot;
}

}  // namespace

void AddCounters(Node& root, UiMainPanel& panel) {
    Node& bar = root.AddStretched("Counters");
    // The shade is 160 high around y = 880, so it covers 800 to 960. The half turn makes it fade
    // in the opposite direction from an unrotated one.
    kit::Fade(bar, "Shade", {0, 880}, {kScreenSize.x, 160}, kit::kBackdrop.WithAlpha(0.75f))
        .GetNode()
        .SetLocalAngles({0, 0, 180});
    panel._zhanli = kit::Counter(bar, "PowerCounter", hub_layout::kPowerCounter, 204, Currency::Power).label;
    panel._zhanli->GetNode().SetSize({144, 64});  // Power is never shortened, and reaches eight digits.

    const auto gold = kit::Counter(bar, "GoldCounter", hub_layout::kGoldCounter, 242, Currency::Gold);
    panel.gold = gold.label;
    panel.ADDGlod = kit::AddPlus(gold, "AddGold");
    // Links the award type to a node on the screen, here the counter's coin. Of the four counters
    // in this bar, gold and diamonds are listed, while power and stamina are not.
    panel.awardRoot.push_back({gold.icon.GetNode(), AwaredType::Gold});

    const auto diamonds = kit::Counter(bar, "DiamondCounter", hub_layout::kDiamondCounter, 226, Currency::Diamond);
    panel.Diamond = diamonds.label;
    panel.ADDDiamond = kit::AddPlus(diamonds, "AddDiamond");
    panel.awardRoot.push_back({diamonds.icon.GetNode(), AwaredType::Diamond});

    const auto stamina = kit::Counter(bar, "StaminaCounter", hub_layout::kStaminaCounter, 176, Currency::Stamina);
    panel.tili = stamina.label;
    panel.ADDTiLi = kit::AddPlus(stamina, "AddStamina");
    panel.text_Recover = kit::Label(stamina.node, "Recovery", {-24, -46}, {150, 36}, "", kit::kCaption.Sized(28));

    const auto settings = kit::RoundButton(bar, "Settings", {486, 900}, "icons/settings");
    panel.setting = settings;
}

void AddSideButtons(Node& home, UiMainPanel& panel) {
    // The order decides what lies on top where the groups overlap, with the gun teaser last and
    // therefore uppermost.
    AddCashFeatures(home, panel);
    AddLeftButtons(home, panel);
    AddRightButtons(home, panel);
    AddNextGun(home);
}

void AddTabs(Node& root, UiMainPanel& panel) {
    // The bar spans the screen and is centred on x = 0, so a tab's x on the screen is also its x
    // within the bar.
    Node& bar = root.AddRect("Tabs", {0, hub_layout::TabCentre(0).y}, {kScreenSize.x, hub_layout::kTabSize.y});
    panel.ToggleweaponA = AddTab(bar, 0, "GunsTab", STR::Weapon, "icons/tab_guns");
    panel.ToggleweaponB = AddTab(bar, 1, "TalentsTab", STR::Talent, "icons/tab_talents");
    panel.ToggleArmor = AddTab(bar, 2, "EquipmentTab", STR::Defense, "icons/tab_equipment");
    panel.ToggleStore = AddTab(bar, 3, "ShopTab", STR::SHOP, "icons/tab_shop");
    // The dots hang on the toggles stored just above, so those assignments must come first. The
    // guns tab gets no dot.
    panel.TalentRed = AddTabDot(*panel.ToggleweaponB);
    panel.EquipRed = AddTabDot(*panel.ToggleArmor);
    panel.StoreRed = AddTabDot(*panel.ToggleStore);
    // Starts fully transparent at the middle of the bar, so it shows nothing until it is given a
    // colour.
    panel.ShineImage = kit::Stretched(bar, "Shine", {0, 0}, {260, hub_layout::kTabSize.y}, "kit/shine", kClear);

    panel.homeGuide = PointingHand(bar, "Hand", {hub_layout::TabCentre(0).x + 90, 30});

    // The bursts stand over tabs 0 and 2, the same tabs that are listed below as targets for
    // weapons and equipment. If the tabs are reordered, the indexes here must follow.
    panel.GetPar_Gun = effects::StarBurst(bar, "GunReceived", {hub_layout::TabCentre(0).x, 0}, 320);
    panel.GetPar_Equip = effects::StarBurst(bar, "ItemReceived", {hub_layout::TabCentre(2).x, 0}, 320);
    panel.awardRoot.push_back({panel.ToggleweaponA->GetNode(), AwaredType::Weapon});
    panel.awardRoot.push_back({panel.ToggleArmor->GetNode(), AwaredType::Equip});
}

}  // namespace main_screen
