/*
 * Turns a string into placed letters. LayOutText decodes the text and strips its tags once, then
 * breaks and measures lines, repeating that at smaller sizes while the text overflows and may
 * still shrink. Only then are origins assigned, from the top line down. ShownAs and DrawnWith
 * decide which characters become letters, and the utf8 functions convert between bytes and code
 * points.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <span>

#include "platform/ui/font.h"

namespace {

using Letter = TextLayout::Letter;

/// The middle of capitals, and of Chinese characters, above the baseline in ems.
constexpr float kLetterMiddle = 0.335f;
constexpr float kShrinkStep = 0.96f;
// Tolerance in canvas units, shared by wrapping and the overflow test, so that a rounding error
// neither breaks a line nor shrinks a text.
constexpr float kSlack = 0.5f;

// A half-open range of letters, with their total width and the largest letter size among them.
struct Line {
    std::size_t begin, end;
    float width, size;
};

template <typename T>
std::optional<T> ParseWhole(std::string_view text, int base) {
    // Succeeds only if the digits use up the whole text and fit T. Empty text, a leading space
    // and, for eight bits, 256 all give nullopt.
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
        {"red", 0xFF0000},    {"green", 0x00C000}, {"blue", 0x0000FF},  {"yellow", 0xFFFF00},
        {"orange", 0xFFA500}, {"white", 0xFFFFFF}, {"black", 0x000000}, {"grey", 0x808080}};
    for (const auto& [name, rgb] : kNamed) {
        if (text == name) return Color::Hex(rgb);
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto bits = ParseWhole<std::uint32_t>(text.substr(1), 16);
    if (!bits) return std::nullopt;
    // With eight digits the last two are alpha: #FF000080 gives red at 128/255, about half.
    return text.size() == 7 ? Color::Hex(*bits) : Color::Hex(*bits >> 8, (*bits & 0xFF) / 255.0f);
}

/// The colours and sizes that are open at a point of the text.
struct OpenTags {
    /// False for anything but a well-formed tag, which is then shown as written.
    bool Apply(std::string_view tag) {
        while (tag.ends_with(' ')) tag.remove_suffix(1);
        // Without an equals sign, find gives npos and adding 1 wraps to 0, so the value is the
        // whole tag. The starts_with tests then keep a bare "red" from passing as a colour.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (const auto color = ParseColor(value); color && tag.starts_with("color=")) {
            colors.push_back(*color);
        } else if (const auto size = ParseWhole<std::uint8_t>(value, 10); size && tag.starts_with("size=")) {
            // Parsed as eight bits, so sizes run from 0 to 255 and a larger one leaves the tag as
            // written.
            sizes.push_back(*size);
        } else if (tag == "/color" && !colors.empty()) {
            // Closing uncovers the colour opened before it. Colours and sizes have separate
            // stacks, so their tags may overlap without nesting.
            colors.pop_back();
        } else if (tag == "/size" && !sizes.empty()) {
            sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }

    std::vector<Color> colors;
    std::vector<float> sizes;
};

/// Characters that draw nothing of their own, or draw on the letter before them. Neither typeface holds a script
/// written from right to left, so its letters are stand-ins, and the marks that set a direction are left out with
/// nothing to turn round.
bool SteersOthers(char32_t code) {
    struct Span {
        char32_t first, last;
    };
    static constexpr Span kSpans[] = {
        {0x0000, 0x001F},    // controls
        {0x007F, 0x009F},    // more controls
        {0x00AD, 0x00AD},    // the soft hyphen
        {0x0300, 0x036F},    // accents
        {0x0483, 0x0489},    // Cyrillic marks
        {0x061C, 0x061C},    // the Arabic letter mark
        {0x180B, 0x180F},    // Mongolian variation selectors
        {0x1AB0, 0x1AFF},    // more accents
        {0x1DC0, 0x1DFF},    // and more
        {0x200B, 0x200F},    // zero widths, joiners, direction marks
        {0x2028, 0x202E},    // line and paragraph breaks, embedded directions
        {0x2060, 0x206F},    // word joiners, isolated directions
        {0x20D0, 0x20FF},    // marks for symbols
        {0xFE00, 0xFE0F},    // variation selectors
        {0xFE20, 0xFE2F},    // half marks
        {0xFEFF, 0xFEFF},    // the byte order mark
        {0xFFF9, 0xFFFC},    // annotations and the object stand-in
        {0x1F3FB, 0x1F3FF},  // skin tones
        {0xE0000, 0xE0FFF},  // tags and more variation selectors
    };
    return std::ranges::any_of(kSpans, [code](const Span& span) { return code >= span.first && code <= span.last; });
}

std::vector<Letter> ReadLetters(std::string_view text, const TextFormat& format) {
    const std::u32string codes = utf8::Decode(text);
    std::vector<Letter> letters;
    letters.reserve(codes.size());
    OpenTags open;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::size_t close = format.tags && codes[i] == U'<' ? codes.find(U'>', i) : codes.npos;
        // A rejected tag consumes nothing: its "<" goes on as an ordinary character and the rest
        // is read after it. An accepted one moves i to its ">", which the loop then steps over.
        if (close != codes.npos && open.Apply(utf8::Encode(codes.substr(i + 1, close - i - 1)))) {
            i = close;
        } else if (const auto accented = letters.empty() ? std::nullopt : DrawnWith(letters.back().code, codes[i])) {
            // Tried before ShownAs, which would leave the accent out. The merged letter keeps the
            // size and colour it already had.
            letters.back().code = *accented;
        } else if (const Shown shown = codes[i] == U'\n' ? Shown::Drawn : ShownAs(codes[i]); shown != Shown::Left) {
            const char32_t code = shown == Shown::StandIn ? kStandIn : codes[i];
            // Characters that were left out do not end a run, as only the last stored letter is
            // compared. A newline or a drawn letter does.
            if (code == kStandIn && !letters.empty() && letters.back().code == kStandIn) continue;
            letters.push_back({.code = code,
                               .size = open.sizes.empty() ? format.size : open.sizes.back(),
                               .color = open.colors.empty() ? std::nullopt : std::optional(open.colors.back())});
        }
    }
    return letters;
}

float WidthOf(const Letter& letter) {
    return font::Advance(letter.code) * letter.size;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t kFirstWideCharacter = 0x2E80;
    constexpr std::u32string_view kNeverFirst = U" ,.!?:;%)，。！？：；、）》”…";
    constexpr std::u32string_view kNeverLast = U"(（《“";
    // A space may not start a line, so a break between words falls after it and the space stays on
    // the upper line.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U' ' || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

/// Where the line that starts at `begin` ends. A word that is too long by itself is left whole, and sticks out.
std::size_t EndOfLine(std::span<const Letter> letters, std::size_t begin, const TextFormat& format, float room) {
    // Equal to begin means that no break has been found yet.
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < letters.size(); ++i) {
        if (letters[i].code == U'\n') return i;
        if (i > begin && MayBreakBetween(letters[i - 1].code, letters[i].code)) lastBreak = i;
        width += WidthOf(letters[i]);
        // A space may hang over the edge without forcing a break. After a word too long for the
        // line, the next possible break is taken, since the width is already exceeded.
        if (format.wrap && width > room + kSlack && letters[i].code != U' ' && lastBreak > begin) return lastBreak;
    }
    return letters.size();
}

std::vector<Line> BreakLines(std::span<const Letter> letters, const TextFormat& format, float room) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < letters.size();) {
        const std::size_t end = EndOfLine(letters, begin, format, room);
        const bool wrapped = end < letters.size() && letters[end].code != U'\n';
        // The space at a wrap is dropped so that it does not shift aligned text. Size starts from
        // the first letter, which for an empty line is its newline, so blank lines keep their
        // height.
        Line line{begin, wrapped && letters[end - 1].code == U' ' ? end - 1 : end, 0, letters[begin].size};
        for (const Letter& letter : letters.subspan(begin, line.end - begin)) {
            line.width += WidthOf(letter);
            line.size = std::max(line.size, letter.size);
        }
        lines.push_back(line);
        // A newline is skipped, while a wrap goes on at the letter it stopped before. Either way
        // begin advances, so the loop ends. A final newline adds no empty line.
        begin = wrapped ? end : end + 1;
    }
    return lines;
}

/// Spacing counts only between lines, so one line fits a rectangle as tall as its em.
Vec2 ExtentOf(std::span<const Line> lines, float lineSpacing) {
    Vec2 extent{0};
    for (const Line& line : lines) {
        // Two lines of size 36 at spacing 1.2 are 36 + 43.2 = 79.2 tall.
        extent = {std::max(extent.x, line.width), extent.y + line.size * (&line == &lines[0] ? 1 : lineSpacing)};
    }
    return extent;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& box) {
    std::vector<Letter> letters = ReadLetters(text, format);
    TextLayout layout;
    std::vector<Line> lines;
    for (float size = format.size;;) {
        // Broken anew at each size, as smaller letters may need fewer lines.
        lines = BreakLines(letters, format, box.Size().x);
        layout.extent = ExtentOf(lines, format.lineSpacing);
        layout.overflows = glm::any(glm::greaterThan(layout.extent, box.Size() + kSlack));
        if (!layout.overflows || format.minSize <= 0 || size <= format.minSize) break;
        // From 36 with a minimum of 30, the sizes tried are 34.56, 33.18, 31.85, 30.58 and 30. The
        // max lands exactly on the minimum, which ends the loop.
        const float smaller = std::max(size * kShrinkStep, format.minSize);
        // Scales by the ratio, so letters sized by tags keep their proportion to the rest.
        for (Letter& letter : letters) letter.size *= smaller / size;
        size = smaller;
    }

    layout.lineCount = static_cast<int>(lines.size());
    layout.letters.reserve(letters.size());
    // The enum values 0, 1 and 2 halved give the share of the spare height above the text, so
    // their order matters. When the text is too tall the spare is negative, and middle alignment
    // sticks out equally at both ends.
    float y = box.max.y - (box.Size().y - layout.extent.y) * static_cast<int>(format.verticalAlign) / 2;
    for (const Line& line : lines) {
        y -= line.size * (&line == &lines[0] ? 1 : format.lineSpacing);
        // Puts the middle of the capitals at half the line's size: at 36 the baseline is 5.94
        // above the bottom. Smaller letters share the baseline of the largest.
        Vec2 pen{box.min.x + (box.Size().x - line.width) * static_cast<int>(format.align) / 2,
                 y + line.size * (0.5f - kLetterMiddle)};
        for (Letter letter : std::span(letters).subspan(line.begin, line.end - line.begin)) {
            letter.origin = pen;
            pen.x += WidthOf(letter);
            // Spaces move the pen but are not stored, so indices here do not match those of the
            // text.
            if (letter.code != U' ') layout.letters.push_back(letter);
        }
    }
    return layout;
}

std::optional<char32_t> DrawnWith(char32_t letter, char32_t accent) {
    const char32_t composed = Composed(letter, accent);
    // An accented form that the typefaces lack is refused, which keeps the plain letter.
    if (composed == 0 || ShownAs(composed) != Shown::Drawn) return std::nullopt;
    return composed;
}

Shown ShownAs(char32_t code) {
    // Comes before the font check, so such a character is left out even if a typeface holds it.
    if (SteersOthers(code)) return Shown::Left;
    return font::Holds(code) ? Shown::Drawn : Shown::StandIn;
}

namespace utf8 {

std::u32string Decode(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    // Indexed by the count of leading one bits: 0 is ASCII, and 1 is a stray continuation byte,
    // whose impossible minimum rejects it. The others refuse overlong forms, such as C0 80 for
    // zero.
    constexpr char32_t kLeastOfLength[] = {0, 0x110000, 0x80, 0x800, 0x10000};
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7F >> length);
        int taken = 1;
        // Stops at the first byte that is not a continuation, so a cut-off sequence becomes one
        // replacement and the next character is still read whole.
        for (; taken < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++taken) {
            // E4 BD A0 gives 4, then 0x13D, then 0x4F60.
            code = code << 6 | (text[i++] & 0x3F);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        // The length test must come first, as it keeps the table index within bounds.
        const bool sound = length <= 4 && taken >= length && code >= kLeastOfLength[length] && code <= 0x10FFFF;
        codes += sound && !surrogate ? code : kReplacement;
    }
    return codes;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The shifted mask supplies the lead's marker bits, C0, E0 or F0. U+00E9 has one following
        // byte and becomes C3 A9.
        bytes += static_cast<char>(following == 0 ? code : (0xFF80 >> following & 0xFF) | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

}  // namespace utf8
