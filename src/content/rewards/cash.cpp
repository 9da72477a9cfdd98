/*
 * Builds two panels about play money: one offers a cash reward after a level, the other lists
 * cards to exchange cash for. The builders create the nodes and hand the parts that change to
 * UiGetCashPanel and UiCashoutPanel, with reward texts left empty. The claim panel holds two
 * alternative sides in one dialog and a tutorial guide over it. FillCashResources registers both
 * builders under their panel types.
 */
#include "content/rewards/cash.h"

#include "content/hub/tutorial.h"
#include "content/kit/kit.h"
#include "core/resources/resource.h"
#include "hub/tutorial/guidance_masks.h"
#include "rewards/cash/cashout_panel.h"
#include "rewards/cash/claim_panel.h"

namespace {

constexpr Vec2 kPile{0, 290};
// Shared by the balance plate, the guide's bubble and its hand, so moving it moves the three
// together.
constexpr Vec2 kWallet{0, -385};
constexpr Vec2 kMainButton{0, -150};

constexpr Vec2 kCardSize{270, 440};
// The quote mark only groups digits: 100'00 is the int 10000. An entry here becomes a card, its
// picture and its amount in BuildCashoutPanel.
constexpr struct {
    const char* name;
    const char* icon;
    int amount;
    int grade;
} kCards[] = {
    {"Wallet", "cash/wallet", 100'00, 2},
    {"Briefcase", "cash/briefcase", 200'00, 3},
    {"Safe", "cash/safe", 500'00, 4},
};

void AddPlayMoneyNotice(Node& body, float y) {
    // Leaves 50 units free on each side of the body.
    kit::Label(body, "Notice", {0, y}, {body.Size().x - 100, 48}, STR::Cashout, kit::kCaption.Sized(34));
}

void AddPile(Node& body, UiGetCashPanel& panel) {
    panel.rect_lightA = kit::Stretched(body, "LightA", kPile, Vec2(500), "kit/rays", kit::kGain).GetNode();
    panel.rect_lightB = kit::Stretched(body, "LightB", kPile, Vec2(400), "kit/rays", kit::kGold).GetNode();
    panel.rect_lightC = kit::Glow(body, "LightC", kPile, 280, kWhite).GetNode();
    kit::Icon(body, "Pile", kPile, 320, "icons/cash_pile").GetNode().Add<kit::Floating>();
}

void BuildOffer(Node& offer, UiGetCashPanel& panel) {
    panel.text_reawrdCashNum =
        kit::Label(offer, "Reward", {0, 30}, {740, 130}, "", kit::kHeadline.Sized(120).Tinted(kit::kGain));
    const auto claim = kit::VideoButton(offer, "ClaimCash", kMainButton, STR::Receive, kit::kLargeButton);
    kit::Pulse(claim.node);
    panel.btn_saveMoney = claim;
    panel.go_adicon = claim.icon.GetNode();
    panel.rect_saveMoneyText = claim.label.GetNode();
    panel.text_remainingNum = kit::Label(offer, "Remaining", kMainButton - Vec2(0, 112), {500, 44}, "", kit::kQuiet);
}

void BuildClaimSide(Node& side, UiGetCashPanel& panel) {
    // Has to be set before BuildOffer is called, as the next line dereferences it.
    panel.go_excludeGuide = side.AddChild("Offer");
    BuildOffer(*panel.go_excludeGuide, panel);

    Node& wallet = kit::Plate(side, "CashBalance", kWallet, {780, 130}, kit::Surface::Light);
    wallet.Add<kit::Springy>();
    // Counts on kit::Plate having put an Image on the node it returns.
    panel.img_target = wallet.Get<Image>();
    kit::Icon(wallet, "Icon", {-315, 2}, 104, "cash/wallet");
    panel.text_currentCashNum = kit::Label(wallet, "Text", {20, 2}, {540, 90}, "", kit::kTitle.Sized(60));
    kit::Icon(wallet, "Arrow", {335, 0}, 60, "kit/arrow_right");
}

void BuildStartSide(Node& side, UiGetCashPanel& panel) {
    kit::Paragraph(side, "Hint", {0, -70}, {700, 200},
                   {"Every level you finish earns a cash reward!", "每完成一关，\n都能获得现金奖励！"},
                   kit::kTitle.Sized(52));
    const auto start = kit::TextButton(side, "PlayForCash", {0, -320}, STR::START, kit::Role::Main, kit::kLargeButton);
    kit::Pulse(start.node);
    panel.btn_startGame = start;
}

void BuildGuide(Node& root, UiGetCashPanel& panel) {
    // The guide hangs on the root, after the dialog, while kWallet is a place on the dialog's
    // body. The bubble at (0, -165) and the hand at (300, -395) fit the wallet as long as the body
    // and the root share a centre and a scale.
    panel.img_guidemask = GuidanceMask(root, "Guide");
    Node& guide = panel.img_guidemask->GetNode();
    guide.Add<GuidanceEventPenetrate>();
    SergeantBubble(guide, "Bubble", kWallet + Vec2(0, 220),
                   {"Your play money is kept here.\nTake a look!", "你的虚拟现金都存在这里，\n点开看看吧！"});
    panel.rect_guideHand = PointingHand(guide, "Hand", kWallet + Vec2(300, -10));
}

void BuildClaimPanel(Node& root) {
    auto& panel = root.Add<UiGetCashPanel>();
    const auto dialog = kit::Dialog(root, {"CASH REWARD", "现金奖励"}, {900, 1160});
    panel.btn_close = dialog.close;
    AddPile(dialog.body, panel);
    AddPlayMoneyNotice(dialog.body, -505);

    // Claim and Earn use the same part of the dialog and neither is hidden here. The panel gets
    // both nodes, so that one can be switched off; shown together, the claim button would lie on
    // the hint.
    panel.go_getCashAll = dialog.body.AddChild("Claim");
    BuildClaimSide(*panel.go_getCashAll, panel);
    panel.go_startGameAll = dialog.body.AddChild("Earn");
    BuildStartSide(*panel.go_startGameAll, panel);
    BuildGuide(root, panel);
}

CashoutCard& AddCard(Node& row, std::string name, int grade) {
    Node& node = kit::Card(row, std::move(name), {0, 0}, kCardSize, grade);
    auto& card = node.Add<CashoutCard>();
    // The picture and the price stay empty on the card; their values go into the panel's lists
    // instead.
    card.img_cardIcon = kit::Icon(node, "Icon", {0, 90}, 200, "");
    card.text_price = kit::Amount(node, "Price", {0, -50}, {230, 56}, "icons/cash", "", kit::kHeading).label;
    card.btn_cashout = kit::TextButton(node, "Exchange", {0, -146}, STR::Exchange, kit::Role::Plain, kit::kSmallButton);
    return card;
}

void BuildCashoutPanel(Node& root) {
    auto& panel = root.Add<UiCashoutPanel>();
    const auto dialog = kit::Dialog(root, {"PLAY MONEY", "虚拟现金"}, {980, 980});
    panel.btn_close = dialog.close;

    Node& well = kit::Plate(dialog.body, "Balance", {0, 270}, {850, 220}, kit::Surface::Inset);
    kit::Label(well, "Caption", {0, 68}, {500, 44}, {"Your balance", "我的余额"}, kit::kQuiet.Sized(36));
    panel.text_cashNum =
        kit::Amount(well, "Cash", {0, -26}, {700, 120}, "icons/cash", "", kit::kHeadline.Tinted(kit::kGain)).label;

    Node& row = kit::Grid(dialog.body, "Cards", {0, -100}, {kCardSize, Vec2(20), kit::kOneRow});
    // The three lists grow in step, so one index gives a card, its picture and its amount: index 1
    // is the briefcase with 20000. A push left out for one card would shift the rest.
    for (const auto& card : kCards) {
        panel.all_cards.push_back(AddCard(row, card.name, card.grade));
        panel.sp_allCards.push_back(LoadSprite(card.icon));
        panel.int_allCardsNum.push_back(card.amount);
    }
    AddPlayMoneyNotice(dialog.body, -390);
}

}  // namespace

void FillCashResources(Resource& resource) {
    // Passes the functions themselves, so no panel is built at this point.
    resource.AddPanel(ClassEnum::UIType::UiGetCashPanel, BuildClaimPanel);
    resource.AddPanel(ClassEnum::UIType::UiCashoutPanel, BuildCashoutPanel);
}
