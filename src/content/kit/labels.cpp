/*
 * Turns words and a style into text nodes. Words settles its string on construction, from the text
 * table or by picking one of two languages, so a later change of language does not reach it by
 * itself. Label creates the node with its Text, and Paragraph builds on it, changing just the
 * wrapping.
 */
#include "content/kit/labels.h"

#include <algorithm>

#include "core/text/my_game.h"
#include "core/text/placeholders.h"

namespace kit {
namespace {

constexpr float kSmallestText = 28;
constexpr float kOutlineEms = 0.08f;
constexpr float kShadowEms = 0.05f;

}  // namespace

Words::Words(STR key) : text(text::BreakLines(MyGame::GetStrLanguage(key), '^')) {}

Words::Words(const char* english, const char* chinese) : text(MyGame::IsChinese() ? chinese : english) {}

Text& Label(Node& parent, std::string name, Vec2 position, Vec2 size, Words words, TextStyle style) {
    // The minimum never exceeds the style's own size: a style of 36 may shrink to 28, while one of
    // 24 stays at 24.
    const TextFormat format{.size = style.size, .minSize = std::min(style.size, kSmallestText), .align = style.align};
    Text& label = parent.AddRect(std::move(name), position, size).Add<Text>(std::move(words.text), format);
    label.color = style.color;
    if (style.outlined) {
        label.outlineWidth = kOutlineEms;
        label.outlineColor = kBackdrop;
        label.shadowDrop = kShadowEms;
    }
    return label;
}

Text& Paragraph(Node& parent, std::string name, Vec2 position, Vec2 size, Words words, TextStyle style) {
    Text& paragraph = Label(parent, std::move(name), position, size, std::move(words), style);
    paragraph.format.wrap = true;
    return paragraph;
}

}  // namespace kit
