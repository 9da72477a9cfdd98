/*
 * Builds the hub's pop-ups: flying rewards, the gold offer, a new item, the thanks dialog, the
 * stamina purchase, a gun unlock and the developer console. Each public function receives an empty
 * root, adds the panel component to it and hands the component the buttons, texts and pictures it
 * works with. Most start from the kit's dialog frame, while the reward and new item panels dim the
 * screen and lay themselves out. Fixed texts are looked up during building, and changing ones
 * start empty.
 */
#include "content/hub/popups.h"

#include "content/effects/panel_effects.h"
#include "content/hub/hub_layout.h"
#include "content/kit/kit.h"
#include "core/text/my_game.h"
#include "core/text/placeholders.h"
#include "hub/main_screen/main_panel.h"
#include "hub/popups/developer_console.h"
#include "hub/popups/gold_offer_panel.h"
#include "hub/popups/gun_unlock_panel.h"
#include "hub/popups/money_panel.h"
#include "hub/popups/new_item_panel.h"
#include "hub/popups/stamina_panel.h"
#include "hub/popups/thanks_panel.h"
#include "platform/storage/settings.h"

namespace {

// Where a counter's icon sits relative to the counter's centre. It must match the kit's counter
// layout, or the target will miss the icon.
constexpr Vec2 kCounterIcon{-94, 0};

UIMoneyPanel::Flock FlockOf(Currency currency, Vec2 counter) {
    // The currency is captured by value because the template's function can run long after this
    // one has returned.
    const Template icon{"Coin", [currency](Node& node) {
                            node.SetSize(Vec2(110));
                            node.Add<Image>(LoadSprite(kit::IconOf(currency)));
                        }};
    // Adds the icon's offset to the counter's centre, so a counter at x = 100 gives a target at x
    // = 6.
    return {.icon = icon, .counter = {counter + kCounterIcon, 0}};
}

// Frames are built hidden and no reference is returned, so they are reached through the pool. The
// rays are blended additively and lie behind the item's icon.
void AddEquipFrame(Node& pool, std::string name) {
    Node& frame = pool.AddChild(std::move(name));
    frame.Add<CanvasGroup>();
    kit::Stretched(frame, "LightBg", {0, 0}, Vec2(280), "kit/rays", kit::kGold).additive = true;
    kit::Icon(frame, "Equip", {0, 0}, 150, "");
    frame.SetActive(false);
}

void BuildQuestion(Node& page, UIThanksPanel& panel) {
    kit::Showcase(page, "Gift", {0, 120}, 230, "icons/gift");
    kit::Paragraph(page, "Question", {0, -80}, {740, 120}, STR::DoULike, kit::kHeading);
    panel.btn_Later = kit::TextButton(page, "Later", {-190, -240}, STR::LATER, kit::Role::Plain);
    panel.btn_Yes = kit::TextButton(page, "Yes", {190, -240}, STR::YES1);
}

void BuildThanks(Node& page, UIThanksPanel& panel) {
    kit::Label(page, "Thanks", {0, 230}, {740, 60}, STR::THANKS_1, kit::kHeading);
    kit::Label(page, "Gift", {0, 160}, {740, 50}, STR::ThankGift, kit::kQuiet);
    // The amount comes from the panel's constant, so changing the gift there changes the text as
    // well.
    kit::Amount(page, "Gold", {0, 80}, {400, 80}, kit::IconOf(Currency::Gold), std::to_string(UIThanksPanel::kGift),
                kit::kTitle.Tinted(kit::kGold));
    kit::Stars(page, "Stars", {0, -35}, 96, 5);
    kit::Label(page, "Request", {0, -125}, {740, 50}, STR::GiveStar, kit::kQuiet);
    panel.btn_Mark = kit::TextButton(page, "Rate", {0, -240}, STR::GIVEMAEK);
    // The second page starts hidden, so the dialog opens with the question.
    page.SetActive(false);
}

}  // namespace

