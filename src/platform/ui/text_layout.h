#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Everything that decides where the letters of a text go.
struct TextFormat {
    bool operator==(const TextFormat&) const = default;

    float size = 36;  ///< The em, in canvas units.
    /// Above 0, the text shrinks as far as this to fit its rectangle.
    float minSize = 0;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the rectangle's width: between words, and between Chinese characters.
    bool wrap = false;
    float lineSpacing = 1.2f;  ///< In ems.
    /// Obeys `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=red>` and `<size=40>`. Switch it off for outside text.
    bool tags = true;
};

/// A text set in a rectangle.
struct TextLayout {
    struct Letter {
        char32_t code;
        Vec2 origin;  ///< On the baseline.
        float size;
        std::optional<Color> color;
    };

    std::vector<Letter> letters;
    Vec2 extent{0};
    int lineCount = 0;
    /// Too large for the rectangle, even after shrinking.
    bool overflows = false;
};

/// Any text, typed or from outside, is set legibly: a letter that neither typeface holds shows as one stand-in for
/// a run of them, and what would only steer other letters (controls, joiners, direction and variation marks, and
/// accents that lie on the letter before, unless that letter is drawn with it) is left out.
TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& box);

/// How one character of a text is shown.
enum class Shown { Drawn, Left, StandIn };
Shown ShownAs(char32_t code);
/// What a run of letters that cannot be drawn shows as.
inline constexpr char32_t kStandIn = 0xFFFD;
/// The one character that a letter and an accent after it make, as "e" and U+0301 make "é"; 0 where there is none.
char32_t Composed(char32_t letter, char32_t accent);
/// What `letter` becomes with `accent` on it, where a typeface draws that: the accent is otherwise left out.
std::optional<char32_t> DrawnWith(char32_t letter, char32_t accent);

namespace utf8 {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace utf8
