/*
 * Drives small trees of nodes frame by frame and compares the notes their components leave with
 * the order expected. Each `Witness` writes its node's name and the hook into the fixture's shared
 * `happened` list, then runs an optional callback through which a test acts from inside that hook.
 * `During` empties the list before it steps the driver, so what it returns belongs to those frames
 * alone. Routines and tweens write to the same list, which puts their place among the hooks under
 * test too.
 */
#include "platform/scene/transform_extensions.h"
#include "platform/time/game_time.h"
#include "platform/tween/tween.h"
#include "support/platform_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each of its hooks, and runs `then` after it.
class Witness : public Component {
public:
    // Keeps a reference, so the list must outlive the component; the tests pass the fixture's own
    // `happened`.
    explicit Witness(std::vector<std::string>& notes) : notes_(notes) {}

    // The note is written before `then` runs, and nothing of the component is touched after it,
    // because `then` may destroy the node.
    void Note(const std::string& what) {
        notes_.push_back(GetNode().name + " " + what);
        if (then) then(what);
    }

    // Both parameters are taken by value: the coroutine keeps them in its frame, while a reference
    // to the caller's temporary string would dangle once the routine is suspended.
    Routine NoteAfter(Routine wait, std::string what) {
        co_await std::move(wait);
        Note(what);
    }

