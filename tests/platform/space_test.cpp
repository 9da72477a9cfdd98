/*
 * Checks the geometry that scenes rely on: angles and parents, rays against colliders, the
 * camera's mapping and the playing of clips. The expected values are worked out by hand from
 * simple placements and compared within a small distance. The animation tests share a figure with
 * one bone and a listener that counts clip events.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "support/platform_test.h"

namespace {

using testing::ElementsAre;

// Points count as equal when less than 0.01 apart, which absorbs rounding.
MATCHER_P(IsAt, expected, "") {
    *result_listener << "which is " << arg.x << " " << arg.y << " " << arg.z;
    return glm::distance(arg, expected) < 1e-2f;
}

using Space = PlatformTest;

TEST_F(Space, AnglesReadBackInAFullTurnAndPositivePitchLooksDown) {
    Node& node = Root().AddChild("a");
    node.SetLocalAngles({-20, -30, 5});
    EXPECT_THAT(node.LocalAngles(), IsAt(Vec3(340, 330, 5)));
    node.SetLocalAngles({30, 90, 0});
    // Turning by 90 points forward along x, and a pitch of 30 tips it down: cos 30 is 0.866 and
    // sin 30 is 0.5.
    EXPECT_THAT(node.Forward(), IsAt(Vec3(0.866f, -0.5f, 0)));

    Node& other = Root().AddChild("b", {1, 2, 3});
    node.SetLocalScale(2);
    // The new parent is turned and has twice the scale, yet the child keeps its place, size and
    // direction in the world.
    other.SetParent(node);
    EXPECT_THAT(other.Position(), IsAt(Vec3(1, 2, 3)));
    EXPECT_THAT(other.Scale(), IsAt(Vec3(1)));
    EXPECT_THAT(other.Forward(), IsAt(kForward));
}

TEST_F(Space, ARayHitsTheNearestEnabledColliderOfItsLayers) {
    const auto place = [&](const char* name, float z, int layer) -> Node& {
        Node& node = Root().AddChild(name, {0, 0, z});
        node.layer = layer;
        return node;
    };
    place("far", 20, 8).Add<BoxCollider>();
    place("behind", -5, 8).Add<SphereCollider>();
    place("wall", 2, 0).Add<BoxCollider>();
    auto& ball = place("ball", 10, 8).Add<SphereCollider>();
    // Brings the ball's radius to 2, so its near side is at 10 - 2 = 8: within reach of a ray of
    // 100, but not of one of 7.
    ball.GetNode().SetLocalScale(4);

    constexpr unsigned kLayer8 = 1 << 8;
    EXPECT_THAT(physics::Raycast({}, 100, kLayer8).point, IsAt(Vec3(0, 0, 8)));
    EXPECT_EQ(physics::Raycast({}, 100).collider->GetNode().name, "wall");
    EXPECT_FALSE(physics::Raycast({}, 7, kLayer8));

    ball.SetEnabled(false);
    // Turned by 45 degrees, the unit box points an edge at the ray, half a diagonal or 0.707 from
    // its centre. A ray 0.8 to the side therefore misses it.
    Root().At("far").SetLocalAngles({0, 45, 0});
    EXPECT_NEAR(physics::Raycast({}, 100, kLayer8).distance, 20 - 0.707f, 1e-2f);
    EXPECT_FALSE(physics::Raycast({{0.8f, 0, 0}}, 100, kLayer8));
}

TEST_F(Space, TheCameraMapsPointsBothWaysAndReportsWhatComesIntoView) {
    Node& eye = Root().AddChild("eye");
    const auto& camera = eye.Add<Camera>();
    Node& target = Root().AddChild("target", {10, 1, 2});
    auto& visibility = target.Add<Visibility>();
    visibility.onChanged = [&](bool visible) { happened.push_back(visible ? "seen" : "lost"); };
    driver.Step();
    // The target is about 79 degrees to the right, out of view, and starting out of view is not
    // reported as a change.
    EXPECT_THAT(happened, testing::IsEmpty());

    // Leaves the target about 9 degrees right of the centre and a little above it; screen y
    // therefore grows upwards.
    eye.SetLocalAngles({0, 70, 0});
    const Vec3 onScreen = camera.WorldToScreenPoint(target.Position());
    EXPECT_TRUE(onScreen.x > kScreenCentre.x && onScreen.y > kScreenCentre.y);
    EXPECT_THAT(camera.ScreenPointToRay(onScreen).direction, IsAt(glm::normalize(target.Position())));
    driver.Step(2);
    // A visible target that is destroyed still reports that it is lost.
    target.Destroy();
    driver.Step();
    EXPECT_THAT(happened, ElementsAre("seen", "lost"));
}

class Clips : public PlatformTest {
protected:
    struct Listener : Component, ClipEventListener {
        void OnClipEvent(const ClipEvent&) override { ++heard; }
        int heard = 0;
    };

    const Clip slide{"slide", 1, false, {{"bone", {{0, 1}, {Vec3(0), Vec3(4, 0, 0)}}}}, {{0.5f, "Halfway"}}};
    const Clip idle{"idle", 0.5f, true, {}, {{0, "Lap"}}};
    // Declared ahead of `bone` and `listener`, whose initialisers use it.
    Node& root = Root().AddChild("figure");
    Node& bone = root.AddChild("bone");
    Listener& listener = root.Add<Listener>();
};

TEST_F(Clips, ThePlayerHoldsTheLastPoseAndRaisesEachEventOnceALap) {
    auto& player = root.Add<ClipPlayer>();
    player.AddClip(slide).speed = 2;
    player.AddClip(idle);
    player.Play("slide");
    driver.Wait(0.25f);
    // At double speed 0.25 s is half of the one-second clip, so the bone is halfway to 4.
    EXPECT_THAT(bone.LocalPosition(), IsAt(Vec3(2, 0, 0)));
    driver.Wait(1);
    EXPECT_THAT(bone.LocalPosition(), IsAt(Vec3(4, 0, 0)));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(listener.heard, 1);

    player.Play("idle");
    driver.Wait(1.25f);
    EXPECT_THAT(bone.LocalPosition(), IsAt(Vec3(0)));
    // 1.25 s is two and a half laps of 0.5 s, with the event at the start of each: three more
    // after the one from "slide".
    EXPECT_EQ(listener.heard, 4);
}

TEST_F(Clips, ATriggerWaitsForATransitionThatCanUseIt) {
    auto& animator = root.Add<Animator>();
    animator.AddState("Idle", idle);
    animator.AddState("Slide", slide);
    animator.AddTransition({.from = "Idle", .to = "Slide", .trigger = "go"});
    animator.AddTransition({.from = "Slide", .to = "Idle", .exitTime = 1});
    animator.SetTrigger("go");
    driver.Wait(0.5f);
    EXPECT_TRUE(animator.IsIn("Slide"));
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3f);

    // No transition out of "Slide" uses the trigger, so it stays set. "Slide" ends 0.5 s later,
    // and "Idle" then uses it up to go straight back.
    animator.SetTrigger("go");
    driver.Wait(1);
    EXPECT_TRUE(animator.IsIn("Slide"));
    driver.Wait(1);
    EXPECT_TRUE(animator.IsIn("Idle"));
}

}  // namespace
