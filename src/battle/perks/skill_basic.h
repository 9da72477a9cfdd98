#pragma once

#include <vector>

#include "core/tables/run_records.h"

struct SkillData;

/// A perk that the hero has taken, once or several times over. Its numbers come from its row of the perk table.
class SkillBasic {
public:
    SkillBasic(const SkillData& row, ClassEnum::HeroData& hero);
    virtual ~SkillBasic() = default;

    /// Applies the perk at its present strength.
    virtual void Activate() {}
    /// Every physics step of a level.
    virtual void OnUpdate() {}
    /// At every hit: whether the perk boosts this one.
    virtual bool OnExit() { return false; }
    /// The perk is taken once more.
    virtual void OverlayData() { ++count; }

    int GetCount() const { return count; }
    const std::vector<int>& GetaddData() const { return addData; }
    /// The first number as a percentage, times the stacks: 0.6 for two picks of 30.
    float StackedShare() const;
    int RefProbability(int i) const;

    SkillType GameType;

protected:
    int count = 0;
    std::vector<int> probablityData;
    std::vector<int> addData;
    ClassEnum::HeroData& HeroData;
};
