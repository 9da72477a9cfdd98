#include "bake/guns/in_hand.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/guns/hands.h"
#include "bake/guns/motions.h"
#include "bake/guns/parts.h"

namespace bake {
namespace {

constexpr int kFirstRiggedGun = 13;
constexpr int kLastRiggedGun = 18;
constexpr float kKeysPerSecond = 60;
/// The scale of a node that is not shown.
constexpr float kVanished = 0.01f;

/// Where the forearms point, in centimetres from the eye.
constexpr Vec3 kLeftElbow{-17, -56, 44};
constexpr Vec3 kRightElbow{26, -42, 8};

/// The tangent of half the vertical field of view.
constexpr float kViewSlope = 0.5774f;
constexpr float kViewAspect = 9.0f / 16;
/// How far from the line of sight, as a slope, the idle gun keeps.
constexpr float kCrosshairClearance = 0.06f;

Transform InMetres(Transform transform) {
    transform.position *= kMetresPerCentimetre;
    return transform;
}

/// A forearm, in the gun's space, that starts at the hand's wrist and points at the elbow.
Transform Forearm(const Transform& gun, const Transform& hand, Vec3 wrist, Vec3 elbow) {
    constexpr float kLeastDrop = 18;
    const Vec3 start = TransformPoint((gun * hand).Matrix(), wrist);
    elbow.y = std::min(elbow.y, start.y - kLeastDrop);
    return gun.Inverse() * Transform{start, LookRotation(elbow - start)};
}

bool ReachesIntoView(Vec3 centre, float radius) {
    const float halfHeight = centre.z * kViewSlope;
    return centre.z > -radius && std::abs(centre.y) < halfHeight + radius &&
           std::abs(centre.x) < halfHeight * kViewAspect + radius;
}

/// Feels for the grip round the right fist, at the height of each finger that closes round it: its front, from inside
/// along the fist's axis so that a guard round the fingers is not taken for it, and its left side where the fingers lie
/// on it. Where it is missing, the hand is left as on a common grip, and `CheckGripFillsFist` says so.
GripShape ShapeOfGrip(const GunDesign& design) {
    constexpr float kOutside = 20;
    constexpr float kBehindFront = 1.5f;
    const Transform fist = OnGrip(design);
    GripShape grip;
    for (std::size_t finger = 0; finger < grip.size(); ++finger) {
        const float y = kGripFingerHeights[finger];
        const Vec3 inside = TransformPoint(fist.Matrix(), {0, y, 0});
        if (const auto hit = FirstHit(design.body, {inside, fist.rotation * kForward})) grip[finger].front = *hit;
        const Vec3 left = TransformPoint(fist.Matrix(), {-kOutside, y, grip[finger].front - kBehindFront});
        if (const auto hit = FirstHit(design.body, {left, fist.rotation * kRight})) grip[finger].left = *hit - kOutside;
    }
    return grip;
}

/// Builds the model of one gun, and knows which node is which.
class Rig {
public:
    Rig(const GunDesign& design, bool rigged) : muzzle_(InMetres({{0, 0, design.muzzle}})) {
        gun_ = rigged ? model_.AddNode("BSP_rig_Gun", model_.AddNode("BSP_rig")) : model_.AddNode("Bone001");
        model_.AddNode("FIRESPOT", gun_, muzzle_);
        if (rigged) {
            model_.AddNode("MuzzleFlashEffect", gun_, muzzle_);
        } else {
            model_.AddNode("MuzzleFlashEffect", model_.AddNode("Point001", gun_, muzzle_));
        }
        light_ = model_.AddNode("Light", rigged ? gun_ : kNoParent, muzzle_);
        magazine_ = model_.AddNode("Magazine", gun_);
        action_ = model_.AddNode("Action", gun_);
        round_ = model_.AddNode("Round", gun_);
        leftHand_ = model_.AddNode("LeftHand", gun_);
        rightHand_ = model_.AddNode("RightHand", gun_);
        rightFist_ = model_.AddNode("RightFist", gun_);
        leftArm_ = model_.AddNode("LeftArm", gun_);
        rightArm_ = model_.AddNode("RightArm", gun_);

        const Pose rest = PoseAt(Stillness(design), 0);
        for (std::size_t node = 0; node < rest.size(); ++node) model_.nodes[node].rest = rest[node];
        AddSkin(design);
    }

    void AddClip(const Motion& motion) {
        Clip clip{.name = motion.name, .duration = motion.duration, .loop = motion.loop, .events = motion.events};
        clip.Sample(
            [&](float time) {
                const Pose pose = PoseAt(motion, time);
                if (MuzzleCrossesToTheLeft(pose)) {
                    throw std::runtime_error(
                        fmt::format("The muzzle swings left of the crosshair {:.2f} s into {}.", time, motion.name));
                }
                if (ShowsSleeveEnd(pose)) {
                    throw std::runtime_error(fmt::format("A sleeve ends in view {:.2f} s into {}.", time, motion.name));
                }
                return pose;
            },
            kKeysPerSecond);
        model_.clips.push_back(std::move(clip));
    }

