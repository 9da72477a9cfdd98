/*
 * Starts tweens on a node, lets the test driver pass the time, and compares the node's place with
 * values worked out for that moment. Callbacks add words to one list, so the order and the number
 * of calls are checked together. Waits within a test add up on one timeline.
 */
#include "platform/tween/tween.h"

#include "support/platform_test.h"

namespace {

using testing::ElementsAre;

class Tweens : public PlatformTest {
protected:
    float XAfter(float seconds) {
        driver.Wait(seconds);
        return node.LocalPosition().x;
    }
    std::function<void()> Note(const char* what) {
        return [this, what] { happened.push_back(what); };
    }

    Node& node = Root().AddChild("moved");
};

TEST_F(Tweens, EaseOutFromTheValueFoundAfterTheDelay) {
    const Tween move = tween::LocalMoveX(node, 20, 1).SetDelay(0.5f).OnComplete(Note("done"));
    driver.Wait(0.25f);
    node.SetLocalPosition({10, 0, 0});
    // Half of the one-second move is done: 1 - 0.5 * 0.5 = 0.75 of the way from 10, not from 0,
    // gives 17.5.
    EXPECT_NEAR(XAfter(0.75f), 17.5f, 1e-3f);
    EXPECT_EQ(XAfter(0.5f), 20);
    EXPECT_FALSE(move.Active());
    EXPECT_THAT(happened, ElementsAre("done"));
}

TEST_F(Tweens, LoopByRestartingGoingBackOrAddingUp) {
    const struct {
        Loop kind;
        float inSecondPass, atEnd;
    } cases[] = {{Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}};
    for (const auto& [kind, inSecondPass, atEnd] : cases) {
        node.SetLocalPosition({});
        tween::LocalMoveX(node, 4, 1).SetEase(Ease::Linear).SetLoops(2, kind);
        // A quarter into the second pass, Restart is at 0 + 1, Yoyo at 4 - 1 and Incremental at 4
        // + 1.
        EXPECT_NEAR(XAfter(1.25f), inSecondPass, 1e-3f);
        EXPECT_NEAR(XAfter(1), atEnd, 1e-3f);
    }
}

TEST_F(Tweens, PauseKillAndCompleteDoWhatTheySay) {
    Tween move = tween::LocalMoveX(node, 10, 1).SetEase(Ease::Linear).OnComplete(Note("killed"));
    driver.Wait(0.5f);
    move.Pause();
    EXPECT_NEAR(XAfter(2), 5, 1e-3f);
    move.Kill();
    // Playing a killed tween must not revive it, and its callback is missing from the list checked
    // at the end.
    move.Play();
    EXPECT_NEAR(XAfter(2), 5, 1e-3f);

    move = tween::LocalMoveX(node, 10, 1).SetDelay(3).OnComplete(Note("completed"));
    move.Complete();
    move.Complete();
    EXPECT_EQ(node.LocalPosition().x, 10);
    EXPECT_THAT(happened, ElementsAre("completed"));
}

TEST_F(Tweens, ASequenceRunsItsMembersOnOneTimelineInEveryPass) {
    const Sequence sequence(node);
    sequence.AppendCallback(Note("start"))
        .Append(tween::LocalMoveX(node, 10, 1).OnComplete(Note("out")))
        .Join(tween::After(node, 0.5f, Note("joined")))
        .AppendInterval(1)
        .Append(tween::LocalMoveX(node, 4, 1).SetEase(Ease::Linear))
        .InsertCallback(1.5f, Note("inserted"))
        .SetLoops(2)
        .OnComplete(Note("done"));
    // A pass takes three seconds. At 2.5 the last move is halfway from 10 to 4; at 3.5 the second
    // pass is halfway through its first move, which starts from 0 again and not from 4.
    EXPECT_NEAR(XAfter(2.5f), 7, 1e-3f);
    EXPECT_NEAR(XAfter(1), 7.5f, 1e-3f);
    EXPECT_EQ(XAfter(2.5f), 4);
    EXPECT_THAT(happened,
                ElementsAre("start", "joined", "out", "inserted", "start", "joined", "out", "inserted", "done"));
}

TEST_F(Tweens, ShakesAndPunchesComeBackAndJumpsArc) {
    node.SetLocalPosition({3, 0, 0});
    tween::ShakePosition(node, {1, 1, 0}, 0.5f);
    tween::PunchScale(node, Vec3(1), 0.5f);
    driver.Wait(0.1f);
    EXPECT_NE(node.LocalPosition(), Vec3(3, 0, 0));
    EXPECT_GT(node.LocalScale().x, 1.5f);
    driver.Wait(0.4f);
    EXPECT_EQ(node.LocalPosition(), Vec3(3, 0, 0));
    EXPECT_EQ(node.LocalScale(), Vec3(1));

    tween::Jump(node, {5, 2, 0}, 10, 1, 1);
    driver.Wait(0.5f);
    // Halfway, the arc's full height of 10 sits on half the rise from 0 to 2.
    EXPECT_NEAR(node.Position().y, 11, 1e-3f);
}

}  // namespace
