#include "bake/places/levels/survey.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

/// The player stands at the origin and looks north, along z.
constexpr Vec3 kEye{0, kEyeHeight, 0};

Face Quad(Polygon corners, bool floor = false) {
    const Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[1]));
    return {.corners = std::move(corners), .normal = normal, .floor = floor};
}

Face Ground() {
    return Quad({{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}}, true);
}

/// Something upright across the view at `z`, from `left` to `right` and from `bottom` to `top`.
Face Front(float z, float left, float right, float bottom, float top) {
    return Quad({{left, bottom, z}, {right, bottom, z}, {right, top, z}, {left, top, z}});
}

/// A box from `near` to `far` metres ahead, of the given breadth and height.
std::vector<Face> Box(float near, float far, float left, float right, float top) {
    std::vector<Face> box{Front(near, left, right, 0, top), Front(far, left, right, 0, top)};
    for (const float x : {left, right}) box.push_back(Quad({{x, 0, near}, {x, 0, far}, {x, top, far}, {x, top, near}}));
    box.push_back(Quad({{left, top, near}, {right, top, near}, {right, top, far}, {left, top, far}}, true));
    return box;
}

float ShareOf(std::vector<Face> faces, float heading = 0) {
    faces.push_back(Ground());
    const Scenery scenery{.faces = std::move(faces)};
    return Survey(scenery).NearShare(kEye, heading, 0, kNearReach);
}

TEST(NearShare, CountsWhatStandsInTheNarrowViewAFewMetresOffButNotTheGroundOrWhatIsFar) {
    EXPECT_EQ(ShareOf({}), 0);
    // The end of a container, 2.4 m wide and 2.6 m high, walked towards: 5 m off, it takes half the view's breadth.
    EXPECT_GT(ShareOf(Box(5, 11, -1.2f, 1.2f, 2.6f)), kMostNear);
    EXPECT_EQ(ShareOf(Box(12, 18, -1.2f, 1.2f, 2.6f)), 0);
    // A stack of crates passed at its side is out of the view; turning towards it brings it in.
    EXPECT_EQ(ShareOf(Box(-0.7f, 0.7f, 1.5f, 3.2f, 2.3f)), 0);
    EXPECT_GT(ShareOf(Box(-0.7f, 0.7f, 1.5f, 3.2f, 2.3f), 90), 0.5f);
}

TEST(NearShare, CountsAHouseFrontWholeButNotAGantryOverAnOpenWay) {
    // 3 m off, a house front fills all the view but the ground at its foot, up to well above the door.
    EXPECT_GT(ShareOf({Front(3, -5, 5, 0, 8)}), 0.9f);
    // A beam from 2.5 m up, 3 m ahead, on posts beyond the sides of the view.
    EXPECT_EQ(ShareOf({Front(3, -5, 5, 2.5f, 3.5f), Front(3, -5, -1.5f, 0, 2.5f), Front(3, 1.5f, 5, 0, 2.5f)}), 0);
}

}  // namespace
}  // namespace bake
