/*
 * Writes the six ways in which a soldier dies, as lists of timed stances. Each list starts in the
 * aiming stance, takes the hit at 0.12 s and passes through one or two stances of its own, after
 * which Landing adds the last part of the fall, the impact, a bounce and the rest. The rifle is on
 * the shoulder for the hit, then loose in the air, then on the ground. AddDeaths gives the
 * finished lists to the puppet under the names of the clips. Keys have to stay in order of time,
 * so an impact must come later than the last key before it.
 */
#include "bake/figures/soldier_clips.h"

// Each death is written in the seconds that the player sees, and keeps the hips near the spot: many soldiers stand
// on a balcony or close behind cover.

namespace bake {
namespace {

/// The game plays the clips named "Die" and a digit at this speed.
constexpr float kDieClipSpeed = 0.6f;

/// Ends a death: the body meets the ground at `time`, bounces a little and lies still.
std::vector<StanceKey> Landing(std::vector<StanceKey> keys, float time, const Stance& lying) {
    // The bounce is the lying stance with small lifts, so whatever is not named here stays still
    // through it. The feet rise by different amounts, 9 and 5 cm, which keeps them from moving as
    // one. The head keeps 40% of its turn for that moment.
    Stance bounce = lying;
    bounce.hips.y += 0.04f;
    bounce.headTurn *= 0.4f;
    bounce.leftFoot.ankle.y += 0.09f;
    bounce.rightFoot.ankle.y += 0.05f;
    bounce.weapon.y += 0.05f;
    // Already moving at the last key, the body only gains speed from there.
    const StanceKey falling = keys.back();
    // Gaining speed is done with two straight pieces. The first takes 55% of the time for 38% of
    // the way and the second 45% of the time for the other 62%, so the body moves about twice as
    // fast just before it lands. With a last key at 0.4 s and the impact at 0.72 s, the extra key
    // falls at 0.576 s. `keys` must not be empty, as the fall is measured from its last entry.
    keys.push_back({Lerp(falling.time, time, 0.55f), Blend(falling.stance, lying, 0.38f), Ease::Linear});
    keys.push_back({time, lying, Ease::Linear});
    // The way up takes 0.11 s and the way down 0.19 s, so a clip ends 0.3 s after the impact.
    keys.push_back({time + 0.11f, bounce, Ease::Out});
    keys.push_back({time + 0.3f, lying});
    return keys;
}

/// The hit itself, with the rifle still in the right hand.
StanceKey Struck(Vec3 shove, Vec3 twist, Vec3 headTurn, Vec3 aim) {
    // `shove` and `twist` are added to the aiming stance, while `headTurn` replaces the turn of
    // the head. A shove of -0.1 along z moves the hips from -0.04 to -0.14, and a twist of -24
    // bends the chest from 7 to -17, which is backwards. Shouldering comes last so that it works
    // on the body as shoved.
    Stance stance = Aiming();
    stance.hips += shove;
    stance.chestTurn += twist;
    stance.headTurn = headTurn;
    stance.leftHand = {{-0.4f, 0.1f, 0.3f}};
    return {0.12f, stance.Shouldering(aim), Ease::Out};
}

// `place` is a spot on the ground, so its second number becomes z: {0.75, -0.25} puts the rifle at
// x 0.75 and z -0.25. The height of 0.035 and the roll of 90 degrees are the same for every death,
// which leaves only the heading to choose.
Stance Dropped(Stance stance, Vec2 place, float heading) {
    stance.weapon = {place.x, 0.035f, place.y};
    stance.weaponTurn = {0, heading, 90};
    return stance;
}

// Takes the rifle off the shoulder and puts it at a point of its own, measured from the figure's
// origin because the weapon bone has no parent. Use it for a rifle in the air, and Dropped for one
// that has come to rest.
Stance Falling(Stance stance, Vec3 weapon, Vec3 weaponTurn) {
    stance.weapon = weapon;
    stance.weaponTurn = weaponTurn;
    return stance;
}

// Over on his back. The pitch of the hips goes from 2 through -28 to -80 degrees, where negative
// is backwards, while they sink from 0.945 to 0.14 m. Body and rifle reach the ground in the same
// key, at 0.72 s.
std::vector<StanceKey> ToppleBackwards() {
    const Stance toppling{.hips = {0, 0.72f, -0.36f},
                          .hipsTurn = {-28, 10, 0},
                          .chestTurn = {-12, 0, 0},
                          .headTurn = {-20, 0, 0},
                          .leftFoot = {{-0.19f, 0.16f, 0.25f}, {-30, 0, 0}},
                          .rightFoot = {{0.19f, kAnkleHeight, -0.2f}, {0, 20, 0}},
                          .leftHand = {{-0.5f, 0.35f, 0.35f}},
                          .rightHand = {{0.5f, 0.25f, 0.38f}}};
    const Stance lying{.hips = {0, 0.14f, -0.55f},
                       .hipsTurn = {-80, 0, 0},
                       .chestTurn = {-4, 0, 0},
                       .headTurn = {-22, 35, 0},
                       .leftFoot = {{-0.26f, 0.08f, 0.29f}, {-70, -30, 0}},
                       .rightFoot = {{0.2f, kAnkleHeight, 0.02f}, {-10, 20, 0}},
                       .leftHand = {{-0.62f, 0.45f, -0.25f}},
                       .rightHand = {{0.68f, 0.02f, -0.25f}}};
    return Landing({{0, Aiming()},
                    Struck({0, -0.02f, -0.1f}, {-24, 0, 0}, {-25, -10, 0}, {-25, 10, 0}),
                    {0.4f, Falling(toppling, {0.45f, 1.15f, 0}, {-40, 30, 40}), Ease::Linear}},
                   0.72f, Dropped(lying, {0.75f, -0.25f}, 25));
}

// Down on both knees, a short sway, then flat on his face. Here the body lands well after the
// rifle.
std::vector<StanceKey> KneelAndPitchForward() {
    // The feet are behind the hips and turned 85 degrees, toes down, which brings the shins to the
    // ground.
    const Stance kneeling{.hips = {0, 0.53f, -0.08f},
                          .hipsTurn = {4, 5, 0},
                          .chestTurn = {8, 0, 4},
                          .headTurn = {-14, 0, 8},
                          .leftFoot = {{-0.14f, 0.17f, -0.42f}, {85, 0, 0}},
                          .rightFoot = {{0.14f, 0.17f, -0.46f}, {85, 0, 0}},
                          .leftHand = {{-0.32f, -0.3f, 0.1f}},
                          .rightHand = {{0.32f, -0.3f, 0.12f}}};
    // The sway keeps the feet and hands of the kneeling stance. The head drops from 14 degrees
    // back to 28 forward, so he seems to lose consciousness before he falls.
    Stance swaying = kneeling;
    swaying.hips += Vec3(0, -0.02f, 0.07f);
    swaying.hipsTurn.x = 16;
    swaying.headTurn.x = 28;
    const Stance lying{.hips = {0, 0.15f, 0.22f},
                       .hipsTurn = {87, 0, 0},
                       .headTurn = {0, 65, 0},
                       .leftFoot = {{-0.17f, 0.1f, -0.65f}, {150, 0, 0}},
                       .rightFoot = {{0.24f, 0.1f, -0.61f}, {150, -15, 0}},
                       .leftHand = {{-0.4f, -0.25f, 0.15f}},
                       .rightHand = {{0.42f, 0.55f, 0.15f}}};
    // The rifle has the same place and heading in the key at 0.72 s and in the lying stance. If
    // one is changed without the other, the rifle slides over the ground while he falls.
    return Landing({{0, Aiming()},
                    Struck({0, -0.04f, -0.05f}, {-12, -8, 0}, {-18, -15, 0}, {15, 5, 0}),
                    {0.48f, Falling(kneeling, {0.45f, 0.4f, 0.25f}, {25, 15, 50}), Ease::In},
                    {0.72f, Dropped(swaying, {0.65f, 0.2f}, 20), Ease::Linear}},
                   1.1f, Dropped(lying, {0.65f, 0.2f}, 20));
}

// The shot turns him round to his right before he drops. The hit twists the chest first, from 12
// to 50 degrees, and the hips follow to 95 and then 125, so he ends face down and turned away.
std::vector<StanceKey> SpinAndFall() {
    // The right foot stays on the ground as the pivot and turns with the hips to 95 degrees, while
    // the left one is lifted and trails at 70.
    const Stance spinning{.hips = {0.14f, 0.76f, -0.15f},
                          .hipsTurn = {18, 95, 0},
                          .chestTurn = {5, 30, 10},
                          .headTurn = {-15, 25, 0},
                          .leftFoot = {{-0.2f, 0.2f, 0.1f}, {50, 70, 0}},
                          .rightFoot = {{0.1f, kAnkleHeight, -0.2f}, {0, 95, 0}},
                          .leftHand = {{-0.65f, 0.3f, 0.1f}},
                          .rightHand = {{0.62f, 0.05f, -0.1f}}};
    const Stance lying{.hips = {0.35f, 0.15f, -0.35f},
                       .hipsTurn = {87, 125, 0},
                       .chestTurn = {0, 0, 10},
                       .headTurn = {0, -65, 0},
                       .leftFoot = {{-0.2f, 0.1f, 0.3f}, {150, 125, 0}},
                       .rightFoot = {{-0.45f, 0.1f, 0.0f}, {150, 125, 0}},
                       .leftHand = {{-0.4f, 0.58f, 0.15f}},
                       .rightHand = {{0.55f, -0.15f, 0.15f}}};
    return Landing({{0, Aiming()},
                    Struck({0.03f, -0.02f, -0.06f}, {-14, 38, 0}, {-15, 0, 0}, {-15, 50, 0}),
                    {0.42f, Falling(spinning, {0.25f, 1.0f, -0.6f}, {-10, 140, 45}), Ease::Linear}},
                   0.78f, Dropped(lying, {-0.15f, -0.85f}, 215));
}

// Folds over the wound and rolls onto his left side. The forward pitch of the hips fades from 25
// through 15 to 0 degrees as their roll grows from 0 through 24 to 84, so the bow turns into a
// sideways fall.
std::vector<StanceKey> DoubleOver() {
    Stance bent = Aiming();
    bent.hips = {-0.02f, 0.76f, -0.22f};
    bent.hipsTurn = {25, 10, 0};
    bent.chestTurn = {36, 0, 0};
    bent.headTurn = {15, 0, 0};
    bent.leftHand = {{-0.07f, -0.12f, 0.21f}};
    bent.rightHand = {{0.08f, -0.04f, 0.23f}};
    // Each stance is copied from `bent`, so the right hand stays at the body to the end and the
    // feet stay planted until he lies down. A change to `bent` therefore shows in all three.
    Stance sagging = bent;
    sagging.hips = {-0.12f, 0.56f, -0.2f};
    sagging.hipsTurn = {15, 5, 24};
    Stance lying = bent;
    lying.hips = {-0.35f, 0.2f, -0.25f};
    lying.hipsTurn = {0, 10, 84};
    lying.chestTurn = {30, 0, 0};
    lying.headTurn = {20, 0, 26};
    // The ankles are at 0.07 and 0.13 m because one leg lies on top of the other.
    lying.leftFoot = {{0.25f, 0.07f, -0.25f}, {0, 30, 88}};
    lying.rightFoot = {{0.36f, 0.13f, -0.12f}, {10, 30, 80}};
    lying.leftHand = {{-0.2f, 0.1f, 0.45f}};
    return Landing({{0, Aiming()},
                    Struck({0, -0.05f, -0.13f}, {22, 0, 0}, {-12, -15, 0}, {25, 0, 0}),
                    {0.42f, Falling(bent, {0.3f, 0.5f, 0.4f}, {30, 25, 50}), Ease::Linear},
                    {0.7f, Dropped(sagging, {0.35f, 0.45f}, 55), Ease::Linear}},
                   1.02f, Dropped(lying, {0.35f, 0.45f}, 55));
}

// Thrown backwards through the air. It is the only death in which the hips rise at first, from
// 0.945 to 0.98 m, and it carries them farthest, to 0.75 m behind the origin. The chest bends
// forward while the hips go back, as if the blow had struck the middle of the body.
std::vector<StanceKey> BlownOffFeet() {
    const Stance flying{.hips = {-0.04f, 0.98f, -0.45f},
                        .hipsTurn = {-58, -8, 0},
                        .chestTurn = {14, 0, 0},
                        .headTurn = {22, 0, 0},
                        .leftFoot = {{-0.25f, 0.85f, 0.3f}, {-50, 0, 0}},
                        .rightFoot = {{0.17f, 0.5f, 0.1f}, {-10, 10, 0}},
                        .leftHand = {{-0.45f, 0.2f, 0.48f}},
                        .rightHand = {{0.42f, 0.35f, 0.45f}}};
    const Stance lying{.hips = {-0.08f, 0.14f, -0.75f},
                       .hipsTurn = {-80, -14, 0},
                       .chestTurn = {-4, 0, -8},
                       .headTurn = {-22, -40, 0},
                       .leftFoot = {{-0.55f, 0.08f, -0.02f}, {-65, -50, 0}},
                       .rightFoot = {{0.06f, 0.08f, 0.1f}, {-65, 25, 0}},
                       .leftHand = {{-0.72f, 0.2f, -0.25f}},
                       .rightHand = {{0.5f, 0.62f, -0.25f}}};
    // The last stance before the landing is the top of the flight, so it is reached with
    // Ease::Out, slowing down, and the fall gathers speed from there.
    return Landing({{0, Aiming()},
                    Struck({0, 0.03f, -0.18f}, {12, -10, 0}, {22, -10, 0}, {-18, -5, 0}),
                    {0.34f, Falling(flying, {0.3f, 1.6f, -0.1f}, {-60, -20, 30}), Ease::Out}},
                   0.68f, Dropped(lying, {0.5f, -0.35f}, -35));
}

// Both hands go up, mirrored, before the legs give way. He sits down first and then tips onto his
// back.
std::vector<StanceKey> ClutchHeadAndCrumple() {
    Stance reeling = Aiming();
    reeling.hips = {0.03f, 0.9f, -0.16f};
    reeling.chestTurn = {-18, -10, -6};
    reeling.headTurn = {-22, 0, 0};
    reeling.leftHand = {{-0.13f, 0.36f, 0.16f}};
    reeling.rightHand = {{0.13f, 0.36f, 0.16f}};
    const Stance sitting{.hips = {0.08f, 0.17f, -0.36f},
                         .hipsTurn = {-22, -10, 0},
                         .chestTurn = {26, 0, -10},
                         .headTurn = {24, 0, -10},
                         .leftFoot = {{-0.22f, kAnkleHeight, 0.22f}, {-15, -10, 0}},
                         .rightFoot = {{0.16f, kAnkleHeight, 0.1f}, {0, 15, 0}},
                         .leftHand = {{-0.15f, 0.15f, 0.3f}},
                         .rightHand = {{0.45f, -0.15f, 0.1f}}};
    // Seated, the hips are already at 0.17 m, so they sink only 3 cm more. The last movement is
    // the trunk going from -22 to -80 degrees.
    const Stance lying{.hips = {0.1f, 0.14f, -0.38f},
                       .hipsTurn = {-80, -35, 0},
                       .chestTurn = {0, 14, -12},
                       .headTurn = {-18, 45, 0},
                       .leftFoot = {{-0.36f, kAnkleHeight, 0.05f}, {-15, -35, 0}},
                       .rightFoot = {{-0.22f, 0.08f, 0.42f}, {-65, -10, 0}},
                       .leftHand = {{-0.05f, 0.02f, 0.22f}},
                       .rightHand = {{0.66f, 0.25f, -0.25f}}};
    return Landing({{0, Aiming()},
                    Struck({0, 0, -0.05f}, {-14, 0, 0}, {-38, -20, 0}, {5, 10, 0}),
                    {0.4f, Falling(reeling, {0.35f, 0.8f, 0.3f}, {30, 20, 40}), Ease::Linear},
                    {0.8f, Dropped(sitting, {0.5f, 0.25f}, 35), Ease::In}},
                   1.2f, Dropped(lying, {0.5f, 0.25f}, 35));
}

}  // namespace

void AddDeaths(Puppet& puppet) {
    // The speed is passed along because these names are played slowly: to last the 1.02 s written
    // for "Die1", a clip played at 0.6 has to be 0.612 s long.
    puppet.AddClip("Die1", ToppleBackwards(), kDieClipSpeed);
    puppet.AddClip("Die2", KneelAndPitchForward(), kDieClipSpeed);
    puppet.AddClip("Die3", SpinAndFall(), kDieClipSpeed);
    puppet.AddClip("Die4", DoubleOver(), kDieClipSpeed);
    puppet.AddClip("Die5", BlownOffFeet(), kDieClipSpeed);
    // This name is not "Die" and a digit, so no speed is passed and its 1.5 s stand as written.
    puppet.AddClip("Death_From_Stroke_2", ClutchHeadAndCrumple());
}

}  // namespace bake
