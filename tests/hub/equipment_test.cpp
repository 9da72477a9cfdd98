/*
 * Runs equipment::Merge over a table of item pairs and compares the merged id and level. Each pair
 * is merged in both orders with the same roll, so the result may not depend on which item comes
 * first.
 */
#include <gtest/gtest.h>

#include "hub/equipment/item_rules.h"

namespace {

using equipment::Item;
using equipment::Kind;

// Ids run in fours, one per tier, so 1 and 5 are both lowest. Twins of levels 3 and 2 add up to 5;
// a roll of 4.9 is below that, so id 1 becomes 2 and the level halves to 2. A roll of 7 against
// level 7 raises nothing. For a level 1 item of a lower tier the luck runs the other way: the roll
// must reach 50, 35 or 15 to add a level.
TEST(MergeRule, Results) {
    constexpr Kind kDrawn = Kind::Gold;  // Ids 17 to 20.
    const struct {
        const char* what;
        Item a, b;
        int luckyLevels;
        float percent;
        Item result;
    } cases[] = {
        {"twins add up", {1, 3}, {1, 4}, 2, 7, {1, 7}},
        {"a roll below the level raises the tier", {1, 3}, {1, 2}, 0, 4.9f, {2, 2}},
        {"the level is capped before it is halved", {3, 60}, {3, 60}, 0, 99.9f, {4, 50}},
        {"the highest roll never raises", {3, 60}, {3, 60}, 0, 100, {3, 100}},
        {"the top tier stays", {4, 60}, {8, 70}, 45, 0, {20, 100}},
        {"kinds mix", {1, 10}, {5, 6}, 5, 50, {17, 15}},
        {"a rise never gives level 0", {1, 1}, {5, 1}, 0, 0.5f, {18, 1}},
        {"one tier apart", {2, 10}, {1, 10}, 0, 0, {2, 17}},
        {"two tiers apart", {1, 8}, {3, 10}, 0, 0, {3, 14}},
        {"three tiers apart, of other kinds", {4, 10}, {5, 7}, 0, 0, {20, 11}},
        {"level 1, one apart, lucky", {2, 10}, {1, 1}, 0, 50, {2, 11}},
        {"level 1, one apart, unlucky", {2, 10}, {1, 1}, 0, 49, {2, 10}},
        {"level 1, two apart, lucky", {3, 10}, {1, 1}, 0, 35, {3, 11}},
        {"level 1, two apart, unlucky", {3, 10}, {1, 1}, 0, 34, {3, 10}},
        {"level 1, three apart, lucky", {4, 10}, {1, 1}, 0, 15, {4, 11}},
        {"level 1, three apart, unlucky", {4, 10}, {1, 1}, 0, 14, {4, 10}},
        {"reaching the top level does not raise", {2, 99}, {1, 40}, 0, 0, {2, 100}},
        {"feeding the top level does", {2, 100}, {5, 1}, 0, 0, {19, 50}},
    };
    for (const auto& [what, a, b, luckyLevels, percent, result] : cases) {
        // The roll and the drawn kind are passed in, so no chance is left in the result.
        EXPECT_EQ(equipment::Merge(a, b, {luckyLevels, kDrawn, percent}), result) << what;
        EXPECT_EQ(equipment::Merge(b, a, {luckyLevels, kDrawn, percent}), result) << what << ", the other way round";
    }
}

}  // namespace
