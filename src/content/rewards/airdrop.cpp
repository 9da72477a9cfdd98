/*
 * Builds the drifting airdrop crate and the dialog that shows what an airdrop holds. Each function
 * adds its game component first, then creates the nodes and stores the ones that the component
 * works with, so behaviour stays in the component and layout here.
 */
#include "content/rewards/airdrop.h"

#include "content/effects/panel_effects.h"
#include "content/kit/kit.h"
#include "rewards/airdrop/airdrop_panel.h"
#include "rewards/airdrop/parachute.h"

void BuildAirdropCrate(Node& layer) {
    Node& node = layer.AddChild("Parachute");
    // The component sits on the crate's parent, so it is not switched off with the crate, which
    // starts hidden. The sparkles are the crate's children and do hide with it.
    UiParachute& parachute = node.Add<UiParachute>();
    Node& crate = kit::Icon(node, "AirdropCrate", {0, 0}, 210, "icons/airdrop").GetNode();
    effects::Sparkles(crate, "Sparkles", {0, -56}, {140, 110});
    kit::MakeButton(crate);
    crate.SetActive(false);
    parachute._con = crate;
    parachute._get_button = crate;
}

void BuildAirdropPanel(Node& root) {
    UiParadropPanel& panel = root.Add<UiParadropPanel>();
    auto dialog = kit::Dialog(root, STR::Airdrop, {860, 1000});
    kit::Showcase(dialog.body, "Crate", {0, 220}, 300, "icons/airdrop");

    // Six cells of 112 with five of the default gaps of 12 come to 732, which fits the dialog's
    // 860. A seventh would make 856 and all but touch its sides.
    Node& contents = kit::Grid(dialog.body, "Contents", {0, -50}, {.cell = Vec2(112), .columns = kit::kOneRow});
    for (const std::string item : {"Hp1", "Power1", "Crit1", "Clip1", "Gold1", "Dodge1"}) {
        // The position {0, 0} is a filler, since the grid places the cards. The card is built at
        // the cell's size so that the icon inside fits.
        kit::Icon(kit::Card(contents, item, {0, 0}, Vec2(112), 1), "Icon", {0, 2}, 88, "items/" + item);
    }
    kit::Paragraph(dialog.body, "Text", {0, -195}, {500, 110}, STR::Open_Paradrop, kit::kBody.Sized(40));
    panel._close = dialog.close;
    panel._GetBitton = kit::VideoButton(dialog.body, "OpenAirdrop", {0, -360}, STR::OPEN, kit::kLargeButton);
    kit::Pulse(panel._GetBitton->GetNode());
}
