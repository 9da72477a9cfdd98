/*
 * Builds two kinds of guidance. `BuildTutorialOverlay` makes one hidden overlay with a shade, a
 * bubble and a row of hands, and hands its parts to a `NoviceGuidePanel`. `BuildWalkThroughPanel`
 * lays out four fixed pages and gives a `UITutorialPanel` the button that ends each one. Both draw
 * on the same three pieces: `PointingHand`, `SergeantBubble` and `GuidanceMask`. Within a page,
 * what is added later lies in front, so the order of the calls matters.
 */
#include "content/hub/tutorial.h"

#include "content/hub/hub_layout.h"
#include "content/kit/kit.h"
#include "core/tables/data.h"
#include "hub/tutorial/guidance_masks.h"
#include "hub/tutorial/novice_guide_panel.h"
#include "hub/tutorial/tapping_hand.h"
#include "hub/tutorial/walk_through_panel.h"

namespace {

constexpr float kHandSize = 330;
// A fraction of the picture, counted from its lower left: 0.28 and 0.89 of 330 put the fingertip
// about 92 across and 294 up.
constexpr Vec2 kFingertip{0.28f, 0.89f};
// Degrees about the fingertip. Unturned, the middle of the picture lies about 60 degrees below the
// line to the right; 55 more, clockwise, bring it to about 115, which is the lower left.
constexpr float kFromLowerLeft = -55;
constexpr Vec2 kBubbleSize{860, 190};

constexpr Vec2 kTalentsTab = hub_layout::TabCentre(1);
constexpr Vec2 kEquipmentTab = hub_layout::TabCentre(2);

/// Keeps a hand tapping at the place where it was put.
class Tapping : public Component {
    void OnCreate() override {
        // Moves on from the position that `PointingHand` has already set, so this component has to
        // be added after the hand is placed.
        GetNode().SetLocalPosition(GetNode().LocalPosition() - kHandReach);
        TapForever(GetNode());
    }
};

// `bubble` is the label, and the tail is its sibling, hence the way through the parent. `x` counts
// from the bubble's middle; it equals an x on the page only because `BuildTabPage` puts its bubble
// at x 0.
void AimTail(Text& bubble, float x) {
    Node& tail = bubble.GetNode().Parent()->At("Tail");
    tail.SetLocalPosition({x, tail.LocalPosition().y, 0});
}

/// A page that asks for a tap on one of the hub's tabs, and takes that tap itself.
Button& BuildTabPage(Node& page, std::string name, Vec2 tab, STR words) {
    // The button goes in before the mask and so lies behind it. The mask then takes this button as
    // its target, which ties the lit spot to the tab's place and size.
    Button& button = kit::TapArea(page, std::move(name), tab, hub_layout::kTabSize);
    GuidanceMask(page, "Mask").GetNode().Add<RecttMask>().Target = button.GetNode();
    AimTail(SergeantBubble(page, "Bubble", {0, -660}, words), tab.x);
    PointingHand(page, "Hand", tab + Vec2(20, 50)).Add<Tapping>();
    return button;
}

Button& BuildPageButton(Node& page, std::string name, Vec2 position) {
    Button& button = kit::TextButton(page, std::move(name), position, STR::OK, kit::Role::Confirm).button;
    PointingHand(page, "Hand", position + Vec2(90, -10)).Add<Tapping>();
    return button;
}

Button& BuildGreetingPage(Node& page) {
    kit::Dimmer(page, 0.7f);
    // The greeting points at nothing on the screen, so the tail is hidden. The bubble's foot is at
    // 420 - 95 = 325, clear of the button, whose top is at 220 + 60 = 280.
    SergeantBubble(page, "Bubble", {0, 420}, STR::GUIDE1).GetNode().Parent()->At("Tail").SetActive(false);
    return BuildPageButton(page, "Step1", {0, 220});
}

Button& BuildTalentsPage(Node& page) {
    const Rect talents = hub_layout::kSmallPage;
    // A picture with no sprite that still catches taps. It marks the area for the mask to light,
    // and a tap there lands on it instead of on the real talents page behind.
    Image& window = kit::Stretched(page, "Window", talents.Centre(), talents.Size(), "");
    window.raycastTarget = true;
    GuidanceMask(page, "Mask").GetNode().Add<RecttMask>().Target = window.GetNode();
    SergeantBubble(page, "Bubble", {0, -260}, STR::GUIDE3);
    // Well above the bubble, so that the hand at its foot stays clear of the words.
    return BuildPageButton(page, "Step3", {270, 60});
}

Node& AddHidden(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.SetActive(false);
    return node;
}

}  // namespace

