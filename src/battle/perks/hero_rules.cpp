/*
 * Works out a hero run's numbers from plain values: where a level stands in its chain, whether it
 * offers a perk, which perks are drawn and what the kills pay. Nothing here keeps state between
 * calls.
 */
#include "battle/perks/hero_rules.h"

#include "core/rules/sections.h"
#include "platform/random.h"

namespace hero {
namespace {

constexpr int kLevelsBetweenPerks = 3;
constexpr int kGoldPerKill = 10;
constexpr int kGoldPerKillWithPerk = 13;

}  // namespace

// The chain is the level's section, and the +1 makes its first level position 1, not 0.
int ChainPosition(int level) {
    return level - sections::FirstLevelOf(sections::SectionOf(level)) + 1;
}

// Of positions 1 to 11, these are 1, 3, 6 and 9.
bool OffersPerk(int chainPosition) {
    return chainPosition == 1 || chainPosition % kLevelsBetweenPerks == 0;
}

// A picked perk leaves the pool, so none comes twice. `count` must not exceed the size of the
// pool, which is one smaller once the gold perk is held.
std::vector<SkillType> DrawPerks(int count, bool hasGoldPerk) {
    std::vector<SkillType> left;
    for (const SkillType type : EnumValues<SkillType>()) {
        if (type != SkillType::Gold || !hasGoldPerk) left.push_back(type);
    }
    std::vector<SkillType> drawn;
    for (int i = 0; i < count; ++i) {
        const auto pick = left.begin() + rng::Int(0, static_cast<int>(left.size()));
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}

// With a `killCount` of 5 and a `headCount` of 2 this gives 70, or 91 with the perk.
int GoldFor(const ClassEnum::GameData& tally, bool hasGoldPerk) {
    // A head shot is a kill too, so it counts twice.
    return (tally.killCount + tally.headCount) * (hasGoldPerk ? kGoldPerKillWithPerk : kGoldPerKill);
}

}  // namespace hero
