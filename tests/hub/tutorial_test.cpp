/*
 * Plays the tutorial from a new save up to the first free level, doing what the pointing hand
 * shows. PlayThrough is the engine: turn by turn it waits, then fights, follows the hand, or takes
 * an offered reward. Tests set the watch flags before calling it, and the matching looks run
 * during the waits or just after them. The looks leave counts and the first fault in the fixture,
 * and the test judges these at the end; a count above zero proves that there was something to see.
 * The parameterised test restarts the game at one hand after another.
 */
#include <algorithm>
#include <charconv>

#include "content/kit/palette.h"
#include "core/tables/constant.h"
#include "core/text/game_state_help.h"
#include "platform/device.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "playtest/fighter.h"
#include "playtest/pointing_hand.h"
#include "playtest/screen.h"
#include "rewards/cards/card_panel.h"
#include "support/core_test.h"

namespace {

constexpr int kFirstFreeLevel = 5;
// Hands are counted from 1, so a restart at 0 never comes.
constexpr int kNever = 0;
/// A new player is shown no more hands than this before that level.
constexpr int kMostHands = 18;

/// A new player who does what the hand shows, and otherwise only takes what a screen holds out to him.
class Tutorial : public CoreTest, public testing::WithParamInterface<int> {
protected:
    /// Quits and starts again while he is shown the hand with that number, from 1.
    void PlayThrough(int restartAtHand) {
        Start();
        LoadSceneNow(Constant::StartSceneName);
        for (int turn = 0; Player().wave < kFirstFreeLevel; ++turn) {
            // Stops a tutorial that no longer advances. A failed ASSERT leaves only PlayThrough,
            // so the checks after the call in the test still run.
            ASSERT_LT(turn, 100) << "he goes round in circles\n" << screen::Tree();
            // The condition is never true, so this waits the full time and serves to run the looks
            // in every frame.
            play.WaitUntil(
                [&] {
                    if (watchPrices) LookAtThePrices();
                    if (watchGuide) LookAtTheGuide();
                    return false;
                },
                2);
            if (watchGold) LookAtTheGold();
            if (IsInLevel()) {
                ASSERT_TRUE(Fighter(play).Fight());
            } else if (!pointing_hand::Find()) {
                // With neither a level nor a hand, a reward may be waiting. If nothing can be
                // taken, the turn just passes.
                TakeWhatIsOffered();
            } else if (++hands == restartAtHand) {
                // This hand is counted but not followed. If it is shown again after the restart it
                // counts as a new one, and since the count only grows, there is one restart at
                // most.
                Restart();
                LoadSceneNow(Constant::StartSceneName);
            } else {
                EXPECT_EQ(HandsInView(), 1) << "at hand " << hands;
                pointing_hand::Follow(play);
            }
        }
    }

    // Hands met so far, including the one at which the game was restarted.
    int hands = 0;
    /// Whether he reads the gold counter whenever nothing dims it.
    bool watchGold = false;
    int goldLooks = 0;
    /// Whether he reads, in every frame, each gold price of the armoury pages in sight.
    bool watchPrices = false;
    int pricesTooDear = 0, pricesPaid = 0;
    std::string priceFault;  ///< The first price that he read wrong.
    /// Whether he looks, in every frame, at the lesson's bubble and hand.
    bool watchGuide = false;
    int guideLooks = 0;
    std::string guideFault;  ///< The first thing wrong that he saw.

private:
    // Any scene other than the start and balance scenes counts as a level.
    static bool IsInLevel() {
        return scenes::CurrentName() != Constant::StartSceneName && scenes::CurrentName() != Constant::BalanceSceneName;
    }

    void LookAtTheGold() {
        // Behind a dialog, which dims it, it may wait for its gold to fly in.
        if (scenes::CurrentName() != Constant::StartSceneName || !screen::Find("Dimmer").empty()) return;
        // Counted only past the check above, so a run in which the counter was never readable
        // leaves 0 and fails its test.
        ++goldLooks;
        EXPECT_EQ(screen::Find("GoldCounter/Text").at(0)->Get<Text>()->text, GameStateHelp::INTToK(Player().gold))
            << "at wave " << Player().wave << ", hand " << hands;
    }

