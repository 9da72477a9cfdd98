/*
 * Parses a small CSV text, then loads the authored tables with one defect at a time and checks
 * that a FatalError stops the start and names the file, line and column. Apply damages a copy of
 * one file's text, and the read callback given to tables::Load hands out that copy for the damaged
 * file and the authored text for the others. The files themselves are not changed.
 */
#include <gmock/gmock.h>

#include "core/tables/loading/csv.h"
#include "core/tables/loading/load_tables.h"
#include "core/text/my_game.h"
#include "platform/error.h"
#include "support/authored_tables.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Csv, ReadsWhatSpreadsheetsWrite) {
    // The text opens with a UTF-8 byte order mark and mixes both kinds of line end. The blank line
    // and the note yield no entry. Inside quotes a comma is plain text and a doubled mark stands
    // for one, while the space before x is kept.
    const auto lines = csv::Parse("t.csv",
                                  "\xEF\xBB\xBF"
                                  "a,b\r\n\r\n# a note\n\"1,\"\"2\"\"\",\n, x");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0].cells, ElementsAre("a", "b"));
    EXPECT_THAT(lines[1].cells, ElementsAre("1,\"2\"", ""));
    EXPECT_THAT(lines[2].cells, ElementsAre("", " x"));
    // Skipped lines still count: a,b is 1, the blank 2, the note 3 and the quoted row 4.
    EXPECT_EQ(lines[2].number, 5);
}

/// One cell of an authored file changed, or with `kWholeLine` its line replaced.
struct Damage {
    // Lines and columns are counted from 1, which leaves 0 free as a marker.
    static constexpr int kWholeLine = 0;

    std::string file;
    int line;
    int column;
    std::string text;
    std::string complaint;
};

// Counts bare newlines and commas without regard to quotes, so the line and column must exist and
// no quoted comma may stand before the cell.
std::string Apply(const Damage& damage, std::string text) {
    std::size_t start = 0;
    for (int line = 1; line < damage.line; ++line) start = text.find('\n', start) + 1;
    for (int column = 1; column < damage.column; ++column) start = text.find(',', start) + 1;
    // For a whole line the column loop has not run, so start is still at the line's first
    // character.
    const std::size_t end = text.find_first_of(damage.column == Damage::kWholeLine ? "\n" : ",\n", start);
    return text.replace(start, end - start, damage.text);
}

TEST(TableLoading, DamageStopsTheStartAndSaysWhere) {
    const Damage damages[] = {
        {"tables/guns.csv", 1, 6, "Period", "line 1, column 6: the heading must be Interval"},
        {"tables/guns.csv", 3, 7, "3O", "line 3, column 7: BulletCount must be a whole number"},
        {"tables/guns.csv", 3, 7, "4294967296", "line 3, column 7: BulletCount must be a whole number"},
        {"tables/guns.csv", 3, 7, "0", "line 3, column 7: BulletCount must be above 0"},
        {"tables/guns.csv", 4, 11, "nan", "line 4, column 11: Dps must be a number"},
        {"tables/guns.csv", 2, 3, "cannon", "line 2, column 3: gunProp has no value"},
        {"tables/guns.csv", 2, 2, "AUG", "line 2, column 2: gunType belongs to another ID"},
        {"tables/levels.csv", 9, Damage::kWholeLine, "", "line 10, column 1: Scene must be 7"},
        {"tables/levels.csv", 508, Damage::kWholeLine, "", "line 508, column 1: row 506 is missing"},
        {"tables/levels.csv", 100, 21, "56", "line 100, column 21: WaveID must be from 1 to 55"},
        {"tables/levels.csv", 100, 3, "Moon", "line 100, column 3: SceneName must be the place"},
        {"tables/sign_in.csv", 2, Damage::kWholeLine, "1,Diamond", "line 2, column 3: there are 2 cells, not 3"},
        {"tables/boxes.csv", 2, 4, "9*3", "line 2, column 4: Machinery must be a range"},
        {"tables/boxes.csv", 2, 7, "4*4", "line 2, column 7: RewardCount"},
        {"tables/perks.csv", 2, 4, "50|", "line 2, column 4: Number must be two whole numbers"},
        {"tables/events.csv", 2, 2, "packb", "line 60, column 1: the row for AD_BalanceMultiAward is missing"},
        {"tables/products.csv", 2, 7, "6/20/7", "line 2, column 7: EquipID must be 0, or pairs"},
        {"tables/products.csv", 2, 8, "21/5", "line 2, column 8: GunID holds an unknown id"},
        {"text/texts.csv", 2, 3, "\"Gold", "line 2, column 3: the closing quotation mark is missing"},
        {"text/texts.csv", 2, 2, "GEM", "line 2, column 2: Key belongs to another ID"},
    };
    for (const Damage& damage : damages) {
        const auto read = [&](const std::string& file) {
            return file == damage.file ? Apply(damage, ReadAuthoredFile(file)) : ReadAuthoredFile(file);
        };
        // Only the start of the message is compared, so its wording may go on after the complaint.
        EXPECT_THAT([&] { tables::Load({.read = read}); },
                    ThrowsMessage<FatalError>(StartsWith(damage.file + ", " + damage.complaint)));
    }
}

TEST(TableLoading, ANameThatNoAssetHasStopsTheStart) {
    // The inner lambda copies the name, because it outlives the parameter it came from.
    const auto allBut = [](std::string missing) { return [=](const std::string& name) { return name != missing; }; };
    EXPECT_THAT([&] { tables::Load({.read = ReadAuthoredFile, .hasSprite = allBut("items/Hp2")}); },
                ThrowsMessage<FatalError>(HasSubstr("equipment.csv, line 3, column 2")));
    EXPECT_THAT([&] { tables::Load({.read = ReadAuthoredFile, .hasModel = allBut("display/AUG")}); },
                ThrowsMessage<FatalError>(HasSubstr("guns.csv, line 3, column 4")));
}

TEST(TableLoading, EveryAssetThatTheTablesNameIsBaked) {
    // No lookup is replaced here, unlike in the test above.
    EXPECT_NO_THROW(MyGame::Create());
}

}  // namespace
