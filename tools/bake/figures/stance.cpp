/*
 * Turns stances, which say where the hips, chest, head, feet, hands and weapon are, into full
 * poses, and samples moving stances into clips. Both AddClip forms end in Solve, which writes the
 * torso, head and weapon before PlaceLeg and PlaceArm pick a target and a bend for Reach. Reach
 * finds the middle joint by the law of cosines, and TurnInModel stores each result relative to the
 * parent bone. The order matters, because a limb is measured from bones already written to the
 * pose.
 */
#include "bake/figures/stance.h"

#include <cmath>

namespace bake {
namespace {

/// How far above the ground the middle of a wrist, elbow or knee stays.
constexpr float kGroundClearance = 0.06f;

// In the weapon's space.
constexpr Vec3 kButt{0, 0.06f, -0.29f};
const Transform kTriggerWrist{{0.025f, -0.02f, -0.075f}, FromEuler({-100, -12, 0})};
const Transform kSupportWrist{{-0.05f, -0.01f, 0.19f}, FromEuler({-115, 35, 0})};
/// In the chest's space.
constexpr Vec3 kShoulderPocket{0.10f, 0.22f, 0.09f};

/// The waist and the chest each take half of the chest's turn.
Quat HalfOf(Vec3 turn) {
    return Lerp(kNoRotation, FromEuler(turn), 0.5f);
}

// Rebuilds the chain of hips, waist and chest that Solve writes to the pose, as a Stance has no
// model to ask. If Solve shares out the turns differently, this must follow, or Shouldering and
// Looking would work from another chest.
Transform ChestInModel(const Stance& stance) {
    const Quat half = HalfOf(stance.chestTurn);
    return Transform{stance.hips, FromEuler(stance.hipsTurn)} * Transform{kUp * (kWaistHeight - kPelvisHeight), half} *
           Transform{kUp * (kChestHeight - kWaistHeight), half};
}

Foot Blend(const Foot& from, const Foot& to, float t) {
    return {Lerp(from.ankle, to.ankle, t), Lerp(from.turn, to.turn, t)};
}

Hand Blend(const Hand& from, const Hand& to, float t) {
    return {Lerp(from.wrist, to.wrist, t), Clamp01(Lerp(from.grip, to.grip, t))};
}

Stance StanceAt(const std::vector<StanceKey>& keys, float time) {
    // Needs at least two keys in order of time. The search stops short of the last key and returns
    // it when nothing matches: with keys at 0, 0.2 and 0.5, time 0.35 gives 0.5 as `next` and 0.2
    // as `last`, so t is 0.5.
    const auto next = std::find_if(keys.begin() + 1, keys.end() - 1, [&](auto& key) { return key.time >= time; });
    const StanceKey& last = *(next - 1);
    const float t = Clamp01((time - last.time) / (next->time - last.time));
    return Blend(last.stance, next->stance, Eased(next->ease, t));
}

/// The part of `direction` that is square to `axis`, of length 1.
Vec3 Across(Vec3 direction, Vec3 axis) {
    return glm::normalize(direction - axis * glm::dot(direction, axis));
}

/// The rotation of a bone that hangs along -y from `from` to `to` and swings about `hinge`.
Quat BoneRotation(Vec3 from, Vec3 to, Vec3 hinge) {
    const Vec3 up = glm::normalize(from - to);
    return LookRotation(glm::cross(hinge, up), up);
}

}  // namespace

Stance Stance::Shouldering(Vec3 aim) const {
    Stance result = *this;
    result.weaponTurn = aim;
    // The turned butt offset is taken away so that the butt, not the grip, lands in the pocket.
    // The chest is read now, so hips and chest turns must be set before this call.
    result.weapon = TransformPoint(ChestInModel(*this).Matrix(), kShoulderPocket) - FromEuler(aim) * kButt;
    return result;
}

Stance Stance::Looking(Vec3 look) const {
    const Vec3 turn = ToEuler(glm::inverse(ChestInModel(*this).rotation) * FromEuler(look));
    Stance result = *this;
    // Brings an angle such as 350 to -10, so that Blend, which mixes the turns angle by angle,
    // does not swing the head the long way round.
    result.headTurn = {DeltaAngle(0, turn.x), DeltaAngle(0, turn.y), DeltaAngle(0, turn.z)};
    return result;
}

Stance Blend(const Stance& from, const Stance& to, float t) {
    return {.hips = Lerp(from.hips, to.hips, t),
            .hipsTurn = Lerp(from.hipsTurn, to.hipsTurn, t),
            .chestTurn = Lerp(from.chestTurn, to.chestTurn, t),
            .headTurn = Lerp(from.headTurn, to.headTurn, t),
            .leftFoot = Blend(from.leftFoot, to.leftFoot, t),
            .rightFoot = Blend(from.rightFoot, to.rightFoot, t),
            .leftHand = Blend(from.leftHand, to.leftHand, t),
            .rightHand = Blend(from.rightHand, to.rightHand, t),
            .weapon = Lerp(from.weapon, to.weapon, t),
            .weaponTurn = Lerp(from.weaponTurn, to.weaponTurn, t)};
}

Clip& Puppet::AddClip(std::string name, float duration, const std::function<Stance(float)>& stanceAt) {
    constexpr float kKeysPerSecond = 30;
    constexpr float kFewestKeys = 24;
    Clip clip{.name = std::move(name), .duration = duration};
    // Clips under 0.8 seconds are sampled faster to keep enough keys: 0.5 seconds gives 48 a
    // second, while 2 seconds stays at 30. The duration must be above zero.
    clip.Sample([&](float time) { return Solve(stanceAt(time / duration)); },
                std::max(kKeysPerSecond, kFewestKeys / duration));
    return model_.clips.emplace_back(std::move(clip));
}

Clip& Puppet::AddClip(std::string name, const std::vector<StanceKey>& keys, float playSpeed) {
    const float seconds = keys.back().time;
    // Keys that end at 1.2 seconds with a `playSpeed` of 1.5 make a clip of 1.8 seconds, which
    // again takes 1.2 when played at that speed.
    return AddClip(std::move(name), seconds * playSpeed, [&](float t) { return StanceAt(keys, t * seconds); });
}

Pose Puppet::Solve(const Stance& stance) const {
    Pose pose = model_.RestPose();
    pose[bones_.root].position = stance.hips;
    pose[bones_.pelvis].rotation = FromEuler(stance.hipsTurn);
    pose[bones_.waist].rotation = HalfOf(stance.chestTurn);
    pose[bones_.chest].rotation = HalfOf(stance.chestTurn);
    pose[bones_.head].rotation = FromEuler(stance.headTurn);
    // PlaceArm reads this entry as a transform in the model's space, so the weapon's bone must not
    // hang from one that moves.
    pose[bones_.weapon] = {stance.weapon, FromEuler(stance.weaponTurn)};
    PlaceLeg(pose, bones_.leftLeg, stance.leftFoot);
    PlaceLeg(pose, bones_.rightLeg, stance.rightFoot);
    PlaceArm(pose, bones_.leftArm, stance.leftHand);
    PlaceArm(pose, bones_.rightArm, stance.rightHand);
    return pose;
}

void Puppet::PlaceLeg(Pose& pose, const Limb& leg, const Foot& foot) const {
    const Transform hip = model_.InModel(leg.upper, pose);
    const Quat footRotation = FromEuler(foot.turn);
    const Vec3 hinge = hip.rotation * kRight + footRotation * kRight;
    Reach(pose, leg, foot.ankle, glm::cross(foot.ankle - hip.position, hinge), 1);
    TurnInModel(pose, leg.end, footRotation);
}

void Puppet::PlaceArm(Pose& pose, const Limb& arm, const Hand& hand) const {
    const Transform chest = model_.InModel(bones_.chest, pose);
    const Transform onWeapon = pose[bones_.weapon] * (arm.side > 0 ? kTriggerWrist : kSupportWrist);
    Vec3 wrist = Lerp(TransformPoint(chest.Matrix(), hand.wrist), onWeapon.position, hand.grip);
    wrist.y = std::max(wrist.y, kGroundClearance);
    Reach(pose, arm, wrist, chest.rotation * Vec3(0.7f * arm.side, -0.7f, -0.35f), -1);
    TurnInModel(pose, arm.end, Lerp(model_.InModel(arm.lower, pose).rotation, onWeapon.rotation, hand.grip));
}

void Puppet::Reach(Pose& pose, const Limb& limb, Vec3 target, Vec3 bend, float front) const {
    const Vec3 root = model_.InModel(limb.upper, pose).position;
    const float upper = glm::length(pose[limb.lower].position);
    const float lower = glm::length(pose[limb.end].position);
    const Vec3 axis = glm::normalize(target - root);
    const float span = std::min(glm::distance(root, target), (upper + lower) * 0.999f);
    // How far along the axis the middle joint lies. With both bones 0.4 long and a span of 0.6,
    // `along` is 0.3 and `out` is about 0.26. A target beyond reach has already been cut to just
    // under full length, so the joint keeps a slight bend.
    const float along = (upper * upper - lower * lower + span * span) / (2 * span);
    const float out = std::sqrt(std::max(upper * upper - along * along, 0.0f));
    const auto jointAt = [&](Vec3 direction) { return root + axis * along + direction * out; };

    // A joint that would go into the ground swings round the limb's axis until it rests on it.
    constexpr int kMostNudges = 100;
    constexpr float kNudge = 0.02f;
    bend = Across(bend, axis);
    // Across drops the part of the nudge that lies along the axis, so on an upright limb nudging
    // changes nothing and the count is what ends the loop.
    for (int nudges = 0; nudges < kMostNudges && jointAt(bend).y < kGroundClearance; ++nudges) {
        bend = Across(bend + kUp * kNudge, axis);
    }

    // `front` makes knees and elbows share one hinge direction: for a limb hanging along -y, a
    // knee bent to +z and an elbow bent to -z both give +x.
    const Vec3 hinge = glm::cross(bend * front, axis);
    TurnInModel(pose, limb.upper, BoneRotation(root, jointAt(bend), hinge));
    // Must follow the upper bone, since TurnInModel measures the lower one against its parent as
    // it now stands in the pose.
    TurnInModel(pose, limb.lower, BoneRotation(jointAt(bend), root + axis * span, hinge));
}

void Puppet::TurnInModel(Pose& pose, int node, const Quat& rotation) const {
    pose[node].rotation = glm::inverse(model_.InModel(model_.nodes[node].parent, pose).rotation) * rotation;
}

}  // namespace bake
