/*
 * Builds the task dialog: a plate for the big prize above a scrolling list of tasks. `BuildRow`
 * makes a whole row with a `UiTaskItem` that holds references to its widgets, and one such row is
 * created here and kept by the panel. Descriptions, amounts and button texts start empty, to be
 * written through those references.
 */
#include "content/effects/panel_effects.h"
#include "content/kit/kit.h"
#include "content/rewards/daily.h"
#include "rewards/daily/task_panel.h"

namespace {

constexpr Vec2 kRow{870, 140};
constexpr Vec2 kActionSize{200, 100};
constexpr float kActionX = 316;

/// Marks the place of a claim button, which covers it once there is something to claim.
Node& AddSocket(Node& parent, Vec2 position) {
    // 24 narrower and 20 lower than the button, so 176 by 80. The button covers it fully even
    // though the two are placed 2 apart in height.
    Node& socket = kit::Plate(parent, "Socket", position, kActionSize - Vec2(24, 20), kit::Surface::Inset);
    kit::Picture(socket, "Pending", {0, 0}, Vec2(52), "icons/clock", kit::kQuietText.WithAlpha(0.45f));
    return socket;
}

void BuildRow(Node& row) {
    auto& item = row.Add<UiTaskItem>();
    // Matches the cell size given to the list, so rows neither overlap nor leave more than the
    // gap.
    row.SetSize(kRow);
    kit::Plate(row, "Plate", {0, 0}, kRow, kit::Surface::Light);

    const auto reward = kit::RewardTile(row, "Reward", {-360, 2}, 118, "", "");
    item.img_rewardIcon = reward.icon;
    item.text_rewardNum = reward.label;
    item.text_taskDes = kit::Label(row, "Description", {-42, 30}, {476, 50}, "", kit::kBody.Left());

    const auto bar = kit::Bar(row, "Progress", {-42, -26}, {476, 40});
    item.img_taskProgress = bar.fill;
    item.text_taskProgress = bar.label;

    // Three layers share this place, each covering the one before: the socket with its clock, the
    // claimed mark, then the claim button. With the button and the mark both off, the clock shows.
    Node& socket = AddSocket(row, {kActionX, 2});
    // Takes the size of the socket, so the clock does not show around it.
    item.claimedMark = kit::Plate(row, "Claimed", {kActionX, 2}, socket.Size(), kit::Surface::Dark);
    kit::Icon(*item.claimedMark, "Check", {0, 0}, 76, "kit/check");
    const auto claim = kit::TextButton(row, "Claim", {kActionX, 0}, "", kit::Role::Confirm, kActionSize);
    kit::Pulse(claim.node, 0.03f);
    item.btn_get = claim;
    item.text_get = claim.label;
}

void AddBigPrize(Node& body, UITaskPanel& panel) {
    Node& plate = kit::Plate(body, "BigPrize", {0, 604}, {900, 250}, kit::Surface::Gold);
    kit::Showcase(plate, "Box", {-325, 0}, 190, "boxes/closed_" + std::to_string(UITaskPanel::kBigPrizeBox));
    panel.text_bigprizeNotice = kit::Paragraph(plate, "Notice", {115, 58}, {620, 96}, "", kit::kBody.Sized(33).Left());

    // Fits between its neighbours: it spans -195 to 195, while the box ends at -230 and the claim
    // button begins at 216.
    const auto bar = kit::Bar(plate, "Progress", {0, -50}, {390, 52}, kit::kAmber);
    panel.img_bigprizeProgress = bar.fill;
    panel.text_bigprizeProgress = bar.label;

    AddSocket(plate, {kActionX, -50});
    const auto claim = kit::TextButton(plate, "Claim", {kActionX, -52}, "", kit::Role::Main, kActionSize);
    panel.btn_bigprizeGet = claim;
    // The same button as `btn_bigprizeGet`, held a second time as a face so its look can be
    // changed apart from its press.
    panel.bigPrizeFace = claim;
    panel.text_bigprizeGet = claim.label;
}

}  // namespace

void BuildTaskPanel(Node& root) {
    auto& panel = root.Add<UITaskPanel>();
    const auto dialog = kit::Dialog(root, "", {990, 1610}, {0, -40});
    panel.text_title = dialog.title;
    panel.btn_close = dialog.close;
    AddBigPrize(dialog.body, panel);

    // A row and its gap take 150, so the 1230 high view shows eight rows and the edge of a ninth.
    const auto list = kit::ScrollList(dialog.body, "Tasks", {0, -146}, {900, 1230}, {.cell = kRow, .gap = {0, 10}});
    // The pair gives the node's name and the function that fills it.
    panel.go_singleTaskItem = list.content.Instantiate({"Task", BuildRow});
    // Both currency icons are loaded once here, ready for any row's reward.
    panel.sp_gold = LoadSprite(kit::IconOf(Currency::Gold));
    panel.sp_diamond = LoadSprite(kit::IconOf(Currency::Diamond));
    panel.celebration = effects::Confetti(dialog.body, "Confetti", {0, 500});
}