    std::function<void(const std::string&)> then;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAnimate() override { Note("animate"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::vector<std::string>& notes_;
};

// Wraps something that can be awaited in a `Routine`, so that `NoteAfter` needs only one parameter
// type for frames, seconds and the end of a frame.
template <typename Wait>
Routine Waiting(Wait wait) {
    co_await wait;
}

class Lifecycle : public PlatformTest {
protected:
    Witness& AddWitness(const std::string& name) { return Root().AddChild(name).Add<Witness>(happened); }
    // Notes made before the call, such as the "create" and "enable" of a new witness, are dropped
    // here.
    std::vector<std::string> During(int frames) {
        happened.clear();
        driver.Step(frames);
        return happened;
    }
};

TEST_F(Lifecycle, ATemplateIsWholeBeforeItsHooksRunInHierarchyOrder) {
    // The witness of "b" is added before that of "a", yet "a" is created first: the order comes
    // from the hierarchy. "built" stands before both, so no hook ran inside the builder, and the
    // inactive node leaves no note.
    Root().Instantiate({"a", [&](Node& root) {
                            root.AddChild("b").Add<Witness>(happened);
                            root.AddChild("hidden").SetActive(false);
                            root.At("hidden").Add<Witness>(happened);
                            root.Add<Witness>(happened);
                            happened.push_back("built");
                        }});
    EXPECT_THAT(happened, ElementsAre("built", "a create", "a enable", "b create", "b enable"));
    // A phase passes over the whole tree before the next one begins, so "b first" comes ahead of
    // "a frame".
    EXPECT_THAT(During(1), ElementsAre("a first", "b first", "a frame", "b frame", "a animate", "b animate"));
}

TEST_F(Lifecycle, AFrameRunsItsPhasesInOrder) {
    // A frame need not hold a physics step: the first one in the test above has none. This one
    // goes by beforehand so that the measured frame has its "step".
    driver.Step();
    Witness& a = AddWitness("a");
    a.Start(a.NoteAfter(Waiting(EndOfFrame{}), "end"));
    a.Start(a.NoteAfter(Waiting(NextFrame{}), "routine"));
    tween::After(a, 0, [&] { a.Note("tween"); });
    // Asked for before the frame begins, yet the node still goes through every phase: it is taken
    // down only after the end-of-frame routines.
    a.GetNode().Destroy();
    EXPECT_THAT(During(1), ElementsAre("a first", "a step", "a frame", "a routine", "a tween", "a animate", "a end",
                                       "a disable", "a destroy"));
}

TEST_F(Lifecycle, ANodeMayDestroyItselfFromAnyHookRoutineOrTween) {
    for (const std::string trigger : {"first", "step", "frame", "routine", "tween", "animate"}) {
        SCOPED_TRACE(trigger);
        const Ref<Witness> witness = AddWitness("a");
        // The handle to the node is held by value, since it is used again during "destroy".
        // Destroying a node that is already being destroyed must not run its hooks twice, which
        // the count of 1 checks.
        witness->then = [&, node = Ref(witness->GetNode())](const std::string& what) {
            if (what == trigger || what == "destroy") node->Destroy();
        };
        witness->Start(witness->NoteAfter(Waiting(NextFrame{}), "routine"));
        // This routine and the late tween are due after one second, when the node is long gone;
        // the 90 frames at the end, 1.5 s, would show either of them still firing.
        witness->Start(witness->NoteAfter(Waiting(Seconds{1}), "late routine"));
        tween::After(*witness, 0, [&] { witness->Note("tween"); });
        tween::After(*witness, 1, [&] { happened.push_back("late tween"); });

        // Two frames, because one may pass without a physics step: with 50 steps to 60 frames, two
        // frames span 0.033 s and a step takes 0.02 s.
        EXPECT_EQ(std::ranges::count(During(2), "a destroy"), 1);
        EXPECT_FALSE(witness);
        EXPECT_THAT(During(90), IsEmpty());
    }
}

TEST_F(Lifecycle, HooksMayRearrangeTheTreeWhileItIsWalked) {
    Witness& a = AddWitness("a");
    Witness& b = AddWitness("b");
    Witness& c = AddWitness("c");
    a.then = [&](const std::string& what) {
        // Once "b" is hidden it no longer runs, which limits the rearranging to a single time;
        // otherwise every frame would add another "d".
        if (what != "frame" || !b.Running()) return;
        b.GetNode().SetActive(false);
        a.GetNode().SetParent(c.GetNode());
        AddWitness("d");
    };
    // Stops the physics steps, whose notes would otherwise mix with the expected ones.
    game_time::SetScale(0);
    // The tree changes in this frame; the next one shows the result: "b" silent, "a" walked after
    // its new parent "c", and "d" getting its first frame.
    driver.Step();
    EXPECT_THAT(During(1),
                ElementsAre("d first", "c frame", "a frame", "d frame", "c animate", "a animate", "d animate"));
}

TEST_F(Lifecycle, AHandleToADeadNodeStaysEmptyWhenItsPlaceIsReused) {
    const Ref<Node> dead = Root().AddChild("dead");
    dead->Destroy(0.5f);
    driver.Wait(0.4f);
    EXPECT_TRUE(dead);
    driver.Wait(0.2f);
    // New nodes give the dead one's place a chance to be taken, so a handle that looked only at
    // the place would find a living node again.
    for (int i = 0; i < 10; ++i) Root().AddChild("new");
    EXPECT_FALSE(dead);
    EXPECT_DEATH(dead->SetActive(true), "empty handle");
}

TEST_F(Lifecycle, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
    Witness& a = AddWitness("a");
    a.Start(a.NoteAfter(Waiting(Seconds{0.1f}), "game seconds"));
    a.Start(a.NoteAfter(Waiting(RealSeconds{0.1f}), "real seconds"));
    tween::After(a, 0.1f, [&] { a.Note("scaled"); });
    tween::After(a, 0.1f, [&] { a.Note("unscaled"); }).SetUnscaled();
    const auto counts = [](const std::vector<std::string>& notes) {
        std::vector<long> found;
        for (auto what : {"a frame", "a step", "a game seconds", "a real seconds", "a scaled", "a unscaled"}) {
            found.push_back(std::ranges::count(notes, what));
        }
        return found;
    };

    game_time::SetScale(0);
    // 60 frames make one real second, ample for the waits of 0.1 s on real time, while nothing on
    // game time moves.
    EXPECT_THAT(counts(During(60)), ElementsAre(60, 0, 0, 1, 0, 1));
    game_time::SetScale(1);
    // The wait and the tween on game time kept their remaining time and finish now; those on real
    // time were already done and do not repeat.
    EXPECT_THAT(counts(During(60)), ElementsAre(60, 50, 1, 0, 1, 0));
}

TEST_F(Lifecycle, HidingStopsRoutinesForGoodButNotTweens) {
    Witness& a = AddWitness("a");
    a.Start(a.NoteAfter(Waiting(Seconds{0.1f}), "routine"));
    a.GetNode().SetActive(false);
    // Showing the node again does not bring back the routine that hiding it stopped.
    a.GetNode().SetActive(true);
    tween::After(a, 0.1f, [&] { a.Note("tween"); });
    EXPECT_THAT(During(10), testing::Not(testing::Contains("a routine")));

    tween::After(a, 0.1f, [&] { a.Note("tween"); });
    a.GetNode().SetActive(false);
    // The tween is the only note: a hidden node gets no frames, and its "disable" was written
    // before `During` cleared the list.
    EXPECT_THAT(During(10), ElementsAre("a tween"));
}

struct Restarter : Component {
    Routine Run() {
        ++starts;
        co_await NextFrame{};
        // Stops the running routine as well, but its body goes on to the next `co_await`, so it
        // can still start its successor. It is not resumed from there, so `survivors` stays 0,
        // even in the third run, which starts no other.
        StopAllRoutines();
        if (starts < 3) Start(Run());
        co_await NextFrame{};
        ++survivors;
    }
    int starts = 0, survivors = 0;
};

TEST_F(Lifecycle, ARoutineMayStopAndRestartItself) {
    auto& restarter = Root().AddChild("a").Add<Restarter>();
    restarter.Start(restarter.Run());
    driver.Step(10);
    EXPECT_EQ(restarter.starts, 3);
    EXPECT_EQ(restarter.survivors, 0);
}

TEST_F(Lifecycle, ABackgroundLoadWaitsForItsActivationAndKeptNodesSurvive) {
    scenes::Register({"Next", [](Node& root) { root.AddChild("arrival"); }}, {"figures/drone"});
    const Ref<Node> kept = Root().AddChild("kept"), lost = Root().AddChild("lost");
    kept->KeepAcrossScenes();

    // The scene was registered as "Next": names are matched without regard to case.
    const auto load = scenes::LoadInBackground("next");
    load->allowActivation = false;
    driver.Step();
    EXPECT_THAT(load->progress, testing::AllOf(testing::Gt(0), testing::Lt(SceneLoad::kReady)));
    // However many frames pass, the load stays at `kReady` and the old scene stays alive until
    // activation is allowed.
    driver.Step(10);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(lost);

    load->allowActivation = true;
    driver.Step();
    EXPECT_TRUE(load->done && kept && !lost && scenes::FindByName("arrival"));
}

TEST_F(Lifecycle, SearchesGoByLevelOrByDepth) {
    using namespace Vesmer::TransformExtensions;
    Node& root = Root().AddChild("root");
    root.AddChild("A").AddChild("A1").tag = "wanted";
    root.AddChild("B").tag = "wanted";
    // The comma expression notes the name and returns false, which tells the visit to go on.
    const auto note = [&](Node& node, int) { return happened.push_back(node.name), false; };
    BFSVisit<bool>(root, note, 0);
    DFSVisit<bool>(root, note, 0);
    EXPECT_THAT(happened, ElementsAre("root", "A", "B", "A1", "root", "A", "A1", "B"));
    // "A1" carries the tag too and comes first by depth, but "B" is a level higher.
    EXPECT_EQ(FindChild_ByTag(root, "wanted")->name, "B");

    auto* onRoot = &root.Add<Restarter>();
    auto* onLeaf = &root.At("A/A1").Add<Restarter>();
    // The component on the leaf is listed before the one on the root, the reverse of the visits
    // above.
    EXPECT_THAT(FindComponentsInChildren<Restarter>(root, true, true), ElementsAre(onLeaf, onRoot));
    EXPECT_EQ(FindComponent_BFS<Restarter>(root, "A1"), onLeaf);
    EXPECT_EQ(FindComponent<Restarter>(root, "A", false), nullptr);
}

}  // namespace
