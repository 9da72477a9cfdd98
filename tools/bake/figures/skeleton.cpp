/*
 * Builds the bone tree that the soldier's mesh and clips share. The weapon node and the root come
 * first, then the trunk from pelvis to head, and then the limbs, which hang from the neck and the
 * pelvis. The indices are handed back in a Skeleton, so later code need not look bones up by name.
 */
#include "bake/figures/skeleton.h"

namespace bake {
namespace {

int AddBone(Model& model, const std::string& name, int parent, float x, float y) {
    return model.AddNodeAt("Bip001 " + name, parent, {{x, y, 0}});
}

Limb AddArm(Model& model, int neck, const std::string& prefix, float side) {
    const float x = side * kShoulderOffset;
    // A quarter of the way out to the shoulder, 0.056 m from the middle, so that turning the
    // clavicle carries the shoulder joint with it.
    const int clavicle = AddBone(model, prefix + " Clavicle", neck, x / 4, kShoulderHeight);
    Limb arm{.side = side};
    arm.upper = AddBone(model, prefix + " UpperArm", clavicle, x, kShoulderHeight);
    arm.lower = AddBone(model, prefix + " Forearm", arm.upper, x, kElbowHeight);
    arm.end = AddBone(model, prefix + " Hand", arm.lower, x, kWristHeight);
    return arm;
}

Limb AddLeg(Model& model, int pelvis, const std::string& prefix, float side) {
    const float x = side * kHipOffset;
    Limb leg{.side = side};
    leg.upper = AddBone(model, prefix + " Thigh", pelvis, x, kHipHeight);
    leg.lower = AddBone(model, prefix + " Calf", leg.upper, x, kKneeHeight);
    leg.end = AddBone(model, prefix + " Foot", leg.lower, x, kAnkleHeight);
    return leg;
}

}  // namespace

Skeleton AddSkeleton(Model& model) {
    Skeleton bones;
    // First, because clips find nodes by name and a soldier has another "Bone001" in his right palm.
    bones.weapon = model.AddNode("Bone001");
    // Root and pelvis share one height, 0.98, so at rest there is no offset between them.
    bones.root = model.AddNode("Bip001", kNoParent, {{0, kPelvisHeight, 0}});
    bones.pelvis = AddBone(model, "Pelvis", bones.root, 0, kPelvisHeight);
    bones.waist = AddBone(model, "Spine", bones.pelvis, 0, kWaistHeight);
    bones.chest = AddBone(model, "Spine1", bones.waist, 0, kChestHeight);
    bones.neck = AddBone(model, "Neck", bones.chest, 0, kNeckHeight);
    bones.head = AddBone(model, "Head", bones.neck, 0, kSkullHeight);
    bones.leftArm = AddArm(model, bones.neck, "L", -1);
    bones.rightArm = AddArm(model, bones.neck, "R", 1);
    bones.leftLeg = AddLeg(model, bones.pelvis, "L", -1);
    bones.rightLeg = AddLeg(model, bones.pelvis, "R", 1);
    return bones;
}

}  // namespace bake
