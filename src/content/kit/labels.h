#pragma once

#include <string>

#include "content/kit/palette.h"
#include "core/text/text_keys.h"
#include "platform/ui/text.h"

namespace kit {

/// What a label says: a localised text, with "^" as a line break, or a string as it stands. A key is looked up when
/// the template is built.
struct Words {
    Words(STR key);
    Words(std::string string) : text(std::move(string)) {}
    Words(const char* string) : text(string) {}
    /// For words that the text table has no key for.
    Words(const char* english, const char* chinese);

    std::string text;
};

/// How lettering looks. Vary one of the styles below: `kit::kBody.Tinted(kit::kGold).Left()`.
struct TextStyle {
    float size = 36;
    Color color = kText;
    bool outlined = true;
    Align align = Align::Centre;

    constexpr TextStyle Sized(float newSize) const { return {newSize, color, outlined, align}; }
    constexpr TextStyle Tinted(Color newColor) const { return {size, newColor, outlined, align}; }
    constexpr TextStyle Left() const { return {size, color, outlined, Align::Left}; }
    constexpr TextStyle Right() const { return {size, color, outlined, Align::Right}; }
};

inline constexpr TextStyle kHeadline{96, kGold};  ///< A result or a prize, once on a screen.
inline constexpr TextStyle kTitle{56};
inline constexpr TextStyle kHeading{44};
inline constexpr TextStyle kBody{36};
inline constexpr TextStyle kCaption{30};
inline constexpr TextStyle kQuiet{32, kQuietText, false};  ///< Hints, on a dark plate.
inline constexpr TextStyle kInk{38, kPlate, false};        ///< On a speech bubble.

/// Text that never wraps. It shrinks to fit its box, as far as 28.
Text& Label(Node& parent, std::string name, Vec2 position, Vec2 size, Words words, TextStyle style = kBody);
/// Text that wraps at its box's width, and then shrinks as a label does.
Text& Paragraph(Node& parent, std::string name, Vec2 position, Vec2 size, Words words, TextStyle style = kBody);

}  // namespace kit
