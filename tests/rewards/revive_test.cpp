/*
 * Opens the revive offer over a paused game and records each answer it broadcasts. Whatever the
 * player does, exactly one answer must come, and the game must run again afterwards.
 */
#include "core/events/event_manager.h"
#include "core/panels/ui_manager.h"
#include "platform/storage/settings.h"
#include "platform/time/game_time.h"
#include "support/core_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReviveOffer : public CoreTest {
protected:
    ReviveOffer() {
        Start();
        // Listens before the panel opens, so no answer is missed.
        EventManager::AddEvent(UIButtonEvent::Isresurgence, SceneCanvas(), [this](bool up) { answers.push_back(up); });
        // The offer's countdown has to run although game time stands still.
        game_time::SetScale(0);
        UiMananger::Get().OpenUi(ClassEnum::UIType::UiResurgencePanel);
        Wait(0.5f);
    }

    /// Outlasts the countdown, so that a second answer would show.
    void ExpectOnlyAnswer(bool revived) {
        Wait(15);
        EXPECT_THAT(answers, ElementsAre(revived));
        EXPECT_EQ(game_time::Scale(), 1);
    }

    std::vector<bool> answers;
};

TEST_F(ReviveOffer, AWatchedVideoRevivesEvenAtTheLastMoment) {
    Wait(9);
    play.Tap("Revive");
    ExpectOnlyAnswer(true);
}

TEST_F(ReviveOffer, AVideoClosedEarlyIsARefusal) {
    play.Tap("Revive");
    play.WaitFor("AdCard");
    EXPECT_THAT(answers, IsEmpty());
    play.Tap("AdClose");
    ExpectOnlyAnswer(false);
}

TEST_F(ReviveOffer, GivingUpIsOfferedAfterTwoSeconds) {
    // Too early: the button can't be tapped yet, and the failed tap throws.
    EXPECT_THROW(play.Tap("GiveUp"), PlayFailure);
    Wait(2);
    play.Tap("GiveUp");
    EXPECT_THAT(answers, ElementsAre(false));
    ExpectOnlyAnswer(false);
}

TEST_F(ReviveOffer, WithNoVideoItRunsOutInThePausedGame) {
    settings::Get().adsAvailable = false;
    play.Tap("Revive");
    Wait(9);
    // The failed request for a video is no answer; the refusal comes when the countdown ends.
    EXPECT_THAT(answers, IsEmpty());
    ExpectOnlyAnswer(false);
}

}  // namespace
