#include "battle/perks/skills.h"

#include <algorithm>

#include "platform/time/game_time.h"

namespace Skill {
namespace {

constexpr int kMagazinesPerPick = 4;
/// The body rolls its dodge in tenths.
constexpr float kDodgeSteps = 10;
/// What a further pick takes off the wait for a boosted hit, times the perk's second number.
constexpr int kSecondsSavedPerPick = 3;

}  // namespace

void SkillHp::Activate() {
    HeroData.CurrentHp = std::clamp(HeroData.CurrentHp + HeroData.maxhp * StackedShare(), 0.0f, HeroData.maxhp);
}

void SkillAddHo::Activate() {
    HeroData.maxhp = HeroData.hp * (1 + StackedShare());
    HeroData.CurrentHp = HeroData.maxhp;
}

void SkillGold::OverlayData() {
    SkillBasic::OverlayData();
    HeroData.Gold = 1;
}

void SkillBullet::OverlayData() {
    HeroData.bulletcount += kMagazinesPerPick;
}

void SkillDodge::Activate() {
    HeroData.Dodge = addData.at(0) * count / kDodgeSteps;
}

void SkillSeckill::Activate() {
    const int firstWait = addData.at(0);
    const int saved = kSecondsSavedPerPick * addData.at(1) * std::max(count - 1, 0);
    m_Time = std::max(std::min(firstWait - saved, firstWait), 0);
}

void SkillSeckill::OnUpdate() {
    waittime += game_time::Delta();
}

bool SkillSeckill::OnExit() {
    if (waittime < m_Time) return false;
    waittime = 0;
    return true;
}

}  // namespace Skill