void BuildMoneyPanel(Node& root) {
    auto& panel = root.Add<UIMoneyPanel>();
    // The dimmer is created first so that the amount and the frames are drawn above it.
    panel.Bg = kit::Dimmer(root);
    panel.text_money = kit::Label(root, "Amount", {0, 230}, {900, 130}, "", kit::kHeadline);
    // Repeats the label's place above, so the two must be changed together. The other position
    // lies 170 units higher.
    panel.amountPos = {0, 230, 0};
    panel.OriginalPos = {0, 400, 0};
    panel.Gold = FlockOf(Currency::Gold, hub_layout::kGoldCounter);
    panel.Diamond = FlockOf(Currency::Diamond, hub_layout::kDiamondCounter);
    panel.Cash = FlockOf(Currency::Cash, hub_layout::kCashCounter);

    panel.EquipPool = root.AddChild("EquipPool");
    for (const char* name : {"1", "2", "3"}) AddEquipFrame(*panel.EquipPool, name);
    panel.EquipPos = {0, -120, 0};
    // Tab 2 is the equipment tab in the hub's tab bar, so this index must follow if the tabs are
    // reordered.
    panel.EquipEndPos = {hub_layout::TabCentre(2), 0};
}

void BuildGoldOfferPanel(Node& root) {
    auto dialog = kit::Dialog(root, STR::Ad_Gold, {820, 860});
    auto& panel = root.Add<UIGetGoldPanel>();
    // The darkened area around the dialog becomes a second button for closing.
    panel._bg_CloseBut = dialog.dimmer.GetNode().Add<Button>();
    // The body has to catch taps itself. Otherwise a tap on an empty part of the dialog would
    // reach the dimmer behind it and close the offer.
    dialog.body.At<Image>("").raycastTarget = true;
    panel._close = dialog.close;
    kit::Showcase(dialog.body, "Gold", {0, 170}, 280, "icons/gold_pile");
    panel._goldcount_text = kit::Amount(dialog.body, "Amount", {0, -30}, {500, 84}, kit::IconOf(Currency::Gold), "",
                                        kit::kTitle.Sized(68).Tinted(kit::kGold))
                                .label;

    // Groups the text and the video button, so both can be switched with one node while the amount
    // above stays.
    Node& offer = dialog.body.AddChild("Offer");
    panel._buttonInfo_con = offer;
    // The translated text marks its line breaks with '*', which are turned into real ones before
    // the paragraph is laid out.
    kit::Paragraph(offer, "Text", {0, -150}, {700, 110},
                   text::BreakLines(MyGame::GetStrLanguage(STR::GOLD_Video), '*'));
    panel._getbutton = kit::VideoButton(offer, "Video", {0, -305}, STR::Free, {400, 130});
}

void BuildNewItemPanel(Node& root) {
    auto& panel = root.Add<UiNewEquip>();
    // The order sets the layers: dimmer, rays and confetti lie behind the picture, and the
    // sparkles, added after it, lie in front.
    kit::Dimmer(root, 0.92f);
    kit::Rays(root, "Rays", {0, 130}, 1000);
    panel._par = effects::Confetti(root, "Confetti", {0, 130});
    panel._des = kit::Ribbon(root, "Caption", {0, 600}, 700, "");
    panel._icon = kit::Picture(root, "Icon", {0, 130}, {470, 260}, "");
    panel._icon->GetNode().Add<kit::Floating>();
    effects::Sparkles(root, "Sparkles", {0, 130}, {760, 460});
    panel._name = kit::Label(root, "Name", {0, -270}, {900, 130}, "", kit::kHeadline);
    const auto use =
        kit::TextButton(root, "UseNow", {0, -480}, STR::EquipImmediately, kit::Role::Main, kit::kLargeButton);
    kit::Pulse(use.node);
    panel._getbutton = use;
    panel._close = kit::LinkButton(root, "Later", {0, -640}, STR::LATER);
}