Node& PointingHand(Node& parent, std::string name, Vec2 position, float turned) {
    Node& hand = kit::Icon(parent, std::move(name), position, kHandSize, "icons/hand").GetNode();
    // With the pivot on the fingertip, the position, the turn and the scale below all refer to
    // that point, so a turned hand still points at the same place.
    hand.SetPivot(kFingertip);
    hand.SetLocalPose({position, 0}, FromEuler({0, 0, turned}), Vec3(kRestingHandScale));
    return hand;
}

Text& SergeantBubble(Node& parent, std::string name, Vec2 position, kit::Words words) {
    Text& label = kit::Bubble(parent, std::move(name), position, kBubbleSize, std::move(words));
    // Makes room for the portrait. The label becomes 630 wide around x 80, from -235 to 395 in a
    // bubble that spans -430 to 430. The portrait, 220 wide around -360, ends at -250 and stands
    // 40 out of the left edge.
    label.GetNode().SetSize(kBubbleSize - Vec2(230, 28));
    label.GetNode().SetLocalPosition({80, 0, 0});
    kit::Icon(*label.GetNode().Parent(), "Sergeant", {70 - kBubbleSize.x / 2, 12}, 220, "tutorial/sergeant");
    return label;
}

Image& GuidanceMask(Node& parent, std::string name) {
    Image& mask = kit::Stretched(parent, std::move(name), {0, 0}, kScreenSize, "kit/white", kBlack.WithAlpha(0.68f));
    mask.raycastTarget = true;
    return mask;
}

void BuildTutorialOverlay(Node& node) {
    auto& guide = node.Add<NoviceGuidePanel>();
    Node& overlay = AddHidden(node, "Guide");
    guide._NovComponentCon = overlay;
    guide._mask = GuidanceMask(overlay, "Mask");
    guide._mask->GetNode().Add<GuidanceEventPenetrate>();
    guide._Novdes = SergeantBubble(overlay, "Bubble", {0, 0}, "");
    // `SergeantBubble` returns only the label, so the bubble and its tail are looked up by the
    // names given when they were built.
    guide._novdesCon = overlay.At("Bubble");
    guide.tail = overlay.At("Bubble/Tail");

    Node& hands = overlay.AddChild("Hands");
    // One hand for each row of the table, pushed in the table's order. The place in
    // `_Click_sprites` therefore follows the row, while the node's name carries the row's ID.
    for (const NoviceGuideData& step : Data::GetNoviceGuideDatas()) {
        const float turned = step.ID == NoviceGuidePanel::kOpenBoxStep ? kFromLowerLeft : 0;
        guide._Click_sprites.push_back(PointingHand(hands, "Hand" + std::to_string(step.ID), {0, 0}, turned));
    }
}

void BuildWalkThroughPanel(Node& root) {
    auto& panel = root.Add<UITutorialPanel>();
    panel.btn_Step1 = BuildGreetingPage(root.AddChild("Greeting"));

    // The panel shows this page from the start, and it would cover the greeting.
    Node& afterGreeting = AddHidden(AddHidden(root, "OpenTalents"), "Content");
    // "OpenTalents" and its "Content" both start hidden, and this tap turns on only the inner one.
    // The page is seen once both are active, whichever comes first.
    panel.btn_Step1->onClick.Add(afterGreeting, [&afterGreeting] { afterGreeting.SetActive(true); });
    panel.btn_Step2 = BuildTabPage(afterGreeting, "Step2", kTalentsTab, STR::GUIDE2);

    panel.btn_Step3 = BuildTalentsPage(AddHidden(root, "Talents"));
    panel.btn_Step4 = BuildTabPage(AddHidden(root, "OpenEquipment"), "Step4", kEquipmentTab, STR::GUIDE4);
}
