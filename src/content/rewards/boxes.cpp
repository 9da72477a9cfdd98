/*
 * Builds the rows of box slots and video slots, the box arrival panel and the box flight, and
 * stores their nodes in the game components that drive them. A slot finds its place by counting
 * the children already in its row, so a row must start empty. Nodes made later are drawn on top,
 * and several steps depend on that order.
 */
#include "content/rewards/boxes.h"

#include <fmt/format.h>

#include "content/effects/panel_effects.h"
#include "content/kit/kit.h"
#include "core/tables/constant.h"
#include "rewards/ad_slots/ad_slots.h"
#include "rewards/boxes/box_arrival_panel.h"
#include "rewards/boxes/box_flight.h"
#include "rewards/boxes/timed_box.h"

namespace {

constexpr Vec2 kSlotSize{168, 240};
// Six more than a slot's width, which leaves a gap of 6 between neighbours.
constexpr float kSlotPitch = 174;
constexpr Vec2 kSlotButton{164, kit::kSmallestTapTarget};
constexpr Vec2 kSlotFoot{0, -68};
constexpr Vec2 kSlotHead{0, 92};
constexpr float kTimerIconX = -52;
constexpr float kTimerTextX = 22;

Node& AddSlot(Node& row, std::string name) {
    // The count is taken before the new slot joins the row, so three slots land at -174, 0 and
    // 174. The row is centred for exactly three; a fourth would go to 348.
    return row.AddRect(std::move(name), {kSlotPitch * static_cast<float>(row.ChildCount() - 1), 0}, kSlotSize);
}

Slider& AddTimerBar(Node& held, BoxObj& slot) {
    const auto bar = kit::Bar(held, "Slider", kSlotHead, {148, 38}, kit::kBlue);
    bar.label.GetNode().name = "SliderText";
    // Moves the text right to make room for the clock, which spans -71 to -33 in a bar that runs
    // from -74 to 74.
    bar.label.GetNode().SetLocalPosition({kTimerTextX, 0, 0});
    kit::Icon(bar.node, "Clock", {kTimerIconX, 1}, 38, "icons/clock");
    slot.sliderText = bar.label;
    Slider& slider = bar.node.Add<Slider>();
    // The slider just shows progress. It takes no input, and the canvas group below lets touches
    // through to whatever lies behind the bar.
    slider.interactable = false;
    slider.fill = bar.fill;
    bar.node.Add<CanvasGroup>().blocksRaycasts = false;
    return slider;
}

// "Open" and "Ad" share one spot at the foot, so only one of them can usefully show at a time, and
// "Diamond" sits 94 above them. None is hidden here. The button references are stored in the slot,
// and AddBoxSlot relies on the open one afterwards.
void AddSlotButtons(Node& held, BoxObj& slot) {
    slot.openButton = kit::TextButton(held, "Open", kSlotFoot, STR::OPEN, kit::Role::Main, kSlotButton);

    const auto video = kit::VideoButton(held, "Ad", kSlotFoot, STR::OPEN, kSlotButton);
    video.icon.GetNode().SetSize({38, 38});
    slot.adbutton = video;
    slot.adText = video.label;

    constexpr Vec2 kPrice{0, 26};
    const auto price = kit::PriceButton(held, "Diamond", kPrice, Currency::Diamond, 0, kSlotButton);
    // The icon is a child of the price button, so the button's own offset is taken off again: {0,
    // 92} - {0, 26} + {-52, 10} gives {-52, 76}, which is {-52, 102} in the slot. Moving kPrice
    // therefore leaves the icon where it is.
    slot.smallIcon = kit::Icon(price.node, "Box", kSlotHead - kPrice + Vec2(kTimerIconX, 10), 80, "");
    slot.diamondButton = price;
    slot.diamindCountText = price.price;
    slot.Group = price.node.Add<CanvasGroup>();
}

void AddBoxSlot(Node& row, AdPlace place) {
    Node& node = AddSlot(row, fmt::format("BoxSlot_{}", static_cast<int>(place)));
    BoxObj& slot = node.Add<BoxObj>();
    slot.BG = kit::Plate(node, "Bg", {0, 0}, kSlotSize, kit::Surface::Inset);
    // The faint box belongs to the inset plate, beneath "Con". It comes into view when "Con" is
    // hidden, as the mark of an empty slot.
    kit::Picture(*slot.BG, "Ghost", {0, 0}, Vec2(120), "boxes/closed_1", Color{0.5f, 0.6f, 1, 0.16f});

    // Parent of all that belongs to a held box, so that one switch shows or hides the plate, box,
    // timer and buttons together.
    Node& held = node.AddStretched("Con");
    slot.dataCon = held;
    slot.bg = kit::Plate(held, "LvBg", {0, 0}, kSlotSize, kit::Surface::Light).Get<Image>();
    slot.icon = kit::Icon(held, "Box", {0, 14}, 148, "");
    const kit::Words caption{"Unlocking", "解锁中"};
    slot.openText = kit::Label(held, "OpenText", {0, -82}, {152, 40}, caption, kit::kCaption).GetNode();
    slot.Slider = AddTimerBar(held, slot);
    AddSlotButtons(held, slot);
    // Needs AddSlotButtons to have run, since it dereferences the button stored there. As children
    // of that button, the sparkles show only while it does.
    effects::Sparkles(*slot.openButton, "Sparkles", {0, 100}, {140, 130});
    // Added last, so the flight is drawn over the rest of this slot.
    slot.Mbox = AddBoxFlight(node);
}

Node& AddVideoSlot(Node& row, std::string name, std::string_view icon, kit::Words title, int grade) {
    Node& slot = AddSlot(row, std::move(name));
    kit::Card(slot, "Bg", {0, 0}, kSlotSize, grade);
    kit::Icon(slot, "Iocn", {0, 16}, 78, icon).GetNode().SetLocalScale(Image::kLayoutScale);
    kit::Label(slot, "Name", kSlotHead, {150, 40}, std::move(title), kit::kCaption.Sized(32));
    // Darkens the card, icon and name made before it. The claim button and the timer come after it
    // and stay bright.
    kit::Stretched(slot, "Mask", {0, 0}, kSlotSize, "kit/plate", kBlack.WithAlpha(0.5f));

    // The claim button and the timer share this spot, and both are built shown.
    const Vec2 foot{0, -80};
    Node& claim = kit::Stretched(slot, "GetCon", foot, {156, 68}, "kit/button_video").GetNode();
    kit::AddAmountTo(claim, {0, 5}, {136, 40}, "icons/video", STR::Free, kit::kCaption);
    Node& timer = kit::Plate(slot, "TimeCon", foot, {148, 50}, kit::Surface::Pill);
    kit::Icon(timer, "Clock", {-50, 1}, 38, "icons/clock");
    kit::Label(timer, "Text", {18, 0}, {96, 44}, "", kit::kCaption);
    return slot;
}

}  // namespace

