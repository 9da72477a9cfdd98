#pragma once

#include "battle/perks/skill_basic.h"

namespace Skill {

/// Heals a share of the hero's hit points, and more with each pick.
class SkillHp : public SkillBasic {
public:
    using SkillBasic::SkillBasic;
    void Activate() override;
};

/// Raises the hero's full hit points, and fills them.
class SkillAddHo : public SkillBasic {
public:
    using SkillBasic::SkillBasic;
    void Activate() override;
};

/// Raises the gun's damage. The gun reads its share when it is loaded.
class SkillAddDamage : public SkillBasic {
public:
    using SkillBasic::SkillBasic;
};

/// Makes the run's kills pay more.
class SkillGold : public SkillBasic {
public:
    using SkillBasic::SkillBasic;
    void OverlayData() override;
};

/// Gives spare magazines. It has no stacks.
class SkillBullet : public SkillBasic {
public:
    using SkillBasic::SkillBasic;
    void OverlayData() override;
};

/// Lets the hero dodge some hits altogether.
class SkillDodge : public SkillBasic {
public:
    using SkillBasic::SkillBasic;
    void Activate() override;
};

/// Boosts one hit every so many seconds, and sooner with each pick.
class SkillSeckill : public SkillBasic {
public:
    using SkillBasic::SkillBasic;
    void Activate() override;
    void OnUpdate() override;
    bool OnExit() override;

private:
    float m_Time = 0;    ///< Between boosted hits.
    float waittime = 0;  ///< Since the last one.
};

}  // namespace Skill
