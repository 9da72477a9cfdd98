/*
 * Tests the tables of events, products, country prices and tooltips once they are filled, and
 * throws at the first broken rule. Lists, colours and captions stay text in the database; they are
 * parsed here just to test them, and the results are dropped. Products, countries and tooltips
 * have no key check, so a table with only a header passes.
 */
#include <algorithm>
#include <limits>

#include "core/rules/equipment.h"
#include "core/save/player_info.h"
#include "core/tables/cell_formats.h"
#include "core/tables/loading/checks.h"

namespace tables {
namespace {

constexpr int kBrightestChannel = 255;

void CheckPackItems(const TableReader& reader, const std::string& cell, int lastId, int mostAmount) {
    const auto items = ParsePackItems(cell);
    reader.Require(cell, items.has_value(), "must be 0, or pairs of whole numbers joined by /");
    for (const auto& [id, amount] : *items) {
        reader.Require(cell, id >= 1 && id <= lastId, "holds an unknown id");
        reader.Require(cell, amount >= 1 && amount <= mostAmount, "holds an impossible level or count");
    }
}

void CheckProduct(const TableReader& reader, const PurchasingData& product) {
    reader.RequireNotNegative(product.DiaCount, product.SeniorBox, product.GoldCount);
    CheckPackItems(reader, product.EquipID, equipment::kItemCount, equipment::kMaxLevel);
    // Gun pairs carry fragment counts, which have no ceiling here, so the largest int leaves just
    // the test for at least 1. Item pairs carry levels and stop at kMaxLevel.
    CheckPackItems(reader, product.GunID, kGunCount, std::numeric_limits<int>::max());
}

bool IsColor(std::string_view cell) {
    const auto channels = ParseList<int>(cell, ",");
    const auto inRange = [](int channel) { return channel >= 0 && channel <= kBrightestChannel; };
    // A cell that did not parse fails before the list is touched. 255,200,60 passes, 255,200 fails
    // on the count and 256,0,0 on the range.
    return channels && channels->size() == 3 && std::ranges::all_of(*channels, inRange);
}

bool IsTextKey(std::string_view cell) {
    const auto key = ParseNumber<int>(cell);
    return key && !EnumName(static_cast<STR>(*key)).empty();
}

void CheckCaption(const TableReader& reader, const std::string& cell) {
    const std::size_t colon = cell.find(':');
    // The colon test must come first: substr with npos would return the whole cell, and a bare
    // text ID would then pass. Of "12:x" only the 12 is looked up.
    reader.Require(cell, colon != std::string::npos && IsTextKey(cell.substr(0, colon)),
                   "must be the ID of a text, a colon and a suffix");
}

void CheckTooltip(const TableReader& reader, const ItemData& item) {
    reader.RequireTextKey(item.Name);
    reader.Require(item.RGB, IsColor(item.RGB), "must be three numbers from 0 to 255 joined by commas");
    reader.Require(item.Level, ParseNumber<int>(item.Level).has_value(), "must be a whole number");
    if (item.Type == "Box") reader.Require(item.Des, IsTextKey(item.Des), "of a box must be the ID of a text");
    if (item.Type == "Weapon") CheckCaption(reader, item.WeaponDes);
    if (item.Type == "Equip") CheckCaption(reader, item.EquipDes);
    reader.RequireSprite(item.icon);
}

}  // namespace

void CheckServiceTables(const TableReader& reader, const GameDB& db) {
    constexpr auto kEvents = EnumValues<AttributionEventType>();
    // Rows may stand in any order and an event may repeat, because only the presence of each event
    // is tested.
    reader.RequireRowForEach(db.eventDatas, &EventData::EventName, kEvents);
    reader.RequireRowForEach(db.androidEvntDatas, &AndroidEvntData::EventName, kEvents);
    for (const PurchasingData& product : db.purchasers) CheckProduct(reader, product);
    for (const IPData& country : db.iPDatas) reader.RequireNotNegative(country.CPM0);
    for (const ItemData& item : db.itemDatas) CheckTooltip(reader, item);
}

}  // namespace tables
