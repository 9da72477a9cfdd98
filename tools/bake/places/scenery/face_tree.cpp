/*
 * Sorts pointers to the wanted faces into a tree of boxes, so that a query can pass over whole
 * groups of faces at once. Grow lays the branches out in one array, each ahead of its children,
 * and gives each an unbroken run of faces_. Search walks that array forwards without a stack,
 * jumping past the children of a box it rejects. Trace and Touches each hand it a cheap box test
 * and an exact face test.
 */
#include "bake/places/scenery/face_tree.h"

#include <algorithm>
#include <span>

namespace bake {
namespace {

constexpr int kLeafSize = 4;
constexpr float kPadding = 1e-3f;

}  // namespace

int LongestAxis(Vec3 size) {
    if (size.x >= size.y && size.x >= size.z) return 0;
    return size.y >= size.z ? 1 : 2;
}

FaceTree::FaceTree(const std::vector<Face>& faces, const std::function<bool(const Face&)>& wanted) {
    for (const Face& face : faces) {
        if (wanted(face)) faces_.push_back(&face);
    }
    if (!faces_.empty()) Grow(0, static_cast<int>(faces_.size()));
}

void FaceTree::Grow(int first, int count) {
    const auto faces = std::span(faces_).subspan(first, count);
    Bounds bounds = BoundsOf(faces.front()->corners);
    Polygon centres;
    for (const Face* face : faces) {
        bounds = Joined(bounds, BoundsOf(face->corners));
        centres.push_back(CentreOf(face->corners));
    }
    // Kept as an index, since the calls below add to branches_ and may move its storage.
    const std::size_t index = branches_.size();
    branches_.push_back({{bounds.min - kPadding, bounds.max + kPadding}, first, count});
    if (count > kLeafSize) {
        const Bounds spread = BoundsOf(centres);
        const int axis = LongestAxis(spread.Size());
        const auto upper = std::ranges::stable_partition(
            faces, [&](const Face* face) { return CentreOf(face->corners)[axis] < spread.Centre()[axis]; });
        // If all centres coincide, none is below the middle. The clamp still leaves at least one
        // face on each side, so the recursion ends.
        const int lowerCount = std::clamp(static_cast<int>(upper.begin() - faces.begin()), 1, count - 1);
        Grow(first, lowerCount);
        Grow(first + lowerCount, count - lowerCount);
    }
    branches_[index].afterChildren = static_cast<int>(branches_.size());
}

template <typename Enter, typename Visit>
bool FaceTree::Search(const Enter& enter, const Visit& visit) const {
    for (std::size_t index = 0; index < branches_.size();) {
        const Branch& branch = branches_[index];
        if (!enter(branch.bounds)) {
            index = branch.afterChildren;
            continue;
        }
        if (branch.count <= kLeafSize &&
            std::ranges::any_of(std::span(faces_).subspan(branch.first, branch.count), visit)) {
            return true;
        }
        // Leads to the first child, or from a leaf to the next branch outside it.
        ++index;
    }
    return false;
}

std::optional<FaceHit> FaceTree::Trace(Vec3 from, Vec3 to, bool anyWillDo) const {
    const Vec3 line = to - from;
    // The tiny term keeps a line that runs along an axis from dividing by zero.
    const Vec3 inverse = 1.0f / (line + 1e-12f);
    float nearest = 1;
    std::optional<FaceHit> hit;
    const auto crosses = [&](const Bounds& bounds) {
        float enter = 0;
        // A hit already found shortens the line, so boxes beyond it are rejected.
        float leave = nearest;
        const auto narrow = [&](float a, float b) {
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        };
        narrow((bounds.min.x - from.x) * inverse.x, (bounds.max.x - from.x) * inverse.x);
        narrow((bounds.min.y - from.y) * inverse.y, (bounds.max.y - from.y) * inverse.y);
        narrow((bounds.min.z - from.z) * inverse.z, (bounds.max.z - from.z) * inverse.z);
        return enter <= leave;
    };
    Search(crosses, [&](const Face* face) {
        // Both products change sign with the normal, so a face is hit from either side. A line
        // parallel to the face gives an infinity or NaN, which the negated test below rejects.
        const float share = glm::dot(face->corners[0] - from, face->normal) / glm::dot(line, face->normal);
        if (!(share > 0 && share < nearest) || !Contains(face->corners, from + line * share, face->normal))
            return false;
        nearest = share;
        hit = {face, from + line * share};
        return anyWillDo;
    });
    return hit;
}

bool FaceTree::Touches(Vec3 centre, const Quat& rotation, Vec3 size) const {
    const Vec3 half = size / 2.0f;
    const Bounds around = Bounds{-half, half}.Transformed(ComposeMatrix(centre, rotation, Vec3(1)));
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return Search([&](const Bounds& bounds) { return Overlap(bounds, around); },
                  [&](const Face* face) {
                      // What is left after cutting by the box's six sides is the part inside it. A
                      // face flush with a side counts, since Clipped keeps corners on the plane.
                      Polygon inside = face->corners;
                      for (int axis = 0; axis < 3; ++axis) {
                          inside = Clipped(inside, centre - axes[axis] * half[axis], axes[axis]);
                          inside = Clipped(inside, centre + axes[axis] * half[axis], -axes[axis]);
                      }
                      return !inside.empty();
                  });
}

}  // namespace bake
