#include <gmock/gmock.h>

#include "platform/error.h"
#include "platform/options.h"
#include "platform/ui/font.h"
#include "platform/ui/text_layout.h"
#include "support/damaged_assets.h"

namespace {

/// The letters as they are set, with a bar between lines.
std::string Set(std::string_view text, const TextFormat& format, float width) {
    const TextLayout layout = LayOutText(text, format, Rect::Around({}, {width, 1000}));
    std::u32string set;
    for (const auto& letter : layout.letters) {
        if (!set.empty() && letter.origin.y != (&letter)[-1].origin.y) set += U'|';
        set += letter.code;
    }
    return utf8::Encode(set);
}

TEST(Text, WrapsBetweenWordsAndChineseCharactersButNotBeforePunctuation) {
    const TextFormat format{.size = 40, .wrap = true};
    EXPECT_EQ(Set("aim and fire\nnow", format, 170), "aimand|fire|now");
    EXPECT_EQ(Set("瞄准敌人，然后开火", format, 170), "瞄准敌|人，然后|开火");
}

TEST(Text, ShrinksToFitAndSaysWhenItCannot) {
    const Rect box = Rect::Around({}, {200, 60});
    const TextLayout shrunk = LayOutText("Headshot bonus", {.size = 50, .minSize = 10}, box);
    EXPECT_FALSE(shrunk.overflows);
    EXPECT_THAT(shrunk.extent.x, testing::AllOf(testing::Gt(185), testing::Le(201)));
    EXPECT_TRUE(LayOutText("Headshot bonus", {.size = 50, .minSize = 45}, box).overflows);
}

TEST(Text, ObeysWellFormedTagsUnlessTheyAreSwitchedOff) {
    const char* text = "a<color=#FF0000 ><size=80>b</size></color><size=x>";
    const TextLayout layout = LayOutText(text, {}, Rect::Around({}, {1000, 100}));
    EXPECT_EQ(layout.letters[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(layout.letters[1].size, 80);
    EXPECT_EQ(Set(text, {}, 1000), "ab<size=x>");
    EXPECT_EQ(Set(text, {.tags = false}, 1000), "a<color=#FF0000><size=80>b</size></color><size=x>");
}

TEST(Text, BadBytesBecomeReplacementCharacters) {
    for (const char* bad : {"\xFF", "\x80", "\xC0\x80", "\xED\xA0\x80", "\xE4\xB8", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(utf8::Decode(std::string(bad) + "a"), U"\uFFFDa");
    }
    EXPECT_EQ(utf8::Encode(utf8::Decode("aé枪🎯")), "aé枪🎯");
}

struct Name {
    const char* written;
    const char* shown;  ///< Without its spaces; "?" stands for the stand-in.
};

/// Names as players type them, or as a server sends them: each shows without a letter that neither typeface draws.
constexpr Name kNames[] = {
    {"Zoë Ivanova", "ZoëIvanova"},
    {"王小明", "王小明"},
    {"Пётр", "Пётр"},
    {"Zoe\u0308", "Zoë"},                          // an accent written after its letter
    {"Vie\u0323\u0302t A\u030A", "ViệtÅ"},         // two on one letter, and the ring
    {"q\u0301", "q"},                              // one that no character holds
    {"Z\u0335\u0353a\u0336\u0354l\u0337", "Zal"},  // a pile of them
    {"Ali 😀", "Ali?"},
    {"👨\u200D👩\u200D👧\u200D👦 Dan", "?Dan"},  // one stand-in for a family of four
    {"🇫🇷👍🏽", "?"},               // flags and skin tones
    {"محمد 7", "?7"},
    {"שלום עולם", "??"},
    {"A\u202EB\u202C\u2067C\u2069\u200F", "ABC"},  // direction set, embedded and marked
    {"Bo\tb\x01\x7F\u0085", "Bob"},
    {"\u200Bx\uFEFF\u00AD", "x"},
    {"N\xFF\xFEo", "N?o"},  // bytes that are no UTF-8
};

TEST(Text, NamesFromAnywhereShowOnlyWhatTheTypefacesDraw) {
    for (const Name& name : kNames) {
        const std::string set = Set(name.written, {.tags = false}, 1000);
        std::u32string shown = utf8::Decode(set);
        for (const char32_t code : shown) EXPECT_TRUE(font::Holds(code)) << name.written;
        std::ranges::replace(shown, kStandIn, U'?');
        EXPECT_EQ(utf8::Encode(shown), name.shown) << name.written;
    }
}

struct DamagedFont {
    const char* name;
    const char* file;
    char32_t letter;  ///< One that the file must draw.
    /// Of the real file's bytes, this share is kept, and this is written after them.
    float kept;
    const char* tail = "";
};

void PrintTo(const DamagedFont& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedFonts : public testing::TestWithParam<DamagedFont> {};

TEST_P(DamagedFonts, NameTheirFileAtTheFirstLetter) {
    const DamagedFont& damage = GetParam();
    DamagedAssets assets;
    const std::string real = assets.Real(damage.file);
    assets.Replace(damage.file, real.substr(0, static_cast<std::size_t>(real.size() * damage.kept)) + damage.tail);
    try {
        font::Advance(damage.letter);
        ADD_FAILURE() << "The font was taken as it is.";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(std::string(damage.file) + " is damaged"));
    }
}

INSTANTIATE_TEST_SUITE_P(HalfOrNone, DamagedFonts,
                         testing::Values(DamagedFont{"HalfMain", "fonts/main.ttf", U'A', 0.5f},
                                         DamagedFont{"GarbledMain", "fonts/main.ttf", U'7', 0, "not a font"},
                                         DamagedFont{"HalfFallback", "fonts/fallback.ttc", U'枪', 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MessageBox, TextIsCutIntoLinesBetweenWordsAndAfterTheSlashesOfAPath) {
    const std::string_view message =
        "/home/someone/.local/share/trevanok/games/assets/shaders/mesh.vert is damaged. Build or install the game "
        "again.";
    EXPECT_EQ(WrapForMessageBox(message, 24),
              "/home/someone/.local/\n"
              "share/trevanok/games/\n"
              "assets/shaders/mesh.vert\n"
              "is damaged. Build or\n"
              "install the game again.");
    EXPECT_EQ(WrapForMessageBox("abcdefghij klm", 4), "abcd\nefgh\nij\nklm");
    EXPECT_EQ(WrapForMessageBox("short enough", 44), "short enough");
}

}  // namespace