void BuildBoxSlots(Node& row) {
    for (const AdPlace place : {AdPlace::SpeedUpBox1, AdPlace::SpeedUpBox2, AdPlace::SpeedUpBox3}) {
        AddBoxSlot(row, place);
    }
}

void BuildVideoSlots(Node& row) {
    // Added before the slots because the diamond slot's title is read from its count. The title is
    // fixed at that moment and does not follow the count later.
    MainBoxMananger& slots = row.Add<MainBoxMananger>();
    slots.shine = ShineMaterial();
    AddVideoSlot(row, "DiamondSlot", "icons/diamond_pile", std::to_string(slots._diamondcount), 2);
    AddVideoSlot(row, "EliteBoxSlot", "boxes/closed_2", STR::gift_box, 3).tag = std::string(Tag::Nov) + "5";
    AddVideoSlot(row, "GoldSlot", "icons/gold_pile", "", 4);
}

void BuildBoxArrivalPanel(Node& root) {
    BoxShow& panel = root.Add<BoxShow>();
    kit::Dimmer(root, 0.6f);
    // Made with Stretched and not with Rays, which would also attach Turning. The additive
    // blending therefore has to be set by hand.
    panel.light = kit::Stretched(root, "Light", {0, 0}, Vec2(400), "kit/rays", kit::kGold);
    panel.light->additive = true;
    panel.box = kit::Icon(root, "ArrivingBox", {0, 0}, 330, "");

    panel.openboxPanel = root.AddChild("SlotsFull");
    auto dialog = kit::Dialog(*panel.openboxPanel, STR::OpenBox, {860, 900});
    // The root already has a dimmer, and a second would darken the screen twice. With the close
    // button off as well, the dialog offers just its two answers.
    dialog.dimmer.GetNode().SetActive(false);
    dialog.close.GetNode().SetActive(false);
    // Receives the floating picture, not the outer "Box" node that also holds the rays.
    panel.m_box = kit::Showcase(dialog.body, "Box", {0, 130}, 360, "");
    kit::Paragraph(dialog.body, "Text", {0, -160}, {720, 110}, STR::BOXFull, kit::kBody.Sized(40));
    panel.No = kit::TextButton(dialog.body, "GiveUpBox", {-195, -320}, STR::GIVEUP, kit::Role::Plain);
    panel.Yes = kit::VideoButton(dialog.body, "OpenBoxNow", {195, -320}, STR::OPEN);
    kit::Pulse(panel.Yes->GetNode());
}

// Returns a layer that starts hidden, so nothing of the flight is seen until the layer is
// activated.
BoxFlight& AddBoxFlight(Node& parent) {
    Node& layer = parent.AddChild("BoxFlight");
    layer.SetActive(false);
    BoxFlight& flight = layer.Add<BoxFlight>();
    Node& shade = layer.AddChild("Mask");
    // The group covers the dimmer and the rays together. The flying box is a sibling of "Mask", so
    // changes to the group leave it alone.
    flight._Mask = shade.Add<CanvasGroup>();
    kit::Dimmer(shade, 0.7f);
    kit::Rays(shade, "Rays", {0, 0}, 900);
    flight.box = kit::Icon(layer, "MBox", {0, 0}, 400, "");
    return flight;
}

// Builds a new material on each call and returns it by value, so the caller keeps its own.
Material ShineMaterial() {
    Material shine{.name = "Material/ShineShader", .shader = "shine"};
    shine.SetFloat("_OpenLine", 1);
    return shine;
}
