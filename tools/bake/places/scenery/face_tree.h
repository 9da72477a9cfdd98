#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "bake/places/scenery/scenery.h"

namespace bake {

/// Where a line first meets a face, from either side.
struct FaceHit {
    const Face* face = nullptr;
    Vec3 point{0};
};

/// Finds quickly which of many faces a line or a box meets. The faces must outlive it.
class FaceTree {
public:
    FaceTree(const std::vector<Face>& faces, const std::function<bool(const Face&)>& wanted);

    std::optional<FaceHit> FirstHit(Vec3 from, Vec3 to) const { return Trace(from, to, false); }
    bool Blocks(Vec3 from, Vec3 to) const { return Trace(from, to, true).has_value(); }
    /// Whether any face reaches into the box of `size` about `centre`.
    bool Touches(Vec3 centre, const Quat& rotation, Vec3 size) const;

private:
    /// The first half of its faces is in the branch that follows it.
    struct Branch {
        Bounds bounds;
        int first = 0, count = 0;
        int afterChildren = 0;
    };

    void Grow(int first, int count);
    std::optional<FaceHit> Trace(Vec3 from, Vec3 to, bool anyWillDo) const;
    /// Shows `visit` the faces of the branches that `enter` accepts, until it returns true.
    template <typename Enter, typename Visit>
    bool Search(const Enter& enter, const Visit& visit) const;

    std::vector<const Face*> faces_;
    std::vector<Branch> branches_;
};

/// 0, 1 or 2 for the axis along which `size` is greatest.
int LongestAxis(Vec3 size);

}  // namespace bake