    void LookAtThePrices() {
        if (scenes::CurrentName() != Constant::StartSceneName) return;
        for (const char* button : {"Upgrade", "UpgradeDamage", "UpgradeMagazine", "LevelUpButton", "StrongButton"}) {
            for (const Node* node : screen::Find(std::string(button) + "/Text")) {
                const Text& price = *node->Get<Text>();
                int gold = 0;
                const auto [end, fault] =
                    std::from_chars(price.text.data(), price.text.data() + price.text.size(), gold);
                // Only a label that is a number from end to end is judged: "120" is, "X 120" is
                // not.
                if (fault != std::errc{} || end != price.text.data() + price.text.size()) continue;
                // Holding exactly the price is enough to pay it.
                const bool tooDear = Player().gold < gold;
                ++(tooDear ? pricesTooDear : pricesPaid);
                // Only the first fault is kept, since a wrong colour would otherwise be reported
                // again in every frame.
                if (price.color != (tooDear ? kit::kRed : kit::kText) && priceFault.empty()) {
                    priceFault = fmt::format("{} reads {} in the wrong colour with {} gold, wave {}", node->Path(),
                                             price.text, Player().gold, Player().wave);
                }
            }
        }
    }

    /// The bubble with the sergeant who sticks out of it.
    static Rect BubbleRect(const Node& bubble) {
        Rect whole = Canvas::ScreenRect(bubble);
        for (const Node& part : bubble.Children()) {
            if (!part.Active()) continue;
            const Rect rect = Canvas::ScreenRect(part);
            // Grows the rectangle to take in each active direct child; anything nested deeper is
            // not measured.
            whole = {glm::min(whole.min, rect.min), glm::max(whole.max, rect.max)};
        }
        return whole;
    }

    void LookAtTheGuide() {
        const Rect screenRect{kScreenCentre - kScreenSize / 2.0f, kScreenCentre + kScreenSize / 2.0f};
        for (const Node* bubble : screen::Find("Bubble")) {
            const Rect rect = BubbleRect(*bubble);
            // A bubble without any area can hide nothing and does not count as a look.
            if (rect.Empty()) continue;
            ++guideLooks;
            const auto fault = [&](std::string_view what) {
                if (!guideFault.empty()) return;
                guideFault = fmt::format("{} at hand {}: {} from ({}, {}) to ({}, {})", what, hands, bubble->Path(),
                                         rect.min.x, rect.min.y, rect.max.x, rect.max.y);
            };
            // Clipping to the screen leaves a rectangle unchanged only if it lies wholly inside.
            if (rect.Intersection(screenRect) != rect) fault("cut off");
            // A hand may not touch the bubble at all, whichever of the two is drawn in front.
            for (const Node* hand : screen::VisibleNodes()) {
                if (pointing_hand::IsPointingHand(*hand) && !rect.Intersection(Canvas::ScreenRect(*hand)).Empty())
                    fault("under " + hand->Path());
            }
            // What passes over the screen by itself, and is drawn in front of the bubble.
            const std::vector<Node*> drawn = screen::VisibleNodes();
            for (const char* passing : {"UIMoneyPanel/Amount", "PowerChange", "Tip"}) {
                for (const Node* over : screen::Find(passing)) {
                    // The order of the visible nodes is taken as the order of drawing, so a later
                    // place means in front. A pop-up that passes behind the bubble is no fault.
                    if (std::ranges::find(drawn, over) > std::ranges::find(drawn, bubble) &&
                        !rect.Intersection(Canvas::ScreenRect(*over)).Empty())
                        fault("under " + over->Path());
                }
            }
        }
    }

    static std::ptrdiff_t HandsInView() {
        return std::ranges::count_if(screen::VisibleNodes(),
                                     [](const Node* node) { return pointing_hand::IsPointingHand(*node); });
    }

