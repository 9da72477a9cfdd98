/*
 * Builds the leaderboard and the profile panel, and lists the flags that both can show. The
 * leaderboard has column heads above a scrolling list, the profile a name field and a grid of
 * flags; each starts with one row or flag built from a template. FillRankingResources registers
 * the panels and gives each flag a number and a key made from its place in kFlags.
 */
#include "content/rewards/ranking.h"

#include <fmt/format.h>

#include "content/kit/kit.h"
#include "core/resources/resource.h"
#include "core/save/player_info.h"
#include "rewards/ranking/profile_panel.h"
#include "rewards/ranking/ranking_panel.h"

namespace {

/// Saves and the rank server know a flag by its place here, from "_0000_1" on, so add new ones at the end.
constexpr std::string_view kFlags[] = {"vanguard", "sunrise", "north_star", "tide",    "summit", "bolt",     "chevrons",
                                       "target",   "chequer", "anchor",     "pines",   "flame",  "crown",    "hazard",
                                       "dunes",    "wings",   "comet",      "diamond", "tower",  "snowflake"};

// A row of 108 with a gap of 8 lets 11 rows, 1268 high, fit the list's 1278.
constexpr Vec2 kRowSize{850, 108};
constexpr Vec2 kListSize{880, 1290};
constexpr Vec2 kListCentre{0, -60};

// The middle of each column.
constexpr float kRankX = -345;
constexpr float kFlagX = -218;
constexpr float kNameX = 20;
constexpr float kPowerX = 300;
// Around their centres the name spans -150 to 190 and the power 205 to 395, which leaves 15 units
// between them. The heads use the same centres and widths, so they stay above their columns.
constexpr Vec2 kNameSize{340, 60};
constexpr Vec2 kPowerSize{190, 60};

constexpr Vec2 kFlagCell{160, 120};
// Five cells of 160 with gaps of 4 take 816 of the well's 850. The 20 flags make four rows, 504 of
// its 540; a fifth row would need 632 and outgrow it.
constexpr int kFlagColumns = 5;

// Stores no references to the parts, so their names and order are what tells them apart; keep both
// when changing the row. The light and gold plates cover the same area, as do the dots and the
// content, which are alternatives for one row.
void BuildRow(Node& row) {
    kit::Plate(row, "Plate", {0, 0}, kRowSize, kit::Surface::Light);
    kit::Plate(row, "Bg", {0, 0}, kRowSize, kit::Surface::Gold);

    Node& separator = row.AddChild("Bg2");
    // Lets the three dots be faded as one.
    separator.Add<CanvasGroup>();
    for (const float x : {-44.0f, 0.0f, 44.0f}) {
        kit::Picture(separator, "Dot", {x, 0}, Vec2(18), "kit/disc", kit::kQuietText);
    }

    Node& content = row.AddChild("Con");
    kit::Picture(content, "Badge", {kRankX, 2}, {132, 99}, "");
    kit::Label(content, "Rank", {kRankX, 3}, {124, 60}, "", kit::kHeading);
    kit::Picture(content, "State", {kFlagX, 2}, {99, 70}, "");
    kit::Label(content, "Name", {kNameX, 2}, kNameSize, "", kit::kBody.Sized(40).Left());
    kit::Label(content, "Power", {kPowerX, 2}, kPowerSize, "", kit::kBody.Sized(40).Tinted(kit::kGold).Right());
}

void AddColumnHeads(Node& heads) {
    kit::Label(heads, "Rank", {kRankX, 0}, {124, 44}, STR::Ranking, kit::kQuiet);
    kit::Label(heads, "Flag", {kFlagX, 0}, {110, 44}, STR::Country, kit::kQuiet);
    kit::Label(heads, "Name", {kNameX, 0}, kNameSize, STR::Name, kit::kQuiet.Left());
    kit::Amount(heads, "Power", {kPowerX, 0}, {kPowerSize.x, 44}, "icons/power", STR::Power, kit::kQuiet.Right());
}

void BuildRankingPanel(Node& root) {
    auto& panel = root.Add<UiRankingPanel>();
    const auto dialog = kit::Dialog(root, STR::RANKING, {980, 1520});
    panel.CloseButton = dialog.close;
    // The well's top is at -60 + 645 = 585, and heads 44 high around 632 start at 610, just above
    // it.
    AddColumnHeads(dialog.body.AddChild("Heads", {0, 632, 0}));

    Node& well = kit::Plate(dialog.body, "Well", kListCentre, kListSize, kit::Surface::Inset);
    // Twelve units shorter than the well, so the rows stop 6 short of its edge at the top and
    // bottom.
    panel.Rect = kit::ScrollList(well, "List", {0, 0}, kListSize - Vec2(0, 12), {kRowSize, Vec2(8)}).content;
    panel.Rect->Instantiate({"Row", BuildRow});
    panel.load = kit::Icon(well, "Loading", {0, 0}, 140, "ranking/spinner").GetNode();
    panel.badges = {LoadSprite("ranking/first"), LoadSprite("ranking/second"), LoadSprite("ranking/third")};
}

// Sets no size of its own; the grid's cell decides it. The frame is an Image on the item itself,
// with the flag as a child that starts empty.
void BuildFlagItem(Node& item) {
    item.Add<Image>(LoadSprite("kit/frame"), kit::kAmber);
    item.Add<kit::Springy>();
    kit::Picture(item, "State", {0, 0}, {127, 90}, "");
}

void BuildProfilePanel(Node& root) {
    auto& panel = root.Add<UIPlayerDataPanel>();
    const auto dialog = kit::Dialog(root, {"PROFILE", "个人资料"}, {960, 1180});
    panel.UICloseButton = dialog.close;

    const kit::TextStyle caption = kit::kQuiet.Sized(36).Left();
    kit::Label(dialog.body, "NameCaption", {0, 455}, {830, 48}, STR::YOURNAME, caption);
    TextField& name = kit::TextBox(dialog.body, "NameInput", {0, 370}, 850, STR::EnterName);
    name.maxLength = kLongestPlayerName;
    // Cuts off what would be drawn beyond the field, such as a name wider than the box.
    name.GetNode().Add<ClipRect>();
    kit::Icon(name.GetNode(), "Pencil", {375, 0}, 60, "icons/edit");
    panel.nameInput = name;

    kit::Label(dialog.body, "FlagCaption", {0, 260}, {830, 48}, STR::SetCountru, caption);
    Node& well = kit::Plate(dialog.body, "Well", {0, -50}, {850, 540}, kit::Surface::Inset);
    panel.rect = kit::Grid(well, "Flags", {0, 0}, {kFlagCell, {4, 8}, kFlagColumns});
    panel.rect->Instantiate({"Flag", BuildFlagItem});

    panel.okButton = kit::TextButton(dialog.body, "SaveProfile", {0, -445}, STR::Sure, kit::Role::Main, {440, 140});
}

}  // namespace

void FillRankingResources(Resource& resource) {
    // The enum value is UiRankPanel, while the component that BuildRankingPanel adds is
    // UiRankingPanel.
    resource.AddPanel(ClassEnum::UIType::UiRankPanel, BuildRankingPanel);
    resource.AddPanel(ClassEnum::UIType::UiPlayerDataPanel, BuildProfilePanel);
    for (const std::string_view flag : kFlags) {
        // Taken from the list's present size, so numbers run on without gaps. In an empty list the
        // first flag gets number 1 and key "_0000_1", the twentieth 20 and "_0019_20".
        const int index = static_cast<int>(resource.RankSprites.size());
        resource.RankSprites.push_back(
            {index + 1, fmt::format("_{:04}_{}", index, index + 1), LoadSprite(fmt::format("flags/{}", flag))});
    }
}
