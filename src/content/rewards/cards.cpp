/*
 * Builds the panel that shows an opened box and the reward cards that come out of it.
 * BuildCardPanel lays out the backdrop, the box, the title, the hint and the button, and stores in
 * CardPanel the parts that change later. Through BuildCard it makes a single card as the first
 * child of the card container. Texts and pictures that depend on the reward start empty.
 */
#include "content/effects/panel_effects.h"
#include "content/kit/kit.h"
#include "content/rewards/boxes.h"
#include "rewards/cards/card_panel.h"

namespace {

constexpr Vec2 kCardSize{238, 306};
constexpr Vec2 kCardGap{20, 26};
constexpr Vec2 kBoxPlace{0, 450};
constexpr float kFirstRowY = 20;

void BuildCard(Node& root) {
    root.SetSize(kCardSize);
    auto& card = root.Add<CardPanel::CardData>();
    card.bg = kit::Stretched(root, "Bg", {0, 0}, kCardSize, "kit/card_1");
    kit::Glow(root, "Glow", {0, 8}, 230, kWhite.WithAlpha(0.35f));
    card.icon = kit::Icon(root, "Icon", {0, 8}, 108, "");
    card.name = kit::Label(root, "Name", {0, 116}, {210, 44}, "", kit::kBody.Sized(34));
    Node& foot = kit::Plate(root, "Foot", {0, -106}, {190, 56}, kit::Surface::Pill);
    card.count = kit::Label(foot, "Count", {0, 0}, {150, 52}, "", kit::kHeading.Sized(42));
    card.fragment = kit::Icon(foot, "Fragment", {-56, 2}, 54, "icons/fragment").GetNode();
    card.levelMark = kit::Label(foot, "Level", {-54, -2}, {56, 40}, "Lv.", kit::kCaption).GetNode();
    // Two units larger than the face on each side, 242 by 310 over 238 by 306, so no edge shows
    // around the card back.
    card.mask = kit::Stretched(root, "Mask", {0, 0}, kCardSize + 4.0f, "kit/card_back").GetNode();

    // One effect for each kind of reward, named like it.
    effects::StarBurst(root, "Weapon", {0, 0}, 640, kit::kViolet);
    effects::StarBurst(root, "Equip", {0, 0}, 420, kit::kGain);
    effects::StarBurst(root, "Diamond", {0, 0}, 520, kit::kDiamond);
    effects::StarBurst(root, "Gold", {0, 0}, 420, kit::kGold);
}

}  // namespace

void BuildCardPanel(Node& root) {
    CardPanel& panel = root.Add<CardPanel>();
    Node& backdrop = root.AddChild("Backdrop");
    panel.backdrop = backdrop.Add<CanvasGroup>();
    kit::Dimmer(backdrop, 0.9f);
    panel.openedBox = kit::Showcase(backdrop, "OpenedBox", kBoxPlace, 400, "");
    panel.openedBoxSprites = {LoadSprite("boxes/open_1"), LoadSprite("boxes/open_2"), LoadSprite("boxes/open_3")};
    panel.airdropSprite = LoadSprite("icons/crate");
    kit::Ribbon(backdrop, "Title", {0, 760}, 620, STR::REWARD);
    panel.Effects = effects::StarBurst(root, "Effects", kBoxPlace, 1100);

    // Cards start from the middle of their container, and so come out of the box.
    panel.Con = root.AddChild("Cards", {kBoxPlace, 0});
    panel.spacing = kCardGap;
    // The first of four centred columns: -1.5 * (238 + 20) = -387, and then -129, 129 and 387.
    const Vec2 firstPlace{-1.5f * (kCardSize.x + kCardGap.x), kFirstRowY};
    // The container sits at the box, so the box's place is taken off: (-387, 20) on the panel is
    // (-387, -430) inside the container.
    panel.Con->Instantiate({"Card", BuildCard}).SetLocalPosition({firstPlace - kBoxPlace, 0});

    // The hint and the button after it cover nearly the same place, at -600 and -620, so showing
    // both at once would overlap them.
    Node& hint = kit::Plate(root, "Hint", {0, -600}, {820, 90}, kit::Surface::Pill);
    kit::Icon(hint, "Hand", {-350, 0}, 100, "icons/hand").GetNode().Add<kit::Floating>();
    panel._text_con = hint;
    panel._text = kit::Label(hint, "Text", {40, 0}, {660, 70}, "", kit::kBody.Sized(40));
    panel.CloseBtn = kit::TextButton(root, "CollectCards", {0, -620}, STR::Collect, kit::Role::Main, kit::kLargeButton);
}
