/*
 * Builds the part of the battle HUD that belongs to hero runs: the readouts, the choice of perks,
 * and the dialogs for reviving and leaving. The two functions at the foot are the entry points,
 * and the helpers above them each add one piece under the node they are given. What must change
 * later is stored in `hud`, which is how the rest of the battle reaches these widgets. Nothing
 * here reacts to input or fills in values, and all of it starts hidden.
 */
#include <fmt/format.h>

#include "battle/hud/hud.h"
#include "content/battle/hud/parts.h"
#include "content/kit/kit.h"

namespace {

void AddChainProgress(Node& group, UICon& hud) {
    // The caption spans -113 to -3 and the number -1 to 113, so the two share the upper row
    // without touching; the steps lie below them.
    Node& plate = kit::Plate(group, "Chain", {-385, 880}, {270, 108});
    kit::Label(plate, "Caption", {-58, 21}, {110, 40}, STR::HERO, kit::kCaption.Tinted(kit::kAmber).Left());
    hud.heroSliderText = kit::Label(plate, "Text", {56, 21}, {114, 48}, "", kit::kHeading.Sized(40).Right());
    // 78.0f makes the sum a float, so step 0 lands at -78 instead of wrapping round as an unsigned
    // number. Steps 0, 1 and 2 stand at -78, 0 and 78, each 76 wide with a gap of 2, which centres
    // a row of three.
    for (std::size_t i = 0; i < hud.HeroSlider.size(); ++i)
        hud.HeroSlider[i] = kit::Bar(plate, "Step", {78.0f * i - 78, -21}, {76, 28}, kit::kAmber).fill;
}

void AddPerksTaken(Node& group, UICon& hud) {
    Node& row = group.AddChild("PerksTaken", {-482, -792, 0});
    row.SetLocalScale(Image::kLayoutScale);
    for (std::size_t i = 0; i < hud.skillIconCon.size(); ++i)
        hud.skillIconCon[i] = kit::Icon(row, "Perk", {54.0f * i, 0}, 0, "");
}

PerkCard Card(Node& choice, std::size_t index) {
    // Cards run downwards: indices 0, 1 and 2 give 250, -30 and -310. A card is 250 high, so 30
    // stays free between neighbours.
    const Vec2 position{0, 250 - 280.0f * index};
    Node& plate = kit::Plate(choice, fmt::format("Perk{}", index + 1), position, {900, 250});
    kit::Highlight(plate, "Edge", kit::kAmber.WithAlpha(0.8f));
    Node& well = plate.AddChild("Well", {-315, 0, 0});
    well.SetLocalScale(1.55f);
    // The braces fill `PerkCard` by position and run from left to right, so this order decides
    // both which field gets which widget and the order of the plate's children.
    return {kit::MakeButton(plate), kit::Icon(well, "Icon", {0, 0}, 0, ""),
            kit::Label(plate, "Text", {310, -96}, {200, 28}, "", kit::kQuiet.Sized(20).Right()),
            kit::Label(plate, "Title", {110, 56}, {600, 76}, "", kit::kTitle.Sized(56).Tinted(kit::kAmber).Left()),
            kit::Paragraph(plate, "Description", {110, -32}, {600, 100}, "", kit::kBody.Sized(40).Left())};
}

void AddPerkChoice(Node& root, UICon& hud) {
    hud.skillButonConObj = kit::Dimmer(root, 0, "PerkChoice");
    Node& choice = hud.skillButonConObj->GetNode();
    kit::Ribbon(choice, "Title", {0, 490}, 720, {"CHOOSE A PERK", "选择一项增益"});
    for (std::size_t i = 0; i < hud.buttoncon.size(); ++i) hud.buttoncon[i] = Card(choice, i);
    // The ribbon and the cards are children of the dimmer's node, so this one switch covers the
    // whole choice.
    choice.SetActive(false);
}

/// A dialog with a picture and a question, but no buttons yet.
kit::DialogParts Question(Node& node, kit::Words title, std::string_view picture, kit::Words question) {
    const kit::DialogParts dialog = kit::Dialog(node, std::move(title), {860, 800});
    // Without the close button, the only ways out are the buttons that the caller adds to `body`.
    dialog.close.GetNode().SetActive(false);
    kit::Showcase(dialog.body, "Picture", {0, 160}, 200, picture);
    kit::Paragraph(dialog.body, "Question", {0, -70}, {740, 150}, std::move(question), kit::kBody.Sized(40));
    node.SetActive(false);
    return dialog;
}

HeroDialog ReviveDialog(Node& root) {
    Node& node = root.AddChild("ResurrectionPanel");
    const kit::DialogParts dialog = Question(
        node, STR::Resurgence, "perks/Hp",
        {"Watch a video to fight on with full health and all your perks.", "观看视频即可满血复活，\n并保留全部增益。"});
    // In both dialogs the third place holds the button that ends the run and the fourth the one
    // that carries on. Keep to that order, since the fields are filled by position.
    return {node, dialog.dimmer,
            kit::TextButton(dialog.body, "ButtonExit", {-190, -270}, STR::GiveUp, kit::Role::Plain),
            kit::VideoButton(dialog.body, "Resurrection", {190, -270}, STR::Resurgence)};
}

HeroDialog ExitDialog(Node& root) {
    Node& node = root.AddChild("HeroExitPanel");
    // `dialog` is const, but its dimmer is a reference, so the sprite and the node's name can
    // still be changed below.
    const kit::DialogParts dialog = Question(node, {"LEAVE THE RUN?", "退出挑战？"}, "icons/warning",
                                             {"You will lose your perks and start again from the first level.",
                                              "退出后将失去全部增益，\n并从第一关重新开始。"});
    // This one is faded in all the way, so its sprite is see-through.
    dialog.dimmer.sprite = LoadSprite("hud/shade");
    dialog.dimmer.GetNode().name = "Bg";
    return {node, dialog.dimmer,
            kit::TextButton(dialog.body, "ButtonExit", {-190, -270}, {"Leave", "退出"}, kit::Role::Danger),
            kit::TextButton(dialog.body, "ButtonCancel", {190, -270}, STR::Cancel)};
}

}  // namespace

void AddHeroReadouts(Node& root, UICon& hud) {
    Node& group = root.AddChild("Hero");
    AddChainProgress(group, hud);
    hud.gorldCountText = kit::Counter(group, "HeroGold", {-375, 770}, 260, Currency::Gold).label;
    AddPerksTaken(group, hud);
    Node& spare = kit::Plate(group, "SpareMagazines", {440, -752}, {160, 64}, kit::Surface::Pill);
    hud.bulletcount = kit::AddAmountTo(spare, {0, 0}, {140, 56}, "stats/magazine", "", kit::kHeading.Sized(40)).label;
    // The group is kept so that the chain, the gold, the perks and the spare magazines can be
    // shown together.
    hud.skillConObj = group;
    group.SetActive(false);
}

void AddHeroDialogs(Node& root, UICon& hud) {
    AddPerkChoice(root, hud);
    hud.ResurrectionPanel = ReviveDialog(root);
    hud.HeroExitPanel = ExitDialog(root);
}
