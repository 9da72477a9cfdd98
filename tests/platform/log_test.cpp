/*
 * Checks that logged text cannot forge lines or send control codes to a terminal, and that very
 * long text is cut.
 */
#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace {

TEST(Log, TextFromOutsideIsWrittenEscapedAndCutShort) {
    // `\x9B` is closed before "2J" because a hex escape swallows each hex digit that follows.
    // Backslashes are doubled, so an escaped newline differs from a typed `\n`.
    const struct {
        std::string said, written;
    } cases[] = {
        {"plain words, 中文 and é", "plain words, 中文 and é"},
        {"\x1b]0;title\x07 and \x1b[31mred", "\\x1B]0;title\\x07 and \\x1B[31mred"},
        {"name\nwarning: forged", "name\\nwarning: forged"},
        {"\r\t\x7F", "\\x0D\\x09\\x7F"},
        {"a \\n is no line", "a \\\\n is no line"},
        // A control of the second range, a byte that starts nothing, a letter cut off, an overlong slash.
        {"\xC2\x9B"
         "2J",
         "\\xC2\\x9B2J"},
        {"\xFF", "\\xFF"},
        {"\xE4\xB8", "\\xE4\\xB8"},
        {"\xC0\xAF", "\\xC0\\xAF"},
    };
    for (const auto& [said, written] : cases) {
        const LogCapture log;
        logging::Info("{}", said);
        logging::Tell("{}", said);
        EXPECT_THAT(log.lines, testing::ElementsAre(written, written)) << said;
    }

    const LogCapture log;
    logging::Info("{}", std::string(1'000'000, 'x'));
    ASSERT_THAT(log.lines, testing::SizeIs(1));
    EXPECT_LT(log.lines[0].size(), 1100u);
    // Of 1,000,000 bytes the first 1000 are kept; the limit of 1100 leaves room for this ending.
    EXPECT_THAT(log.lines[0], testing::EndsWith("[999000 bytes more]"));
}

}  // namespace