void BuildThanksPanel(Node& root) {
    auto dialog = kit::Dialog(root, STR::THANKS, {860, 720});
    auto& panel = root.Add<UIThanksPanel>();
    panel.btn_Close = dialog.close;
    // Both pages must exist before the two calls below, which dereference these fields. They share
    // the dialog's body, so only one should be visible at a time.
    panel.Panel1 = dialog.body.AddChild("Panel1");
    panel.Panel2 = dialog.body.AddChild("Panel2");
    BuildQuestion(*panel.Panel1, panel);
    BuildThanks(*panel.Panel2, panel);
}

void BuildStaminaPanel(Node& root) {
    auto dialog = kit::Dialog(root, STR::GetTili, {820, 660});
    auto& panel = root.Add<UIAddTiLiPanel>();
    panel.btn_Close = dialog.close;
    kit::Showcase(dialog.body, "Stamina", {0, 100}, 210, kit::IconOf(Currency::Stamina));
    // The text is joined here and always says +1; it does not follow the amount the panel grants.
    kit::Label(dialog.body, "Amount", {0, -70}, {700, 70}, MyGame::GetStrLanguage(STR::HEALTH) + " +1", kit::kHeading);
    // The price shown is the panel's own constant, unlike the gun's price below, which starts at 0
    // and is written through the stored label.
    panel.btn_Diamond =
        kit::PriceButton(dialog.body, "Buy", {-185, -210}, Currency::Diamond, UIAddTiLiPanel::kDiamondPrice);
    panel.btn_RewardAd = kit::VideoButton(dialog.body, "Video", {185, -210}, STR::Free);
}

void BuildGunUnlockPanel(Node& root) {
    auto dialog = kit::Dialog(root, STR::newWeapon, {860, 800});
    auto& panel = root.Add<UIUnlockPanel>();
    panel.btn_Close = dialog.close;
    kit::Rays(dialog.body, "Rays", {0, 140}, 460);
    panel.image_Weapon = kit::Picture(dialog.body, "Gun", {0, 140}, {560, 280}, "");
    panel.LightPar = effects::StarBurst(dialog.body, "Sparkles", {0, 140});
    panel.text_Name = kit::Label(dialog.body, "Name", {0, -50}, {700, 70}, "", kit::kTitle.Tinted(kit::kGold));
    panel.text_Damage = kit::Amount(dialog.body, "Damage", {-150, -140}, {260, 64}, "icons/damage", "").label;
    panel.text_Size = kit::Amount(dialog.body, "Magazine", {150, -140}, {260, 64}, "icons/magazine", "").label;
    const auto buy = kit::PriceButton(dialog.body, "Buy", {0, -275}, Currency::Gold, 0);
    panel.btn_Yes = buy;
    // The button and its price label are kept separately, so the price can change without touching
    // the button.
    panel.text_Money = buy.price;
}

void BuildDeveloperConsole(Node& node, UiMainPanel& hub) {
    // With the setting off nothing is created at all, so no hidden console remains in the tree.
    if (!settings::Get().developerConsole) return;

    Node& root = node.AddChild("Console", {0, -120, 0});
    // The root stays inactive until the fields are filled, so whatever the component does on
    // activation finds the hub, the text box and the buttons in place. Activating it must remain
    // the last step.
    root.SetActive(false);
    auto& console = root.Add<UIGoldfinger>();
    console.hub = hub;
    // The box starts at its hidden place. The run button is its child and moves along with it,
    // while the slide button belongs to the root and stays where it is.
    console.InputField = kit::TextBox(root, "Command", {UIGoldfinger::kHiddenX, 0}, 520, "Gold_500");
    console._GetButton =
        kit::RoundButton(console.InputField->GetNode(), "Run", {310, 0}, "kit/check", kit::Role::Confirm);
    console._Movenutton = kit::RoundButton(root, "Slide", {-350, 0}, "icons/edit");
    root.SetActive(true);
}