    const Model& Built() const { return model_; }

private:
    Pose PoseAt(const Motion& motion, float time) const {
        const Transform gun = motion.gun.At(time);
        const Transform leftHand = motion.leftHand.At(time);
        const Transform rightHand = motion.rightHand.At(time);
        Pose pose = model_.RestPose();
        pose[gun_] = InMetres(gun);
        pose[magazine_] = InMetres(motion.magazine.At(time));
        pose[action_] = InMetres(motion.action.At(time));
        pose[round_] = InMetres(motion.round.At(time));
        pose[leftHand_] = InMetres(leftHand);
        // The hand and the fist are one hand in two shapes: the one not shown shrinks to nothing where the other is.
        const bool fist = std::ranges::any_of(motion.fistOnKnob, [&](const std::pair<float, float>& span) {
            return time >= span.first && time < span.second;
        });
        pose[rightHand_] = InMetres(rightHand);
        pose[rightFist_] = InMetres(rightHand);
        pose[fist ? rightHand_ : rightFist_].scale = Vec3(kVanished);
        pose[leftArm_] = InMetres(Forearm(gun, leftHand, kLeftWrist, kLeftElbow));
        pose[rightArm_] = InMetres(Forearm(gun, rightHand, kRightWrist, kRightElbow));
        if (model_.nodes[light_].parent == kNoParent) pose[light_].position = (pose[gun_] * muzzle_).position;
        return pose;
    }

    void AddSkin(const GunDesign& design) {
        const Pose rest = model_.RestPose();
        Mesh skin;
        const auto attach = [&](int node, Mesh mesh) {
            skin.Add(mesh.Scale(kMetresPerCentimetre).Apply(model_.InModel(node, rest).Matrix()).Bind(node));
        };
        attach(gun_, design.body);
        attach(magazine_, design.magazine);
        attach(action_, design.action);
        attach(round_, design.handling == Handling::PumpAction ? ShotgunShell() : SpentCase());
        attach(leftHand_, LeftHand());
        attach(rightHand_, RightHand(ShapeOfGrip(design)));
        // Only a bolt is worked with the fist; on other guns it would cost triangles in every frame, shrunk to nothing.
        if (design.handling == Handling::BoltAction) attach(rightFist_, RightFist());
        attach(leftArm_, Sleeve().Add(Wristwatch()));
        attach(rightArm_, Sleeve());
        model_.AddSkinnedMesh("Skin", skin);
    }

    bool MuzzleCrossesToTheLeft(const Pose& pose) const {
        // A reload may turn the muzzle in a little, never far across the view.
        constexpr float kLeftmostSlope = -0.05f;
        const Vec3 muzzle = TransformPoint(model_.InModel(gun_, pose).Matrix(), muzzle_.position);
        return muzzle.x < kLeftmostSlope * muzzle.z;
    }

    bool ShowsSleeveEnd(const Pose& pose) const {
        return std::ranges::any_of(std::array{leftArm_, rightArm_}, [&](int arm) {
            const Transform end = model_.InModel(arm, pose) * InMetres({{0, 0, kSleeveLength}});
            return ReachesIntoView(end.position, kSleeveEndRadius * kMetresPerCentimetre);
        });
    }

