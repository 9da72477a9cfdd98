/*
 * Builds the two panels that pay out gold earned over time, one with an income that can be raised
 * and one for offline earnings. Both show a hoard, the amount, and a choice between collecting
 * once or doubling it with a video button. AddGoldAmount gives the amounts one look, and the
 * panels fill in the empty texts.
 */
#include "content/effects/panel_effects.h"
#include "content/kit/kit.h"
#include "content/rewards/daily.h"
#include "rewards/earnings/offline_earnings_panel.h"
#include "rewards/earnings/online_award_panel.h"

namespace {

constexpr Vec2 kChoice{370, 130};
// Buttons 370 wide at -200 and 200 span -385 to -15 and 15 to 385, which leaves a gap of 30
// between them.
constexpr float kChoiceX = 200;

Text& AddGoldAmount(Node& parent, std::string name, Vec2 position, Vec2 size) {
    // The letters take their size from the height of the box: 80 gives 64, and 104 gives 83.2.
    const kit::TextStyle style = kit::kTitle.Sized(size.y * 0.8f).Tinted(kit::kGold);
    return kit::Amount(parent, std::move(name), position, size, kit::IconOf(Currency::Gold), "", style).label;
}

// Shows a rate, an arrow and the next rate on one plate, beside the button that raises the income.
void AddIncome(Node& body, UIOffLinePanel& panel) {
    Node& plate = kit::Plate(body, "Income", {0, -30}, {770, 150}, kit::Surface::Inset);
    panel.text_Money1 = kit::Label(plate, "Rate", {-268, 0}, {190, 56}, "", kit::kBody.Sized(40));
    kit::Icon(plate, "Arrow", {-146, 0}, 44, "kit/arrow_right");
    panel.text_Money2 = kit::Label(plate, "NextRate", {-24, 0}, {190, 56}, "", kit::kBody.Sized(40));
    panel.btn_LevelUp = kit::VideoButton(plate, "RaiseIncome", {226, 0}, STR::LevelUp, {280, 104});
}

}  // namespace

void BuildOnlineAwardPanel(Node& root) {
    // Despite its name, UIOffLinePanel belongs to this panel; the offline earnings use
    // OfflineEarningsPanel.
    auto& panel = root.Add<UIOffLinePanel>();
    const auto dialog = kit::Dialog(root, STR::INVESTEMENT, {880, 1040});
    Node& body = dialog.body;
    panel.btn_Close = dialog.close;

    constexpr Vec2 kHoard{0, 260};
    panel.Image_Box = kit::Showcase(body, "Hoard", kHoard, 280, "");
    // The hoard joins the dialog after the title, so the title's parent is brought to the front
    // again to stay above it.
    dialog.title.GetNode().Parent()->MoveToFront();
    // The showcase starts without a picture, and these five are the ones the panel can put there.
    // Their order is the index.
    panel.sprite_Box = {LoadSprite("icons/gold_pile"), LoadSprite("icons/gold_sack"), LoadSprite("boxes/open_1"),
                        LoadSprite("boxes/open_2"), LoadSprite("boxes/open_3")};
    Node& level = kit::Plate(body, "Level", {0, 96}, {210, 64}, kit::Surface::Pill);
    panel.text_Level = kit::Label(level, "Text", {0, 0}, {180, 56}, "", kit::kHeading);
    AddIncome(body, panel);

    // An amount and its button share the same x, so that each sum stands above the button that
    // pays it.
    panel.text_Money = AddGoldAmount(body, "Award", {-kChoiceX, -220}, {kChoice.x, 80});
    panel.btn_Get = kit::TextButton(body, "CollectOnce", {-kChoiceX, -360}, STR::Collect, kit::Role::Main, kChoice);
    panel.text_DoubleMoney = AddGoldAmount(body, "DoubleAward", {kChoiceX, -220}, {kChoice.x, 80});
    panel.btn_Double = kit::VideoButton(body, "CollectDouble", {kChoiceX, -360}, STR::Double, kChoice);
    panel.celebration = effects::StarBurst(body, "Stars", kHoard, 640);
}

void BuildOfflineEarningsPanel(Node& root) {
    auto& panel = root.Add<OfflineEarningsPanel>();
    const auto dialog = kit::Dialog(root, STR::Offline_Earnings, {880, 920});
    Node& body = dialog.body;
    panel._close_button = dialog.close;

    constexpr Vec2 kHoard{0, 210};
    // The picture is fixed here, unlike the one in the online panel, so the panel keeps no
    // reference to it.
    kit::Showcase(body, "Hoard", kHoard, 300, "icons/gold_sack");
    dialog.title.GetNode().Parent()->MoveToFront();
    effects::Sparkles(body, "Sparkles", kHoard, {420, 300});
    panel._goldCount_text = AddGoldAmount(body, "Earnings", {0, -20}, {600, 104});
    kit::Paragraph(body, "Note", {0, -146}, {740, 96}, STR::Offline_EarningsText, kit::kQuiet);

    panel._get_button = kit::TextButton(body, "CollectOnce", {-kChoiceX, -310}, STR::Collect, kit::Role::Main, kChoice);
    panel._double_button = kit::VideoButton(body, "CollectDouble", {kChoiceX, -310}, STR::Double, kChoice);
}