    void TakeWhatIsOffered() {
        // Cards come first: a mask inside a card panel is tapped at its centre. Each branch
        // returns after its tap, so a turn takes one thing at most and the next turn sees what
        // came of it.
        for (const Node* back : screen::Find("Mask")) {
            if (back->GetInParents<CardPanel>()) return play.Tap(Canvas::ScreenRect(*back).Centre());
        }
        for (const char* name : {"TakeGift", "Collect", "CollectCards", "UseNow"}) {
            for (const Node* button : screen::Find(name)) {
                // A button with no point to tap is passed over, and the search goes on to the
                // next.
                if (const std::optional<Vec2> point = screen::PointOn(*button)) return play.Tap(*point);
            }
        }
    }
};

TEST_F(Tutorial, TheHandLeadsThroughEveryStep) {
    PlayThrough(kNever);
    EXPECT_LE(hands, kMostHands);
    EXPECT_THAT(Player()._novDatas, testing::Each(testing::Field(&ClassEnum::NovData::IsNov, true)));
    EXPECT_GT(Player().FindWeapon(GunId(GunType::AR_15))->lv, 2);
    EXPECT_TRUE(Player()._mainboxIsGet);
    EXPECT_TRUE(Player().FirstFailTutorail);
    EXPECT_EQ(Player().EquipPanelStep, 4);
}

TEST_F(Tutorial, TheGoldCounterReadsTheGoldHeldWheneverTheHubShowsIt) {
    watchGold = true;
    PlayThrough(kNever);
    EXPECT_GT(goldLooks, 0);
}

TEST_F(Tutorial, EveryPriceReadsWhetherTheGoldHeldPaysIt) {
    watchPrices = true;
    PlayThrough(kNever);
    EXPECT_EQ(priceFault, "");
    // Both kinds must have been met; a run with only affordable prices would say nothing about the
    // red ones.
    EXPECT_GT(pricesTooDear, 0);
    EXPECT_GT(pricesPaid, 0);
}

TEST_F(Tutorial, NoHandOrPassingPopUpLiesOnABubble) {
    watchGuide = true;
    PlayThrough(kNever);
    EXPECT_GT(guideLooks, 0);
    EXPECT_EQ(guideFault, "");
}

TEST_F(Tutorial, NoHandOrPassingPopUpLiesOnABubbleInChinese) {
    // Set before PlayThrough starts the game, so that the bubbles are laid out around the Chinese
    // text from the first one on.
    device::OverrideLanguage("zh");
    watchGuide = true;
    PlayThrough(kNever);
    EXPECT_GT(guideLooks, 0);
    EXPECT_EQ(guideFault, "");
}

TEST_F(Tutorial, ItGoesOnWhenTheFragmentsRunOutBeforeTheGold) {
    Given(R"({"gold": 100000})");
    // Reaching the first free level within the turn limit is the whole check.
    PlayThrough(kNever);
}

TEST_F(Tutorial, AHandStillPointsAtStartAfterTheFirstLevelWasLeft) {
    Start();
    LoadSceneNow(Constant::StartSceneName);
    // The first pass enters the level and leaves it by a restart; the second finds out whether the
    // hand still leads there.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Wait(2);
        pointing_hand::Follow(play);
        ASSERT_TRUE(WaitForScene("Desert"));
        Restart();
        LoadSceneNow(Constant::StartSceneName);
    }
}

TEST_F(Tutorial, ARefusedUpgradesTipNeverLiesOverALessonsBubble) {
    // No gold at all, so that the upgrade tapped below is refused and its tip appears.
    Given(R"({"wave": 2, "gold": 0})");
    Start();
    LoadSceneNow(Constant::StartSceneName);
    const auto overlap = [] {
        for (const Node* tip : screen::Find("Tip")) {
            for (const Node* bubble : screen::Find("Bubble")) {
                // Measures the bubble's own rectangle, without the children that BubbleRect adds.
                if (!Canvas::ScreenRect(*tip).Intersection(Canvas::ScreenRect(*bubble)).Empty()) return true;
            }
        }
        return false;
    };
    Wait(2);
    pointing_hand::Follow(play);  // the new gun
    Wait(1.5f);
    pointing_hand::Follow(play);  // its upgrade, which the gold cannot pay
    // Without a tip on screen the loop below would pass without having compared anything.
    ASSERT_FALSE(screen::Find("Tip").empty());
    for (int frame = 0; frame < 180; ++frame) {
        // Checked before each step, so the frame in which the tip appears counts too.
        ASSERT_FALSE(overlap()) << "frame " << frame << "\n" << screen::Tree();
        Step();
    }
    EXPECT_FALSE(screen::Find("Bubble").empty()) << "the next lesson";
}

TEST_P(Tutorial, ItSurvivesARestart) {
    // If a run shows fewer hands than the parameter, no restart happens and it is a plain
    // playthrough.
    PlayThrough(GetParam());
    EXPECT_TRUE(Player()._mainboxIsGet);
}

// Range leaves out its end, hence the + 1: restarts at hands 1 to 18.
INSTANTIATE_TEST_SUITE_P(AtHand, Tutorial, testing::Range(1, kMostHands + 1));

}  // namespace