    Model model_;
    Transform muzzle_;
    int gun_, light_, magazine_, action_, round_, leftHand_, rightHand_, rightFist_, leftArm_, rightArm_;
};

void CheckCrosshairIsClear(const Model& model) {
    for (const Surface& surface : model.Posed(model.RestPose())) {
        for (const Triangle& triangle : surface.mesh.triangles) {
            for (const Vertex& vertex : triangle) {
                if (glm::length(Vec2(vertex.position)) < vertex.position.z * kCrosshairClearance) {
                    throw std::runtime_error("The gun is carried too near the crosshair.");
                }
            }
        }
    }
}

/// Feels for the grip from the left, where the fingertips lie on it, at the height of each finger that closes round it
/// and from a centimetre behind the middle of the fist to a centimetre in front of it. Throws unless the grip is there
/// at every one of those places, and no farther out than the fingers reach: where it is missing the fist stands in
/// front of it and closes on nothing; where it is thicker the fingers vanish into it and only their bare tips show.
///
/// Then feels the fist itself from the left, as the player sees it. Throws where the grip shows between the thumb and
/// the fingers under it, or between two fingers, which then read as loose blocks; and where a fingertip ends outside
/// the grip's side, standing free of it with its bare end towards the eye.
void CheckGripFillsFist(const GunDesign& design) {
    constexpr float kFingersReach = 2.2f;  // From the middle of the fist to the inside of the fingertips.
    constexpr float kOutside = 20;
    constexpr std::array kFingers{"middle", "ring", "little"};
    constexpr std::array<std::pair<float, std::string_view>, 3> kDepths{
        {{-1, "a centimetre behind"}, {0, "at"}, {1, "a centimetre in front of"}}};
    const Transform fist = OnGrip(design);
    for (std::size_t finger = 0; finger < kFingers.size(); ++finger) {
        for (const auto& [depth, words] : kDepths) {
            const Vec3 outside = TransformPoint(fist.Matrix(), {-kOutside, kGripFingerHeights[finger], depth});
            const std::optional<float> hit = FirstHit(design.body, {outside, fist.rotation * kRight});
            const std::string where =
                fmt::format("at the {} finger, {} the middle of the right fist", kFingers[finger], words);
            if (!hit) throw std::runtime_error(fmt::format("The grip is not there {}.", where));
            if (kOutside - *hit > kFingersReach) {
                throw std::runtime_error(
                    fmt::format("The grip's side is {:.2f} cm out {}, where the fingers reach {} cm: they vanish "
                                "into it.",
                                kOutside - *hit, where, kFingersReach));
            }
        }
    }

    constexpr std::array kSeams{"the thumb and the middle finger", "the middle and the ring finger",
                                "the ring and the little finger"};
    constexpr std::array kBehindFront{0.6f, 1.5f};
    const GripShape grip = ShapeOfGrip(design);
    const Mesh hand = RightHand(grip).Apply(fist.Matrix());
    for (std::size_t seam = 0; seam < kSeams.size(); ++seam) {
        for (float behind : kBehindFront) {
            const Vec3 outside = TransformPoint(
                fist.Matrix(), {-kOutside, kGripFingerHeights[seam] + kFingerWidth / 2, grip[seam].front - behind});
            const Ray ray{outside, fist.rotation * kRight};
            const std::optional<float> onHand = FirstHit(hand, ray);
            const std::optional<float> onGrip = FirstHit(design.body, ray);
            if (!onHand || (onGrip && *onGrip < *onHand)) {
                throw std::runtime_error(
                    fmt::format("The grip shows between {} of the right fist, {} cm behind the grip's front.",
                                kSeams[seam], behind));
            }
        }
    }
    constexpr float kSlack = 0.1f;
    const auto tips = GripFingertips(grip);
    for (std::size_t finger = 0; finger < kFingers.size(); ++finger) {
        const Vec3 outside = TransformPoint(fist.Matrix(), {-kOutside, tips[finger].y, tips[finger].z});
        const std::optional<float> hit = FirstHit(design.body, {outside, fist.rotation * kRight});
        if (!hit) {
            throw std::runtime_error(
                fmt::format("The grip is not there at the tip of the {} finger of the right fist.", kFingers[finger]));
        }
        if (const float free = *hit - kOutside - tips[finger].x; free > kSlack) {
            throw std::runtime_error(
                fmt::format("The tip of the {} finger of the right fist stands {:.2f} cm out of the grip's side.",
                            kFingers[finger], free));
        }
    }
}

/// Feels for the knob of a bolt from round the fist that works it, at the height of the middle finger and from each
/// side where that finger lies on it: behind the knuckles, over the top and in front. Throws unless the knob is there
/// at every one of those places, no farther in than a few millimetres short of the finger and no farther out than it
/// reaches: short of it, the fingers close on nothing and stand apart as blocks round air; farther out, they vanish
/// into the knob and only their bare tips show.
void CheckFistClosesOnKnob(const GunDesign& design) {
    constexpr float kSlack = 0.4f;
    constexpr float kOutside = 20;
    constexpr std::array<std::pair<float, std::string_view>, 3> kSides{
        {{0, "behind the knuckles"}, {75, "over the top"}, {150, "in front"}}};
    if (design.handling != Handling::BoltAction) return;
    const Transform fist = OnKnob(design);
    for (const auto& [degrees, words] : kSides) {
        const Vec3 out{std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees))};
        const Vec3 outside = TransformPoint(fist.Matrix(), kFistKnob + out * kOutside);
        const std::optional<float> hit = FirstHit(design.action, {outside, fist.rotation * -out});
        const std::string where = fmt::format("at the middle finger of the right fist on the bolt, {}", words);
        if (!hit) throw std::runtime_error(fmt::format("The bolt's knob is not there {}.", where));
        const float side = kOutside - *hit;
        if (side < kKnobFingerReach - kSlack || side > kKnobFingerReach) {
            throw std::runtime_error(fmt::format(
                "The bolt's knob is {:.2f} cm out {}, where the finger reaches {} cm: {}.", side, where,
                kKnobFingerReach, side > kKnobFingerReach ? "it vanishes into it" : "it closes on nothing"));
        }
    }
}

}  // namespace

Model InHandModel(const GunDesign& design, const GunRow& row) {
    CheckGripFillsFist(design);
    CheckFistClosesOnKnob(design);
    Rig rig(design, row.id >= kFirstRiggedGun && row.id <= kLastRiggedGun);
    for (const Motion& motion : MotionsOf(design, row)) rig.AddClip(motion);
    CheckCrosshairIsClear(rig.Built());
    return rig.Built();
}

}  // namespace bake
