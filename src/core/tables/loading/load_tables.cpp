/*
 * Fills a GameDB from CSV text and hands it out only after the checks have passed. Load first
 * turns the text rows into one list for each language, then reads the other tables and gives the
 * same reader and database to three groups of checks. The first failure throws, so a caller gets a
 * whole GameDB or none.
 */
#include "core/tables/loading/load_tables.h"

#include "core/tables/loading/checks.h"
#include "core/text/text_keys.h"

namespace tables {
namespace {

#define TEXT_ROW_FIELDS(FIELD)  \
    FIELD(int, ID)              \
    FIELD(STR, Key)             \
    FIELD(std::string, English) \
    FIELD(std::string, Chinese)
/// Both languages share a file, so that a translator sees them side by side.
struct TextRow {
    RECORD_FIELDS(TEXT_ROW_FIELDS)
};

void ReadTexts(const Source& source, GameDB& db) {
    TableReader reader{source};
    std::vector<TextRow> rows;
    reader.Read("text/texts.csv", rows);
    reader.RequireKeys(rows, &TextRow::ID, 0, static_cast<int>(kEnumCount<STR>) - 1);
    for (const TextRow& row : rows) {
        // RequireKeys has proved that a row's ID equals its place, and this ties the name in Key
        // to the same number. So the row with ID 2 is pushed third, and the text of a key stands
        // at index static_cast<int>(key) in both lists.
        reader.Require(row.Key, static_cast<int>(row.Key) == row.ID, "belongs to another ID");
        reader.Require(row.English, !row.English.empty(), "must not be empty");
        reader.Require(row.Chinese, !row.Chinese.empty(), "must not be empty");
        db.strTableEN.push_back(row.English);
        db.strTableCN.push_back(row.Chinese);
    }
}

void ReadTables(TableReader& reader, GameDB& db) {
    reader.Read("tables/guns.csv", db.gunData);
    reader.Read("tables/enemy_names.csv", db.npcNames);
    reader.Read("tables/enemy_gaits.csv", db.aniDatas);
    reader.Read("tables/levels.csv", db.sceneDatas);
    reader.Read("tables/tasks.csv", db.missionDatas);
    reader.Read("tables/sign_in.csv", db.signInDatas);
    reader.Read("tables/wheel.csv", db.prizeDatas);
    reader.Read("tables/armour.csv", db.armorDatas);
    reader.Read("tables/difficulty.csv", db.diffDatas);
    reader.Read("tables/income.csv", db.offlineDatas);
    reader.Read("tables/gun_effects.csv", db.particleDatas);
    reader.Read("tables/talents.csv", db.talentDatas);
    reader.Read("tables/equipment.csv", db.equipDatas);
    reader.Read("tables/perks.csv", db.skillDatas);
    reader.Read("tables/boxes.csv", db.boxDatas);
    reader.Read("tables/new_player_gifts.csv", db.newBehaviourScripts);
    reader.Read("tables/tutorial.csv", db.noviceGuideDatas);
    reader.Read("tables/ios_tokens.csv", db.iOSEvntDatas);
    reader.Read("tables/android_tokens.csv", db.androidEvntDatas);
    reader.Read("tables/events.csv", db.eventDatas);
    reader.Read("tables/products.csv", db.purchasers);
    reader.Read("tables/country_prices.csv", db.iPDatas);
    reader.Read("tables/pack_items.csv", db.itemDatas);
}

}  // namespace

GameDB Load(const Source& source) {
    GameDB db;
    ReadTexts(source, db);
    TableReader reader{source};
    ReadTables(reader, db);
    // The checks need the reader that did the reading, since it maps the address of a field to its
    // cell. Rows sorted, copied or added between the two steps would no longer match those
    // addresses.
    CheckBattleTables(reader, db);
    CheckProgressTables(reader, db);
    CheckServiceTables(reader, db);
    return db;
}

}  // namespace tables
