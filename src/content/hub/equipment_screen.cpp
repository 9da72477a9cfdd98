/*
 * Builds the equipment screen's node tree and hands its parts to UIEquipPanel.
 * BuildEquipmentScreen adds the panel first, because the helpers write into its fields. Slots, bag
 * cells, the trash and the lessons' pointers all take their positions from CentreOf, so they stay
 * aligned when the grid constants change. Slots and bag cells are listed in number order, which
 * makes an entry's index its number less one. The lessons, the property card and the discard
 * dialog are left inactive.
 */
#include "content/hub/equipment_screen.h"

#include "content/effects/layers.h"
#include "content/effects/panel_effects.h"
#include "content/hub/tutorial.h"
#include "content/kit/kit.h"
#include "core/game_manager/game_manager.h"
#include "hub/equipment/equipment_panel.h"
#include "hub/equipment/lessons.h"
#include "hub/tutorial/guidance_masks.h"

using equipment::Place;

namespace {

constexpr float kPageWidth = 1056;
constexpr int kColumns = 5;
constexpr Vec2 kCellSize{194, 210};
// Pitch less cell size leaves gaps of 10. Five columns take 4 * 204 + 194 = 1010 of the page's
// 1056.
constexpr Vec2 kCellPitch{204, 220};
constexpr float kSlotsY = 464;
constexpr float kFirstBagRowY = 146;
constexpr float kItemSize = 150;
// Numbered right after the last bag cell, so the trash moves along if kBagCells changes.
constexpr Place kTrash{.number = equipment::kBagCells + 1};

// Indexed by the numeric value of equipment::Kind, so the order must follow that enum and not the
// rows on screen.
constexpr std::string_view kKindIcons[] = {"stats/hit_points", "stats/damage", "stats/critical",
                                           "stats/magazine",   "stats/gold",   "stats/dodge"};
// AddLesson uses one step to index both this and equipment::kLessons, so each lesson needs an
// entry here.
constexpr STR kLessonTexts[] = {STR::EquipGUide1, STR::EquipGUide2, STR::EquipGUide3, STR::EquipGUide3};

// Numbers count from 1, left to right and then down. Bag place 7 has index 6, so column 1 and row
// 1: x = 204 * (1 - 2) = -204 and y = 146 - 220 = -74. Worn places ignore the row, so more than
// kColumns of them would overlap.
Vec2 CentreOf(Place place) {
    const int index = place.number - 1;
    const float x = kCellPitch.x * static_cast<float>(index % kColumns - kColumns / 2);
    return {x, place.equipped ? kSlotsY : kFirstBagRowY - kCellPitch.y * static_cast<float>(index / kColumns)};
}

// The panel holds this as the builder of its item tiles. Pictures and texts given as "" have only
// their place and style here.
void BuildItem(Node& root) {
    auto& view = root.Add<GridItem>();
    view.group = root.Add<CanvasGroup>();
    kit::Plate(root, "Tile", {0, 0}, kCellSize, kit::Surface::Light);
    view.glow = kit::Glow(root, "Glow", {0, 14}, 200, kWhite.WithAlpha(0.8f));
    view.Item = kit::Icon(root, "Item", {0, 14}, 116, "");
    view.Stars = kit::Stars(root, "StarPool", {0, -42}, 32, equipment::kTierCount);
    view.Max =
        kit::Label(root, "Max", {-53, 42}, {76, 34}, "MAX", kit::kCaption.Sized(28).Tinted(kit::kGold)).GetNode();

    Node& info = root.AddChild("InfoBg");
    kit::Plate(info, "Strip", {0, -78}, {178, 38}, kit::Surface::Pill);
    view.Icon = kit::Icon(info, "Icon", {66, 74}, 44, "");
    kit::Plate(info, "Badge", {-53, 77}, {72, 38}, kit::Surface::Pill);
    view.text_Level = kit::Label(info, "Level", {-53, 77}, {66, 38}, "", kit::kCaption);
    view.text_Add = kit::Label(info, "Add", {0, -78}, {170, 38}, "", kit::kCaption);
}

// Has no sprite and starts hidden; AddMergeEffects makes both the left and the right half from it.
void BuildMergeHalf(Node& root) {
    root.SetSize(Vec2(kItemSize));
    root.Add<Image>();
    root.SetActive(false);
}

void AddStatistics(Node& root, UIEquipPanel& panel) {
    using enum equipment::Kind;
    Node& plate = kit::Plate(root, "Statistics", {0, 728}, {kPageWidth, 204});
    Node& pool = kit::Grid(plate, "InfoPool", {0, 0}, {.cell = {330, 84}, .gap = {8, 4}, .columns = 3});
    // This list sets the order on screen, while `kind` picks the array entries, so rows can be
    // reordered here without touching the arrays.
    for (const equipment::Kind row : {HitPoints, CriticalDamage, Magazine, Damage, Gold, Dodge}) {
        const int kind = static_cast<int>(row);
        Node& cell = pool.AddChild(std::to_string(pool.ChildCount() + 1));
        panel.sprites[kind] = kit::Icon(cell, "Icon", {-116, 0}, 72, kKindIcons[kind]).sprite;
        kit::Label(cell, "Name", {46, 20}, {230, 36}, PropertyCard::ParsePropName(kind), kit::kQuiet.Sized(28).Left());
        panel.InfoTextList[kind] = kit::Label(cell, "Num", {46, -18}, {230, 44}, "", kit::kBody.Left());
    }
}

GridPoolItem& AddCell(Node& pool, Place place, GridPoolItem::Role role) {
    std::string name = role == GridPoolItem::Role::Trash ? "Trash" : std::to_string(place.number);
    Node& cell = kit::Plate(pool, std::move(name), CentreOf(place), kCellSize, kit::Surface::Inset);
    cell.At<Image>("").raycastTarget = true;
    return cell.Add<GridPoolItem>(role, place.number);
}

void AddSlots(Node& root, UIEquipPanel& panel) {
    // Lying 18 above the slots makes room for the title: the cells end at 464 + 105 = 569, and the
    // title begins at 482 + 110 - 22 = 570.
    Node& plate = kit::Plate(root, "Worn", {0, kSlotsY + 18}, {kPageWidth, 282}, kit::Surface::Gold);
    kit::Label(plate, "Title", {0, 110}, {600, 44}, STR::EQUIPMENT, kit::kBody.Sized(34));
    // A child of the root, not of the plate: CentreOf counts from the screen's centre, and the
    // plate's own centre at 482 would shift every slot.
    Node& pool = root.AddChild("MainGridPool");
    for (int number = 1; number <= equipment::kSlots; ++number) {
        GridPoolItem& slot = AddCell(pool, {true, number}, GridPoolItem::Role::Equip);
        slot.Add = kit::Picture(slot.GetNode(), "Add", {0, 0}, Vec2(72), "kit/plus", kit::kEdge).GetNode();
        panel.MainGridPoolList.push_back(slot);
    }
}

void AddTrash(Node& pool, UIEquipPanel& panel) {
    GridPoolItem& trash = AddCell(pool, kTrash, GridPoolItem::Role::Trash);
    Node& node = trash.GetNode();
    trash._redTrash = kit::Highlight(node, "Trash_red", kit::kRed).GetNode();
    // Hung from the highlight, so that it shows and hides with it.
    kit::Glow(*trash._redTrash, "Glow", {0, 0}, 260, kit::kRed);
    trash._redTrash->SetActive(false);
    kit::Icon(node, "Icon", {0, 0}, 120, "icons/trash");

    const ParticleSettings scrap[] = {
        effects::Smoke(kit::kQuietText, 8, 220, 0.7f),
        effects::Falling(effects::Pieces("effects/chip", kit::kAmber, 12, 30, 170, 0.6f), 600)};
    panel.SellPar = effects::AddInPanel(node.AddChild("SellPar"), scrap);
}

void AddBag(Node& root, UIEquipPanel& panel) {
    // The middle of four rows: 146, -74, -294 and -514 centre on -184. With their cells they span
    // 870 of the 914.
    kit::Plate(root, "Bag", {0, kFirstBagRowY - 1.5f * kCellPitch.y}, {kPageWidth, 914});
    Node& pool = root.AddChild("GridPool");
    for (int number = 1; number <= equipment::kBagCells; ++number) {
        panel.GridPoolList.push_back(AddCell(pool, {false, number}, GridPoolItem::Role::Bag));
    }
    AddTrash(pool, panel);
}

void AddLesson(Node& lessons, UIEquipPanel& panel, int step) {
    const Vec2 from = CentreOf(equipment::kLessons[step].from);
    const Vec2 to = CentreOf(equipment::kLessons[step].to);
    Node& page = lessons.AddChild("Step" + std::to_string(step + 1));
    // One pitch more than the distance covers both cells with a margin of 5. From bag place 1 to 2
    // the centre is (-306, 146) and the size 408 by 220. The absolute value keeps the size
    // positive when the target lies to the left or below.
    Node& window = page.AddRect("Window", (from + to) / 2.0f, glm::abs(to - from) + kCellPitch);
    GuidanceMask(page, "Mask").GetNode().Add<RecttMask>().Target = window;
    page.AddRect("Pos1", from, kCellSize);
    kit::Highlight(page.AddRect("Pos2", to, kCellSize), "Outline");
    // Low enough that the sergeant's helmet stays clear of the power banner, which passes over the middle of the screen
    // as the lesson has an item worn.
    SergeantBubble(page, "Bubble", {0, -200}, kLessonTexts[step]).GetNode().Parent()->At("Tail").SetActive(false);
    panel.TutorialList.push_back({page, PointingHand(page, "Finger", from)});
    page.SetActive(false);
}

void AddMergeEffects(Node& root, UIEquipPanel& panel) {
    Node& halves = root.AddChild("MergeHalves");
    panel.Image_Left = halves.Instantiate({"Left", BuildMergeHalf});
    panel.Image_Right = halves.Instantiate({"Right", BuildMergeHalf});
    for (int tier = 1; tier <= equipment::kTierCount; ++tier) {
        // 360 for tier 1, and 60 more for each further tier. Tiers count from 1, the array from 0.
        const float size = 300 + 60 * static_cast<float>(tier);
        panel.ComposePar[tier - 1] = effects::StarBurst(root, "ComposePar" + std::to_string(tier), {0, 0}, size,
                                                        GameMananger::IntJieGetColor(tier));
    }
}

PropertyCard& AddPropertyCard(Node& root) {
    // Lies over the statistics, 617 to 843 against their 626 to 830, so the card takes their place
    // while it is shown.
    Node& body = kit::Stretched(root, "EquipProp", {0, 730}, {kPageWidth, 226}, "kit/dialog").GetNode();
    auto& card = body.Add<PropertyCard>();
    kit::Glow(body, "Glow", {-370, 0}, 300, kWhite.WithAlpha(0.5f));
    card.EquipIcon = kit::Icon(body, "EquipIcon", {-370, 0}, 170, "");
    card.EquipName = kit::Label(body, "EquipName", {-50, 48}, {380, 70}, "", kit::kTitle.Left());
    card.StarGrid = kit::Stars(body, "StarGrid", {235, 48}, 40, equipment::kTierCount);
    card.EquipLv = kit::Label(body, "EquipLv", {400, 48}, {150, 60}, "", kit::kHeading.Right());
    kit::Divider(body, {115, 0}, 760);
    card.PropTp = kit::Icon(body, "PropTp", {-208, -48}, 64, "");
    card.PropName = kit::Label(body, "PropName", {10, -48}, {340, 56}, "", kit::kHeading.Left());
    card.PropValue = kit::Label(body, "PropValue", {330, -48}, {280, 60}, "", kit::kTitle.Right());
    body.SetActive(false);
    return card;
}

void AddDiscardDialog(Node& root, UIEquipPanel& panel) {
    Node& check = root.AddChild("DestroyCheck");
    auto dialog = kit::Dialog(check, STR::EQUIPMENT, {820, 600});
    // With the close button hidden, the dialog itself offers just the two answers below.
    dialog.close.GetNode().SetActive(false);
    kit::Icon(dialog.body, "Icon", {0, 125}, 160, "icons/trash");
    kit::Paragraph(dialog.body, "Question", {0, -30}, {720, 110}, STR::EquipCheck, kit::kHeading);
    panel.CancelDestroy = kit::TextButton(dialog.body, "CancelDestroy", {-185, -185}, STR::Cancel, kit::Role::Plain);
    panel.SureDestroy = kit::TextButton(dialog.body, "SureDestroy", {185, -185}, STR::Sure, kit::Role::Danger);
    panel.DestroyCheck = check;
    check.SetActive(false);
}

}  // namespace

void BuildEquipmentScreen(Node& root) {
    auto& panel = root.Add<UIEquipPanel>();
    panel.Bg = kit::Stretched(root, "Bg", {0, 0}, kScreenSize, "");
    panel.Item = {"Item", BuildItem};
    AddStatistics(root, panel);
    AddSlots(root, panel);
    // Fits between the bag's top edge at 273 and the worn plate's bottom edge at 341.
    panel._equipHitText = kit::Label(root, "Hint", {0, 306}, {900, 48}, STR::Hitp, kit::kQuiet).GetNode();
    AddBag(root, panel);

    Node& lessons = root.AddChild("NewTutorial");
    for (int step = 0; step < std::ssize(equipment::kLessons); ++step) AddLesson(lessons, panel, step);

    AddMergeEffects(root, panel);
    panel.image_CloneIcon = kit::Icon(root, "DragIcon", {0, 0}, kItemSize, "");
    panel.image_CloneIcon->GetNode().SetActive(false);
    panel.EquipProp = AddPropertyCard(root);
    AddDiscardDialog(root, panel);
}
