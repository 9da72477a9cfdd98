/*
 * Tests the tables of upgrades, equipment, rewards, boxes and first steps once they are filled,
 * and throws at the first cell that breaks a rule. Each table first goes through RequireKeys,
 * which proves the row count and that every ID matches its place; later steps that index rows
 * directly rest on that. Cells are passed on as references into the database, because the reader
 * finds the one to blame by its address.
 */
#include "core/rules/equipment.h"
#include "core/save/player_info.h"
#include "core/tables/cell_formats.h"
#include "core/tables/loading/checks.h"

namespace tables {
namespace {

// The screens and the save are built for exactly these many rows.
constexpr int kArmourCount = 2;
constexpr int kIncomeLevelCount = 100;
constexpr int kTaskCount = 8;
constexpr int kWheelSlotCount = 6;
constexpr int kBoxCount = 3;
constexpr int kGiftCount = 3;
constexpr int kTutorialStepCount = 6;

void CheckUpgrades(const TableReader& reader, const GameDB& db) {
    reader.RequireKeys(db.armorDatas, &ArmorData::ID, 1, kArmourCount);
    for (const ArmorData& armour : db.armorDatas) {
        reader.RequireSprite(armour.icon);
        reader.RequireNotNegative(armour.Upgrade, armour.PriceAdd);
    }
    reader.RequireKeys(db.talentDatas, &TalentData::ID, 1, kTalentCount);
    for (const TalentData& talent : db.talentDatas)
        reader.RequireNotNegative(talent.Money, talent.AddMoney, talent.LevelLimit);
    reader.RequireKeys(db.particleDatas, &ParticleData::ID, 1, kGunEffectCount);
    for (const ParticleData& effect : db.particleDatas) reader.RequireNotNegative(effect.Target, effect.Power);
}

void CheckEquipment(const TableReader& reader, const std::vector<EquipData>& items) {
    reader.RequireKeys(items, &EquipData::ID, 1, equipment::kItemCount);
    for (const EquipData& item : items) {
        reader.RequireSprite(item.EquipName, "items/");
        reader.RequireNotNegative(item.Add, item.Rate);
        // RequireKeys has put the item with ID n at index n - 1, and the first kind fills the
        // first IDs. With an id of kind * 4 + tier, item 6 is tier 2 of kind 1 and is compared
        // with items[1], the item with ID 2.
        const EquipData& firstOfTier = items[equipment::TierOf(item.ID) - 1];
        reader.Require(item.Rate, item.Rate == firstOfTier.Rate, "must be the same for all items of a tier");
    }
}

void CheckDailyRewards(const TableReader& reader, const GameDB& db) {
    reader.RequireKeys(db.missionDatas, &MissionData::ID, 1, kTaskCount);
    for (const MissionData& task : db.missionDatas) {
        reader.RequirePositive(task.Target, task.AwardNum);
        // The match is exact, capitals included. The row's own note takes anything but "Gold" as
        // diamonds, so a cell such as "gold" would otherwise change the reward without an error.
        reader.RequireOneOf(task.AwardType, {"Gold", "Diamonds"});
        reader.RequireOneOf(task.Title, {"NORMAL", "KILL", "ONLINE", "OPENBOX", "EQUIP", "TURN", "WATCHAD", "TALENT"});
    }
    reader.RequireKeys(db.signInDatas, &SignInData::ID, 1, kSignInDayCount);
    for (const SignInData& day : db.signInDatas) reader.RequirePositive(day.Num);
    reader.RequireKeys(db.prizeDatas, &PrizeData::ID, 1, kWheelSlotCount);
    for (const PrizeData& slot : db.prizeDatas) reader.RequirePositive(slot.Num);
    reader.RequireKeys(db.offlineDatas, &OfflineData::ID, 1, kIncomeLevelCount);
    for (const OfflineData& level : db.offlineDatas) reader.RequirePositive(level.Income);
}

Range CheckedRange(const TableReader& reader, const std::string& cell) {
    const auto range = ParseRange(cell);
    reader.Require(cell, range && range->low > 0, "must be a range above 0 such as 3*5");
    // Require has thrown by now if the cell did not parse, so there is a value to take.
    return *range;
}

void CheckBoxes(const TableReader& reader, const std::vector<BoxData>& boxes) {
    reader.RequireKeys(boxes, &BoxData::ID, 1, kBoxCount);
    for (const BoxData& box : boxes) {
        CheckedRange(reader, box.Machinery);
        CheckedRange(reader, box.Diamond);
        const Range levels = CheckedRange(reader, box.Equip);
        reader.Require(box.Equip, levels.high <= equipment::kMaxLevel, "goes past an item's highest level");
        const Range cards = CheckedRange(reader, box.RewardCount);
        // With the upper end left out, 3*5 stands for 3 or 4 cards, and 3*3 would leave no count
        // to pick.
        reader.Require(box.RewardCount, cards.low < cards.high, "leaves out its upper end, which must be the greater");
        reader.RequirePositive(box.OpenTime, box.AccelerationTime, box.DiamondOpenCount);
    }
}

void CheckFirstSteps(const TableReader& reader, const GameDB& db) {
    const auto& gifts = db.newBehaviourScripts;
    reader.RequireKeys(gifts, &NewPlayerWaveAward::ID, 1, kGiftCount);
    // The key check above has to run first: it guarantees the three rows that are indexed here. A
    // row's place decides what its AwardID refers to, so each one has its own upper limit.
    reader.RequireBetween(gifts[0].AwardID, 1, kGunCount);
    reader.RequireBetween(gifts[1].AwardID, 1, kBoxCount);
    reader.RequireBetween(gifts[2].AwardID, 1, equipment::kItemCount);

    reader.RequireKeys(db.noviceGuideDatas, &NoviceGuideData::ID, 1, kTutorialStepCount);
    for (const NoviceGuideData& step : db.noviceGuideDatas) {
        reader.RequireTextKey(step.Des);
        // The last step is only the flag of the walk-through, which would never open once something chained on to it.
        const bool mayChain = step.ID + 1 < kTutorialStepCount;
        // With six steps, ID 4 gives 5 < 6 and may hold any number, while ID 5 gives 6 < 6, which
        // is false, so steps 5 and 6 must hold 0.
        reader.Require(step.IsNext, mayChain || step.IsNext == 0, "must be 0 in the last two steps");
    }
}

}  // namespace

void CheckProgressTables(const TableReader& reader, const GameDB& db) {
    CheckUpgrades(reader, db);
    CheckEquipment(reader, db.equipDatas);
    CheckDailyRewards(reader, db);
    CheckBoxes(reader, db.boxDatas);
    CheckFirstSteps(reader, db);
}

}  // namespace tables
