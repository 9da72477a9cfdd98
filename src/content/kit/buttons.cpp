/*
 * Builds the kit's buttons from a node, a plate, an icon and a label. Plated buttons end in
 * `Assemble`, which loads the plate for the role and its grey twin, adds a `ButtonFace` to switch
 * between them and returns the parts. `TextButton`, `VideoButton` and `PriceButton` are forms of
 * `IconTextButton`. `LinkButton` and `TapArea` have no plate and return a bare `Button`.
 */
#include "content/kit/buttons.h"

#include <algorithm>

#include "content/kit/motion.h"
#include "content/kit/palette.h"
#include "content/kit/pictures.h"

namespace kit {
namespace {

/// A button's plate has a lip along its foot, so the middle of its face is a little above its own.
constexpr Vec2 kFaceCentre{0, 6};

// These words are the ends of sprite names: the shape "kit/button_" with `Role::Confirm` loads
// "kit/button_confirm". A new role needs a case here and a sprite for each shape that uses it.
std::string NameOf(Role role) {
    switch (role) {
    case Role::Main: return "main";
    case Role::Confirm: return "confirm";
    case Role::Video: return "video";
    case Role::Danger: return "danger";
    case Role::Plain: return "plain";
    }
    return {};
}

/// `shape` is the start of the plate's sprite names.
ButtonParts Assemble(const std::string& shape, Role role, const AmountParts& content) {
    Node& node = content.node;
    // The plate has to be on the node before `MakeButton` runs, which would otherwise add an image
    // of its own.
    Image& image = node.Add<Image>(LoadSprite(shape + NameOf(role)));
    ButtonFace& face = node.Add<ButtonFace>(image, LoadSprite(shape + "grey"));
    return {node, MakeButton(node), image, face, content.icon, content.label};
}

}  // namespace

ButtonParts TextButton(Node& parent, std::string name, Vec2 position, Words words, Role role, Vec2 size) {
    // With an empty icon name the icon node still exists, so `ButtonParts::icon` refers to
    // something on a text button too.
    return IconTextButton(parent, std::move(name), position, "", std::move(words), role, size);
}

ButtonParts IconTextButton(Node& parent, std::string name, Vec2 position, std::string_view icon, Words words, Role role,
                           Vec2 size) {
    Node& node = parent.AddRect(std::move(name), position, size);
    // Room for the content on the face: a button of 330 x 120 leaves 294 x 72. Its words are 120 *
    // 0.38 = 45.6 in size, and on low buttons they never go below the caption's size.
    const Vec2 room{size.x - 36, size.y * 0.6f};
    const TextStyle style = kBody.Sized(std::max(kCaption.size, size.y * 0.38f));
    return Assemble("kit/button_", role, AddAmountTo(node, kFaceCentre, room, icon, std::move(words), style));
}

PriceButtonParts PriceButton(Node& parent, std::string name, Vec2 position, Currency currency, int price, Vec2 size,
                             Role role) {
    const ButtonParts button =
        IconTextButton(parent, std::move(name), position, IconOf(currency), std::to_string(price), role, size);
    PriceTag& tag = TagPrice(button.label, currency);
    // The label already shows the number; this tells the tag the same price, so that the two start
    // in agreement.
    tag.Ask(price);
    return {button, tag};
}

PriceTag& TagPrice(Text& label, Currency currency) {
    // Diamonds are the only special case. Any other currency, cash or stamina included, gets a tag
    // that is paid in gold.
    const auto paidIn = currency == Currency::Diamond ? PriceTag::PaidIn::Diamonds : PriceTag::PaidIn::Gold;
    return label.GetNode().Add<PriceTag>(label, paidIn, kRed);
}

ButtonParts VideoButton(Node& parent, std::string name, Vec2 position, Words words, Vec2 size) {
    return IconTextButton(parent, std::move(name), position, "icons/video", std::move(words), Role::Video, size);
}

ButtonParts IconButton(Node& parent, std::string name, Vec2 position, std::string_view icon, Words caption, float size,
                       Role role) {
    Node& node = parent.AddRect(std::move(name), position, Vec2(size));
    // Read before `caption` is moved into the label below.
    const bool captioned = !caption.text.empty();
    // A caption pushes the icon up and lets it grow. On a plate of 120 the icon is about 103 at y
    // 12 with a caption, and about 86 at y 4 without.
    Image& image =
        Icon(node, "Icon", kFaceCentre + Vec2(0, captioned ? 6 : -2), size * (captioned ? 0.86f : 0.72f), icon);
    Text& label = Label(node, "Text", {0, 8 - size / 2}, {size + 40, 40}, std::move(caption), kCaption);
    return Assemble("kit/button_", role, {node, image, label});
}

ButtonParts RoundButton(Node& parent, std::string name, Vec2 position, std::string_view icon, Role role, float size) {
    Node& node = parent.AddRect(std::move(name), position, Vec2(size));
    Image& image = Icon(node, "Icon", {0, size * 0.035f}, size * 0.6f, icon);
    // Starts empty, on the same spot as the icon, so a round button can show a short text in its
    // place.
    Text& label = Label(node, "Text", {0, size * 0.035f}, Vec2(size * 0.8f), "", kHeading);
    return Assemble("kit/round_", role, {node, image, label});
}

ButtonParts CloseButton(Node& parent, Vec2 position, std::string name) {
    return RoundButton(parent, std::move(name), position, "kit/close", Role::Danger);
}

Button& LinkButton(Node& parent, std::string name, Vec2 position, Words words, float width) {
    const Vec2 size{width, kSmallestTapTarget};
    Node& node = parent.AddRect(std::move(name), position, size);
    Label(node, "Text", {0, 0}, size, std::move(words), kBody.Sized(40).Tinted(kQuietText));
    // The words are on a child, so the node has no graphic yet and `MakeButton` gives it an image,
    // which makes the whole of `size` the button.
    return MakeButton(node);
}

Button& MakeButton(Node& node) {
    // A node takes one graphic here: a card or a plate keeps the picture it has, and only a bare
    // node is given an image.
    if (!node.Get<Graphic>()) node.Add<Image>();
    node.GetOrAdd<Springy>();
    return node.Add<Button>();
}

Button& TapArea(Node& parent, std::string name, Vec2 position, Vec2 size) {
    // Adds no `Springy`, unlike `MakeButton`. A caller that puts something visible on the area
    // adds it, as `AddPlus` does.
    return Stretched(parent, std::move(name), position, size, "").GetNode().Add<Button>();
}

}  // namespace kit
