#pragma once

#include "content/kit/displays.h"
#include "core/panels/button_face.h"
#include "core/panels/price_tag.h"

namespace kit {

/// What a button is for, which decides its colour.
enum class Role {
    Main,     ///< Amber: the one thing that the screen asks for.
    Confirm,  ///< Green: buy, claim, yes.
    Video,    ///< Blue.
    Danger,   ///< Red: discard, give up.
    Plain,    ///< Steel: later, cancel, tools.
};

inline constexpr float kSmallestTapTarget = 96;
inline constexpr Vec2 kSmallButton{220, 96};
inline constexpr Vec2 kButton{330, 120};
inline constexpr Vec2 kLargeButton{500, 150};

/// The parts of a button. It can be assigned whole to a `Ref<Button>`, a `Ref<Node>` or a `Ref<ButtonFace>`.
struct ButtonParts {
    Node& node;
    Button& button;
    Image& image;      ///< The coloured plate, on `node` itself.
    ButtonFace& face;  ///< Lets game code turn it grey.
    Image& icon;       ///< "Icon"; blank on a text button.
    Text& label;       ///< "Text"; empty on a button without words.

    operator Ref<Button>() const { return button; }
    operator Ref<Node>() const { return node; }
    operator Ref<ButtonFace>() const { return face; }
};

/// A button that asks a price in gold or diamonds: its label is the price's tag.
struct PriceButtonParts : ButtonParts {
    PriceTag& price;

    operator Ref<PriceTag>() const { return price; }
};

// Every button sinks under a finger. The click's sound is left to the panel.

ButtonParts TextButton(Node& parent, std::string name, Vec2 position, Words words, Role role = Role::Main,
                       Vec2 size = kButton);
/// An icon and words, centred together.
ButtonParts IconTextButton(Node& parent, std::string name, Vec2 position, std::string_view icon, Words words,
                           Role role = Role::Main, Vec2 size = kButton);
PriceButtonParts PriceButton(Node& parent, std::string name, Vec2 position, Currency currency, int price,
                             Vec2 size = kButton, Role role = Role::Confirm);
/// The tag of a price written in `label`, in gold or diamonds.
PriceTag& TagPrice(Text& label, Currency currency);
ButtonParts VideoButton(Node& parent, std::string name, Vec2 position, Words words, Vec2 size = kButton);

/// An icon on a square plate, with a caption across its foot that may be 40 wider than the plate.
ButtonParts IconButton(Node& parent, std::string name, Vec2 position, std::string_view icon, Words caption = "",
                       float size = 120, Role role = Role::Plain);
ButtonParts RoundButton(Node& parent, std::string name, Vec2 position, std::string_view icon, Role role = Role::Plain,
                        float size = kSmallestTapTarget);
ButtonParts CloseButton(Node& parent, Vec2 position, std::string name = "Close");

/// Quiet words with no plate, for the way out that should not compete: "No, thanks". They are in "Text".
Button& LinkButton(Node& parent, std::string name, Vec2 position, Words words, float width = 420);
/// Makes a button of a card, a plate or a picture.
Button& MakeButton(Node& node);
/// A button that shows nothing.
Button& TapArea(Node& parent, std::string name, Vec2 position, Vec2 size);

}  // namespace kit
