#pragma once

#include <memory>
#include <vector>

#include "battle/perks/skill_basic.h"
#include "platform/per_run.h"

namespace ClassEnum {

/// A perk of the run.
struct SkillObj {
    ::SkillType SkillType;
    std::unique_ptr<::SkillBasic> SkillBasic;
};

}  // namespace ClassEnum

namespace Skill {

/// The hero run: the record and the perks that are carried through the levels of a chain.
class SkillMananger {
public:
    /// Replaces the last run. Pointers to its perks are void afterwards.
    static void StartHeroRun();
    static void Clear();

    static ClassEnum::HeroData& GetHero() { return *HeroData; }
    /// In the order in which they were first taken.
    static const std::vector<ClassEnum::SkillObj>& GetskillObjs() { return *skillObjs; }
    /// Null for a perk that has not been taken.
    static SkillBasic* GetSkillobj(SkillType type);

    /// Takes a perk, or stacks it. Null for a type that is no perk.
    static SkillBasic* AddState(SkillType type);
    /// At the start of a level: brings the dodge and the boosted shot up to their stacks.
    static void InfoData();
    static void OnUpdate();

private:
    static inline PerRun<ClassEnum::HeroData> HeroData;
    static inline PerRun<std::vector<ClassEnum::SkillObj>> skillObjs;
};

}  // namespace Skill
