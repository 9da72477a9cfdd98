#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/model.h"
#include "platform/scene/node.h"

/// Draws a mesh at its node or, when it has a skin, at its joints. Under a canvas it is drawn in its turn among the
/// widgets, without perspective, and a metre is one unit of its node.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(const Mesh& shown) : mesh(&shown) {}

    bool Skinned() const { return skin != nullptr; }

    const Mesh* mesh;
    /// Replaces the mesh's own materials.
    std::optional<Material> material;

    const Model::Skin* skin = nullptr;
    std::vector<Ref<Node>> joints;

private:
    void OnDraw(Painter& painter) override;
};

/// Builds a model's nodes under `root`, each under its own name, with a `MeshRenderer` wherever there is a mesh.
const Model& AttachModel(Node& root, std::string_view name);
