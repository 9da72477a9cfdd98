/*
 * Builds the revive dialog and hands the ring, the countdown text and the two buttons to a
 * `UiResurgencePanel`. Nothing here counts down or answers a press: the countdown starts as an
 * empty label.
 */
#include "content/kit/kit.h"
#include "content/rewards/settlement.h"
#include "rewards/settlement/revive_panel.h"

void BuildRevivePanel(Node& root) {
    auto& panel = root.Add<UiResurgencePanel>();
    const auto dialog = kit::Dialog(root, STR::Resurgence, {800, 860}, {0, 60});
    // With the dialog's own close button hidden, the revive and give up buttons are the ways out
    // offered here.
    dialog.close.GetNode().SetActive(false);
    panel._des = dialog.title;

    const Vec2 dial{0, 95};
    kit::Glow(dialog.body, "Glow", dial, 680, kit::kRed.WithAlpha(0.7f));
    kit::Picture(dialog.body, "Face", dial, Vec2(390), "kit/disc", kit::kBackdrop);
    panel._Slider = kit::Ring(dialog.body, "Ring", dial, 440);
    Node& heart = kit::Icon(dialog.body, "Heart", dial - Vec2(0, 10), 290, "result/heart").GetNode();
    kit::Pulse(heart);
    panel._Countdown_Text =
        kit::Label(dialog.body, "Countdown", dial + Vec2(0, 6), {200, 150}, "", kit::kTitle.Sized(120));

    const auto revive = kit::VideoButton(dialog.body, "Revive", {0, -275}, STR::Resurgence, kit::kLargeButton);
    panel._Resurgence_Buttn = revive;
    panel._Resurgence_ButtonText = revive.label;

    // Hangs on the root, not the body, to stand clear below the dialog: that ends at 60 - 430 =
    // -370, and this button begins at -480 + 52 = -428.
    const auto giveUp = kit::TextButton(root, "GiveUp", {0, -480}, STR::GiveUp, kit::Role::Plain, {330, 104});
    panel._GiveUp_Buttn = giveUp;
    panel._GiveUp_Text = giveUp.label;
}
