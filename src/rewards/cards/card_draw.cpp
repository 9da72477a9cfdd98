/*
 * Draws the contents of boxes and airdrops by weighted chance, within the ranges of the box's
 * table row. Each card of a box is drawn by itself: first its kind, then an amount, and for a gun
 * a grade and an id of that grade. Nothing is granted here, but drawing a gun may reset a box
 * counter in the player's record, so a box must be drawn once and its result kept. BestNewGun
 * compares the cards with the guns owned, so it has to run before those cards are granted.
 */
#include "rewards/cards/card_draw.h"

#include <algorithm>

#include "core/rules/equipment.h"
#include "core/rules/saturating.h"
#include "core/rules/weighted_draw.h"
#include "core/save/player_info.h"
#include "core/tables/cell_formats.h"
#include "core/tables/data.h"
#include "platform/random.h"

using ClassEnum::AwaredType;

namespace cards {
namespace {

constexpr AwaredType kKinds[] = {AwaredType::Gold, AwaredType::Equip, AwaredType::Weapon, AwaredType::Diamond};
// Parallel to kKinds: weight i belongs to kind i, so both lists change together. The weights add
// up to 100, so gold comes up on about 40 cards in 100.
constexpr int kKindWeights[] = {40, 30, 20, 10};
constexpr int kGradeWeights[] = {50, 30, 20, 10};
constexpr int kTopGrade = 4;
constexpr int kGiftGuns[] = {4, 8, 16, 17};

constexpr tables::Range kGold{100, 350};
constexpr tables::Range kAirdropCards{6, 8};
constexpr tables::Range kAirdropLevels{3, 5};

/// Both ends included.
int DrawFrom(tables::Range range) {
    return rng::Int(range.low, range.high + 1);
}

int DrawFrom(std::string_view cell) {
    return DrawFrom(*tables::ParseRange(cell));
}

CardTypeData DrawItem(tables::Range levels) {
    const int level = DrawFrom(levels);
    const auto kind = static_cast<equipment::Kind>(rng::Int(0, equipment::kKindCount));
    return {AwaredType::Equip, level, equipment::IdOf(kind, 1)};
}

CardTypeData DrawGun(const BoxData& box, PlayerInfo& player) {
    const std::vector<int> guns = FilterGun(DrawGrade(player), player);
    const int id = guns.at(rng::Int(0, static_cast<int>(guns.size())));
    return {AwaredType::Weapon, DrawFrom(box.Machinery), id};
}

CardTypeData DrawCard(const BoxData& box, PlayerInfo& player) {
    switch (kKinds[PickWeighted(kKindWeights)]) {
    case AwaredType::Weapon: return DrawGun(box, player);
    case AwaredType::Equip: return DrawItem(*tables::ParseRange(box.Equip));
    case AwaredType::Diamond: return {AwaredType::Diamond, DrawFrom(box.Diamond)};
    case AwaredType::Gold: break;
    }
    return {AwaredType::Gold, DrawFrom(kGold)};
}

}  // namespace

std::vector<CardTypeData> DrawBox(const BoxData& box, int rate, PlayerInfo& player) {
    const auto [fewest, tooMany] = *tables::ParseRange(box.RewardCount);
    // The upper end is left out here, unlike in DrawFrom: a range of 3 to 5 gives 3 or 4 cards.
    std::vector<CardTypeData> drawn(rng::Int(fewest, tooMany));
    for (CardTypeData& card : drawn) {
        card = DrawCard(box, player);
        // For an item the count is its level, so `rate` raises that too.
        card.count = SaturatingMultiply(card.count, rate);
    }
    return drawn;
}

std::vector<CardTypeData> DrawAirdrop() {
    std::vector<CardTypeData> drawn(DrawFrom(kAirdropCards));
    for (CardTypeData& card : drawn) card = DrawItem(kAirdropLevels);
    return drawn;
}

int DrawGrade(PlayerInfo& player) {
    // One gun uses up at most one guarantee. With both counters at 6, the first gun drawn resets
    // one and the next gun the other.
    for (int* boxesOpened : {&player._Open3BoxCount, &player.__ADBoxOpenCount}) {
        if (*boxesOpened < kBoxesForTopGrade) continue;
        *boxesOpened = 0;
        return kTopGrade;
    }
    return static_cast<int>(PickWeighted(kGradeWeights)) + 1;
}

std::vector<int> FilterGun(int grade, const PlayerInfo& player) {
    std::vector<int> ids;
    for (const GunData& gun : Data::SetGunData()) {
        const bool heldBack = std::ranges::count(kGiftGuns, gun.ID) > 0 && !player.FindWeapon(gun.ID);
        if (gun.Grade == grade && !heldBack) ids.push_back(gun.ID);
    }
    return ids;
}

bool Holds(std::span<const CardTypeData> cards, AwaredType kind) {
    return std::ranges::count(cards, kind, &CardTypeData::awaredType) > 0;
}

std::optional<int> BestNewGun(std::span<const CardTypeData> cards, const PlayerInfo& player) {
    std::optional<int> best;
    int bestGrade = 0;
    for (const CardTypeData& card : cards) {
        if (card.awaredType != AwaredType::Weapon || player.FindWeapon(card.id)) continue;
        const int grade = Data::GetGunData(card.id)->Grade;
        // On a tie the earlier card stays: new guns of grades 2, 3 and 3 give the second card's
        // id.
        if (grade <= bestGrade) continue;
        best = card.id;
        bestGrade = grade;
    }
    return best;
}

}  // namespace cards
