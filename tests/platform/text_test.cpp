#include <gmock/gmock.h>

#include "platform/ui/text_layout.h"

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

}  // namespace
