/*
 * Makes the clips of a living soldier: moving about, jumping, firing, flinching, throwing and
 * crouching. Gaits, the jump and the idle loops are functions that give a stance for any moment
 * from 0 to 1, while the short actions are lists of timed stances. Step places the feet for every
 * gait, and Aiming is the stance that the others depart from or return to. A change to Aiming
 * therefore also reaches the throw, the sidestep, the jump and the deaths.
 */
#include <cmath>

#include "bake/figures/soldier_clips.h"

namespace bake {
namespace {

/// How the feet move in one way of getting about.
struct Gait {
    float speed;     ///< Metres a second.
    float seconds;   ///< For a step with each foot.
    float grounded;  ///< The share of that time for which a foot is down.
    float lift;
    float toeDown;  ///< Degrees, as the foot trails.
    Vec3 direction = kForward;
};

// The feet are half a cycle apart, so a grounded share below 0.5 leaves moments with both in the
// air. The run at 0.33 flies between steps, while the walk at 0.56 has both feet down for a short
// time at each change.
constexpr Gait kRun{.speed = 3.7f, .seconds = 0.66f, .grounded = 0.33f, .lift = 0.36f, .toeDown = 70};
constexpr Gait kWalk{.speed = 1.5f, .seconds = 0.86f, .grounded = 0.56f, .lift = 0.13f, .toeDown = 32};
constexpr Gait kSidestep{.speed = 1.5f, .seconds = 0.46f, .grounded = 0.45f, .lift = 0.1f, .toeDown = 14};

float Cycle(float phase) {
    return std::sin(2 * kPi * phase);
}

/// Up from 0 to 1 and back as `t` goes from 0 to 1.
float Arch(float t) {
    return std::sin(kPi * Clamp01(t));
}

/// The foot lands at phase 0 and passes through `middle` while it is down.
Foot Step(const Gait& gait, Foot middle, float phase) {
    // Wraps the phase into 0 to 1, since the right foot is asked for at `phase + 0.5`: 1.25
    // becomes 0.25.
    phase -= std::floor(phase);
    // The distance the body covers while the foot is down. For the run that is 3.7 * 0.66 * 0.33,
    // about 0.81 m, so the foot lands 0.40 m ahead of `middle` and leaves 0.40 m behind it. It
    // moves back at just `speed`, which keeps it from sliding over the ground.
    const float travel = gait.speed * gait.seconds * gait.grounded;
    if (phase < gait.grounded) {
        middle.ankle += gait.direction * travel * (0.5f - phase / gait.grounded);
        return middle;
    }
    const float swing = (phase - gait.grounded) / (1 - gait.grounded);
    // Lets the foot drift on backwards after it leaves the ground and reach a little further
    // before it lands. It is 0 at both ends of the swing, so the foot still meets the grounded
    // part without a jump.
    const float followThrough = -0.16f * Cycle(swing) * gait.lift / kRun.lift;
    middle.ankle += gait.direction * travel * (Eased(Ease::InOut, swing) - 0.5f + followThrough);
    // The powers move the peaks forward: the lift is greatest at about 37% of the swing and the
    // toes point down most at about 28%. Both are back to 0 for the landing.
    middle.ankle.y += gait.lift * Arch(std::pow(swing, 0.7f));
    middle.turn.x += gait.toeDown * Arch(std::pow(swing, 0.55f));
    return middle;
}

/// The barrel stays nearly level, or a shield would swing back into the knees.
Stance Running(float phase) {
    // 1 as the left foot lands and -1 as the right one does. Hips and chest use it with opposite
    // signs, so they turn against each other: 17 and 0 degrees at phase 0, -1 and 32 at phase 0.5.
    const float swing = Cycle(phase + 0.25f);
    return Stance{.hips = {0, 0.89f + 0.04f * Cycle(2 * phase - 0.55f), 0.04f},
                  .hipsTurn = {10, 8 + 9 * swing, 0},
                  .chestTurn = {9, 16 - 16 * swing, 0},
                  .leftFoot = Step(kRun, {{-0.09f, kAnkleHeight, -0.07f}}, phase),
                  .rightFoot = Step(kRun, {{0.09f, kAnkleHeight, -0.07f}}, phase + 0.5f)}
        .Shouldering({9 + 3 * Cycle(2 * phase), -24 - 7 * swing, 0})
        .Looking({4, 0, 0});
}

Stance Walking(float phase) {
    const float swing = Cycle(phase + 0.25f);
    // The hips sway to the left in the first half, over the foot that carries the weight.
    return Stance{.hips = {-0.015f * Cycle(phase), 0.905f + 0.018f * Cycle(2 * phase - 0.3f), 0},
                  .hipsTurn = {4, 12 + 7 * swing, 0},
                  .chestTurn = {6, 18 - 8 * swing, 0},
                  .leftFoot = Step(kWalk, {{-0.11f, kAnkleHeight, -0.02f}}, phase),
                  .rightFoot = Step(kWalk, {{0.11f, kAnkleHeight, -0.02f}, {0, 8, 0}}, phase + 0.5f)}
        .Shouldering({6 + Cycle(2 * phase), -8 - 2 * swing, 0})
        .Looking();
}

Stance Sidestepping(float side, float phase) {
    Gait gait = kSidestep;
    gait.direction = kRight * side;
    Stance stance = Aiming();
    stance.hips.y += -0.02f + 0.018f * Cycle(2 * phase - 0.7f);
    stance.chestTurn.z = -4 * side;
    // The feet are staggered along z and keep to their own sides. Half the travel is 0.155 m, so
    // the grounded left foot comes no nearer to the middle than -0.065.
    stance.leftFoot = Step(gait, {{-0.22f, kAnkleHeight, 0.1f}}, phase);
    stance.rightFoot = Step(gait, {{0.22f, kAnkleHeight, -0.1f}, {0, 25, 0}}, phase + 0.5f);
    return stance.Shouldering().Looking();
}

/// The game moves a jumper along a straight line, so the arc is in the clip.
Stance Jumping(float t) {
    constexpr float kTakeOff = 0.16f;
    constexpr float kLanding = 0.8f;
    const float flight = Clamp01((t - kTakeOff) / (kLanding - kTakeOff));
    // A parabola that is 0 at take-off and landing and 1 halfway, at `t` 0.48.
    const float air = 4 * flight * (1 - flight);
    // Arch clamps its argument, so each term is 0 outside its own stretch: a crouch of 0.6 before
    // take-off and a full one after landing.
    const float dip = Arch(t / kTakeOff) * 0.6f + Arch((t - kLanding) / (1 - kLanding));
    Stance stance = Aiming();
    stance.hips.y += 0.42f * air - 0.17f * dip;
    stance.chestTurn.x += 14 * dip + 7 * air;
    // Just after take-off `air` is small and the feet rise by about 0.42 * air, as the hips do, so
    // the legs keep their length. The second term tucks them up only towards the top, where this
    // foot has risen 0.78 m and the hips 0.42.
    stance.leftFoot.ankle += Vec3(0, 0.42f + 0.36f * air, 0.04f) * air;
    stance.rightFoot.ankle += Vec3(0, 0.42f + 0.26f * air, -0.04f) * air;
    stance.leftFoot.turn.x += 25 * air;
    stance.rightFoot.turn.x += 50 * air;
    return stance.Shouldering({8 * dip - 8 * air, 0, 0}).Looking();
}

Stance Kneeling() {
    return Stance{.hips = {0, 0.43f, -0.12f},
                  .hipsTurn = {8, 22, 0},
                  .chestTurn = {11, 12, 0},
                  .leftFoot = {{-0.15f, kAnkleHeight, 0.3f}, {0, 5, 0}},
                  .rightFoot = {{0.09f, 0.19f, -0.3f}, {68, 22, 0}}}
        .Shouldering()
        .Looking({3, 0, -6});
}

// Each wave is 0 at phase 0 and at phase 1, so the loop closes and starts close to the stance
// passed in, where other clips leave off.
Stance Breathing(Stance stance, float phase) {
    stance.hips += Vec3(0.01f * Cycle(phase), 0.006f * Cycle(2 * phase), 0);
    stance.chestTurn.x += 1.2f * Cycle(2 * phase);
    return stance.Shouldering({0.8f * Cycle(2 * phase), 1.2f * Cycle(phase), 0});
}

Stance Recoiling() {
    Stance stance = Aiming();
    stance.hips.z -= 0.015f;
    stance.chestTurn += Vec3(-5, 5, 0);
    return stance.Shouldering({-5, 0, 0});
}

Stance Flinching() {
    Stance stance = Aiming();
    stance.hips += Vec3(0, -0.03f, -0.07f);
    stance.chestTurn += Vec3(-17, 12, 6);
    stance.headTurn.x += 14;
    return stance.Shouldering({-14, -10, 0});
}

std::vector<StanceKey> Throw() {
    Stance pullPin = Aiming();
    pullPin.headTurn.x += 20;
    pullPin.leftHand = {{-0.06f, 0.06f, 0.32f}};
    pullPin.rightHand = {{0.08f, 0.06f, 0.3f}};

    Stance windUp = Aiming();
    windUp.hips += Vec3(0.04f, -0.02f, -0.11f);
    windUp.hipsTurn.y = 40;
    windUp.chestTurn = {-12, 30, -10};
    windUp.leftHand = {{-0.62f, 0.3f, 0.25f}};
    windUp.rightHand = {{0.52f, 0.48f, -0.15f}};

    Stance release = Aiming();
    release.hips.z += 0.06f;
    release.hipsTurn.y = 5;
    release.chestTurn = {10, -15, 8};
    release.leftHand = {{-0.36f, -0.08f, 0.1f}};
    release.rightHand = {{0.28f, 0.66f, 0.26f}};

    Stance followThrough = release;
    followThrough.hips += Vec3(0, -0.04f, 0.05f);
    followThrough.chestTurn = {26, -28, 5};
    followThrough.leftHand = {{-0.36f, -0.15f, -0.15f}};
    followThrough.rightHand = {{0.02f, 0.0f, 0.45f}};

    // The release at 0.7 s is half of 1.4 s. The second Aiming key holds the stance and also sets
    // that length, so moving any of these times means checking that the release is still in the
    // middle.
    return {{0, Aiming()},
            {0.2f, pullPin},
            {0.56f, windUp.Looking({-10, 10, 0})},
            {0.7f, release.Looking(), Ease::In},
            {0.9f, followThrough.Looking({8, 0, 0}), Ease::Out},
            {1.2f, Aiming()},
            {1.4f, Aiming()}};
}

}  // namespace

Stance Aiming() {
    return Stance{.hips = {0, 0.945f, -0.04f},
                  .hipsTurn = {2, 20, 0},
                  .chestTurn = {7, 12, 0},
                  .leftFoot = {{-0.19f, kAnkleHeight, 0.14f}, {0, 2, 0}},
                  .rightFoot = {{0.19f, kAnkleHeight, -0.2f}, {0, 42, 0}}}
        .Shouldering()
        .Looking({3, 0, -6});
}

void AddGaits(Puppet& puppet) {
    puppet.AddClip("Run", kRun.seconds, Running).loop = true;
    puppet.AddClip("Walk", kWalk.seconds, Walking).loop = true;
    puppet.AddClip("Walk_L", kSidestep.seconds, [](float phase) { return Sidestepping(-1, phase); }).loop = true;
    puppet.AddClip("Walk_R", kSidestep.seconds, [](float phase) { return Sidestepping(1, phase); }).loop = true;
    puppet.AddClip("Jumpxh", 0.8f, Jumping);
}

void AddFightingClips(Puppet& puppet) {
    puppet.AddClip("Idel", 3, [](float phase) { return Breathing(Aiming(), phase); }).loop = true;
    puppet.AddClip("Attack", {{0, Aiming()}, {0.04f, Recoiling(), Ease::Out}, {0.22f, Aiming()}});
    puppet.AddClip("Hit", {{0, Aiming()}, {0.08f, Flinching(), Ease::Out}, {0.36f, Aiming()}});
    puppet.AddClip("ShouLei", Throw());
}

void AddCrouchingClips(Puppet& puppet) {
    puppet.AddClip("squat", 3, [](float phase) { return Breathing(Kneeling(), phase); }).loop = true;
    // These two join the loops: this one ends in the stance that "squat" breathes around, and the
    // next one goes back from there to Aiming.
    puppet.AddClip("Idelsquat", {{0, Aiming()}, {0.42f, Kneeling()}});
    puppet.AddClip("dunxiazhanqi", {{0, Kneeling()}, {0.36f, Aiming()}});
}

}  // namespace bake
