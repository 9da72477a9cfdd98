/*
 * Edits loose triangles in place and measures them. Rotating, scaling and mirroring build a
 * matrix, the matrix moves vertices one by one, and the winding is flipped if it mirrors. The
 * winding is the one record of which side is the front, since normals are worked out from the
 * corners when needed and not stored.
 */
#include "bake/kit/mesh.h"

#include <algorithm>
#include <limits>

namespace bake {

// The cross product is as long as twice the area, so sides of 0.000005 at a right angle already
// count as no area. Callers compare with the exact zero vector returned then.
Vec3 NormalOf(const Triangle& triangle) {
    const Vec3 across =
        glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
    const float length = glm::length(across);
    return length > 1e-10f ? across / length : Vec3(0);
}

Mesh& Mesh::Add(const Mesh& other) {
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    return *this;
}

Mesh& Mesh::AddPair(const Mesh& other) {
    return Add(other).Add(Mesh(other).MirrorX());
}

Mesh& Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Triangle triangle{Vertex{a, color}, Vertex{b, color}, Vertex{c, color}};
    if (NormalOf(triangle) != Vec3(0)) triangles.push_back(triangle);
    return *this;
}

Mesh& Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    return AddTriangle(a, b, c, color).AddTriangle(a, c, d, color);
}

Mesh& Mesh::Apply(const Mat4& matrix) {
    Deform([&](Vec3 position) { return TransformPoint(matrix, position); });
    // A mirroring matrix has a negative determinant and turns the winding inside out. Scaling by
    // (-1, 1, 1) needs the flip; by (-1, -1, 1) it doesn't, as two mirrors make a half turn.
    return glm::determinant(matrix) < 0 ? Flip() : *this;
}

Mesh& Mesh::Move(Vec3 offset) {
    return Deform([&](Vec3 position) { return position + offset; });
}

Mesh& Mesh::Rotate(Vec3 degrees) {
    return Apply(glm::mat4_cast(FromEuler(degrees)));
}

Mesh& Mesh::Scale(Vec3 factors) {
    return Apply(ComposeMatrix(Vec3(0), kNoRotation, factors));
}

// Leaves the winding alone, so a `place` that mirrors needs a `Flip` after it.
Mesh& Mesh::Deform(const std::function<Vec3(Vec3)>& place) {
    for (Triangle& triangle : triangles) {
        for (Vertex& vertex : triangle) vertex.position = place(vertex.position);
    }
    return *this;
}

Mesh& Mesh::Flip() {
    for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
    return *this;
}

Mesh& Mesh::MakeTwoSided() {
    // Copies first, so that `Add` doesn't insert a vector into itself.
    return Add(Mesh(*this).Flip());
}

Mesh& Mesh::Remove(const std::function<bool(Vec3, Vec3)>& unwanted) {
    std::erase_if(triangles, [&](const Triangle& triangle) {
        const Vec3 centre = (triangle[0].position + triangle[1].position + triangle[2].position) / 3.0f;
        return unwanted(centre, NormalOf(triangle));
    });
    return *this;
}

Mesh& Mesh::Paint(Color color) {
    return Recolor([&](const Vertex&, Vec3) { return color; });
}

Mesh& Mesh::Recolor(const std::function<Color(const Vertex&, Vec3)>& paint) {
    for (Triangle& triangle : triangles) {
        const Vec3 normal = NormalOf(triangle);
        for (Vertex& vertex : triangle) vertex.color = paint(vertex, normal);
    }
    return *this;
}

Mesh& Mesh::Bind(int joint) {
    return Bind(joint, joint, [](Vec3) { return 0.0f; });
}

// Weights come from the positions at the time of the call, so moving the mesh afterwards doesn't
// change them. Replaces any earlier binding.
Mesh& Mesh::Bind(int first, int second, const std::function<float(Vec3)>& secondWeight) {
    for (Triangle& triangle : triangles) {
        for (Vertex& vertex : triangle) {
            vertex.joints = {first, second};
            vertex.secondWeight = Clamp01(secondWeight(vertex.position));
        }
    }
    return *this;
}

Bounds Mesh::Extent() const {
    if (triangles.empty()) return {};
    constexpr float kHuge = std::numeric_limits<float>::max();
    Bounds bounds{Vec3(kHuge), Vec3(-kHuge)};
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
    }
    return bounds;
}

std::optional<float> FirstHit(const Mesh& mesh, const Ray& ray) {
    constexpr float kParallel = 1e-9f;
    std::optional<float> nearest;
    for (const Triangle& triangle : mesh.triangles) {
        const Vec3 corner = triangle[0].position;
        const Vec3 side = triangle[1].position - corner;
        const Vec3 otherSide = triangle[2].position - corner;
        const Vec3 across = glm::cross(ray.direction, otherSide);
        const float determinant = glm::dot(side, across);
        // Near zero, the ray runs along the plane and the divisions would blow up. Taking the
        // absolute value lets both sides be hit.
        if (std::abs(determinant) < kParallel) continue;
        // Where the ray meets the triangle's plane, as shares of its two sides, and how far along the ray.
        const Vec3 fromCorner = ray.origin - corner;
        const float u = glm::dot(fromCorner, across) / determinant;
        const Vec3 up = glm::cross(fromCorner, side);
        const float v = glm::dot(ray.direction, up) / determinant;
        if (u < 0 || v < 0 || u + v > 1) continue;
        // Measured in lengths of `ray.direction`. With corners (0, 0, 0), (1, 0, 0), (0, 1, 0), a
        // ray from (0.25, 0.25, -2) along (0, 0, 1) gives u = v = 0.25 and 2 here.
        const float distance = glm::dot(otherSide, up) / determinant;
        if (distance > 0 && (!nearest || distance < *nearest)) nearest = distance;
    }
    return nearest;
}

}  // namespace bake
