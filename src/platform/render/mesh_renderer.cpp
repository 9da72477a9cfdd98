/*
 * Turns a loaded model into nodes in two passes. The whole hierarchy is built before any renderer
 * is added, so that a skin can refer to joints anywhere in it.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/painter.h"

namespace {

void BuildNode(Node& parent, const Model& model, int index, std::vector<Node*>& built) {
    const Model::Part& part = model.nodes[index];
    // built is indexed as model.nodes is, which lets joint indices find their nodes.
    Node& node = *(built[index] = &parent.AddChild(part.name));
    node.SetLocalPose(part.position, part.rotation, part.scale);
    for (const int child : part.children) BuildNode(node, model, child, built);
}

}  // namespace

void MeshRenderer::OnDraw(Painter& painter) {
    painter.DrawMesh(*this);
}

const Model& AttachModel(Node& root, std::string_view name) {
    const Model& model = LoadModel(name);
    std::vector<Node*> built(model.nodes.size());
    for (const int index : model.roots) BuildNode(root, model, index, built);

    for (std::size_t i = 0; i < built.size(); ++i) {
        const Model::Part& part = model.nodes[i];
        // A part that no root reaches has no node.
        if (!built[i] || part.mesh == Model::kNone) continue;
        auto& renderer = built[i]->Add<MeshRenderer>(model.meshes[part.mesh]);
        if (part.skin == Model::kNone) continue;
        renderer.skin = &model.skins[part.skin];
        // Keeps the skin's order, which inverseBinds shares.
        for (const int joint : renderer.skin->joints) renderer.joints.push_back(built[joint]);
    }
    return model;
}
