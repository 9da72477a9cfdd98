/*
 * Finds nodes by tag or name, and edits one coordinate by reading the whole vector, replacing one
 * component and writing the result back.
 */
#include "platform/scene/transform_extensions.h"

namespace Vesmer::TransformExtensions {
namespace {

// Works on its own copy of the vector: axis 1 and value 9 turn (4, 5, 6) into (4, 9, 6).
Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

// `node` itself is tested first, and of two matches at different depths the shallower wins. Null
// when none matches.
Node* FindChild_ByTag(Node& node, std::string_view tagName) {
    const auto ifTagged = [](Node& visited, std::string_view tag) { return visited.tag == tag ? &visited : nullptr; };
    return BFSVisit<Node*>(node, ifTagged, tagName);
}

// Without `includeInactive`, a starting node that is switched off gives null before any search.
Node* GetChildByName(Node& node, std::string_view name, bool /*recursive*/, bool includeInactive) {
    return includeInactive || node.ActiveSelf() ? node.FindDeep(name) : nullptr;
}

void InitTransformLocal(Node& node) {
    node.SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
}

void SetPositionX(Node& node, float value) {
    node.SetPosition(With(node.Position(), 0, value));
}

void SetPositionY(Node& node, float value) {
    node.SetPosition(With(node.Position(), 1, value));
}

void SetPositionZ(Node& node, float value) {
    node.SetPosition(With(node.Position(), 2, value));
}

void SetLocalPositionX(Node& node, float value) {
    node.SetLocalPosition(With(node.LocalPosition(), 0, value));
}

void SetLocalPositionY(Node& node, float value) {
    node.SetLocalPosition(With(node.LocalPosition(), 1, value));
}

void SetLocalPositionZ(Node& node, float value) {
    node.SetLocalPosition(With(node.LocalPosition(), 2, value));
}

}  // namespace Vesmer::TransformExtensions
