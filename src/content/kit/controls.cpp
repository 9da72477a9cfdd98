/*
 * Assembles switches, tabs, sliders and text boxes out of kit pictures and the platform's
 * controls. Each function builds the visible parts first, then adds the control and points it at
 * them, so the control does the showing, hiding and moving afterwards. Switches and tabs share
 * `AddToggle`, which swaps two child nodes.
 */
#include "content/kit/controls.h"

#include "content/kit/buttons.h"
#include "content/kit/motion.h"
#include "content/kit/pictures.h"

namespace kit {
namespace {

/// A blank image, which a control on the same node turns into the area that catches its taps.
Node& ControlNode(Node& parent, std::string name, Vec2 position, Vec2 size) {
    return Stretched(parent, std::move(name), position, size, "").GetNode();
}

Node& SwitchSide(Node& parent, std::string name, std::string_view track, float knobX) {
    Node& side = Picture(parent, std::move(name), {0, 0}, {150, 75}, track).GetNode();
    // The knob is part of each side and does not slide: switching shows the other side, where it
    // stands at 38 instead of -38.
    Icon(side, "Knob", {knobX, 0}, 80, "kit/knob");
    return side;
}

Toggle& AddToggle(Node& node, Node& off, Node& on) {
    // Hidden by hand so that the look agrees with a toggle that starts off, before anything has
    // switched it.
    on.SetActive(false);
    Toggle& toggle = node.Add<Toggle>();
    toggle.shownWhenOff = off;
    toggle.shownWhenOn = on;
    return toggle;
}

}  // namespace

Toggle& Switch(Node& parent, std::string name, Vec2 position) {
    // Taller than the 75 of the track, so that the area to tap reaches the kit's smallest target.
    Node& node = ControlNode(parent, std::move(name), position, {150, kSmallestTapTarget});
    Node& off = SwitchSide(node, "Off", "kit/switch_off", -38);
    Node& on = SwitchSide(node, "On", "kit/switch_on", 38);
    node.Add<Springy>();
    return AddToggle(node, off, on);
}

Toggle& Tab(Node& parent, std::string name, Vec2 position, Vec2 size, Words caption, std::string_view icon) {
    Node& node = ControlNode(parent, std::move(name), position, size);
    // Both plates stand on the same foot, and the chosen one is 12 taller. In a tab of 160 the off
    // plate spans -80 to 68 and the on plate -80 to 80.
    Node& off = Stretched(node, "Off", {0, -6}, size - Vec2(0, 12), "kit/tab").GetNode();
    Node& on = Stretched(node, "On", {0, 0}, size, "kit/tab_on").GetNode();
    if (icon.empty()) {
        // Icon and words are children of the tab and not of either plate, so they stay when the
        // plates swap. They are added after the plates to lie in front of them.
        Label(node, "Text", {0, -6}, size - Vec2(30, 24), std::move(caption));
    } else {
        Icon(node, "Icon", {0, 12}, size.y * 0.62f, icon);
        Label(node, "Text", {0, 26 - size.y / 2}, {size.x - 20, 42}, std::move(caption), kCaption.Sized(32));
    }
    node.Add<Springy>();
    Toggle& toggle = AddToggle(node, off, on);
    // The first tab creates the group on the parent and later ones find it there. Two separate
    // rows of tabs therefore need two parents.
    toggle.group = parent.GetOrAdd<ToggleGroup>();
    return toggle;
}

Slider& SliderBar(Node& parent, std::string name, Vec2 position, float width) {
    Node& node = ControlNode(parent, std::move(name), position, {width, kSmallestTapTarget});
    // Only the fill of the bar is used; its label stays empty. The area to grab is 96 tall around
    // a track of 34.
    Image& fill = Bar(node, "Track", {0, 0}, {width, 34}, kAmber).fill;
    Image& knob = Icon(node, "Handle", {0, 0}, 76, "kit/knob");
    knob.raycastTarget = true;
    Slider& slider = node.Add<Slider>();
    slider.fill = fill;
    slider.handle = knob.GetNode();
    return slider;
}

TextField& TextBox(Node& parent, std::string name, Vec2 position, float width, Words hint) {
    Node& well = Plate(parent, std::move(name), position, {width, 100}, Surface::Inset);
    const Vec2 room{width - 56, 80};
    TextField& field = well.Add<TextField>();
    // The hint and the typed text have the same rectangle, 28 in from each side, so typing starts
    // where the hint stood. The field takes the hint as a node to show or hide, and the text as a
    // label to write to.
    field.placeholder = Label(well, "Placeholder", {0, 0}, room, std::move(hint), kQuiet.Sized(38).Left()).GetNode();
    field.label = Label(well, "Text", {0, 0}, room, "", kHeading.Left());
    return field;
}

}  // namespace kit
