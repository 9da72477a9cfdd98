/*
 * Turns a perk's table row into number lists and scales them by the stack count, which stays 0
 * until `OverlayData` runs.
 */
#include "battle/perks/skill_basic.h"

#include "core/tables/battle_rows.h"
#include "core/tables/cell_formats.h"

SkillBasic::SkillBasic(const SkillData& row, ClassEnum::HeroData& hero)
    : GameType(row.Type),
      probablityData(tables::ParseList<int>(row.Probability, "+").value()),
      addData(tables::ParseList<int>(row.Number, "|").value()),
      HeroData(hero) {}

// Dividing by 100.0f keeps the fraction: one stack of 25 gives 0.25, where integers would give 0.
float SkillBasic::StackedShare() const {
    return addData.at(0) * count / 100.0f;
}

int SkillBasic::RefProbability(int i) const {
    return probablityData.at(1) == 0 ? 0 : probablityData[0] + i * probablityData.at(i);
}
