/*
 * Draws meshes and the sky with GL, creating shader variants and vertex buffers when they are
 * first needed and keeping them for later pictures. A mesh draw picks the program for its
 * material, sets the uniforms, binds the mesh's buffers and then issues the triangles. Buffers
 * that go unused are given up through ReleaseIdle.
 */
#include "platform/render/gl/mesh_pass.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/gl/geometry.h"

namespace {

// Leaves the new buffer bound, which Bind relies on: the vertex array that is bound at that time
// records the index buffer and the source of the attributes.
template <typename T>
GLuint BindNewBuffer(GLenum target, const std::vector<T>& content) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, std::span(content).size_bytes(), content.data(), GL_STATIC_DRAW);
    return buffer;
}

void SetLights(Program& program, const Lighting& lighting, const DrawList::Light& lamp) {
    program.Set("toSun", glm::normalize(lighting.toSun));
    program.Set("sunColor", lighting.sunColor.Rgb());
    program.Set("skyLight", lighting.skyLight.Rgb());
    program.Set("groundLight", lighting.groundLight.Rgb());
    program.Set("lampPosition", lamp.position);
    program.Set("lampColor", lamp.color);
    program.Set("lampRange", lamp.range);
}

}  // namespace

void MeshPass::Draw(const DrawList::MeshDraw& draw, const Stage& stage) {
    const Lighting& lighting = stage.lighting;
    // Scale and offset that turn a distance into fog: with a start of 20 and an end of 120 they
    // are 0.01 and -0.2, so 70 gives 0.5. A material without fog gets zeros, which give 0 at any
    // distance.
    const Vec2 fogRamp = Vec2(1, -lighting.fogStart) / (lighting.fogEnd - lighting.fogStart);
    Program& program = ProgramFor(draw);
    program.Use();
    program.Set("viewProjection", stage.viewProjection);
    program.Set("tint", draw.material->tint.Rgba());
    program.Set("fogRamp", draw.material->fog ? fogRamp : Vec2(0));
    program.Set("fogColor", lighting.fogColor.Rgb());
    if (draw.material->lit) SetLights(program, lighting, stage.light);
    if (draw.jointCount > 0) {
        program.Set("joints", stage.joints.subspan(draw.firstJoint, draw.jointCount));
    } else {
        // The last row of the matrix is dropped and the other three are sent as the columns of a
        // 3x4 matrix, the same layout as the joints.
        program.Set("model", std::array{glm::mat3x4(glm::transpose(draw.matrix))});
    }

    Bind(*draw.mesh);
    glEnable(GL_CULL_FACE);
    // A matrix that mirrors turns the triangles' winding round, so the front face must turn with
    // it or culling would remove the wrong side.
    glFrontFace(glm::determinant(glm::mat3(draw.matrix)) < 0 ? GL_CW : GL_CCW);
    DrawTriangles(draw.part->firstIndex, draw.part->indexCount);
}

void MeshPass::DrawSky(const DrawList::View& view, const Lighting& lighting) {
    if (!sky_) sky_.emplace("sky", "sky");
    // Half the view's extent one unit ahead. At 60 degrees that is about 0.325 sideways and 0.577
    // upwards.
    const Vec2 reach = std::tan(glm::radians(view.fieldOfView) / 2) * kScreenSize / kScreenSize.y;
    sky_->Use();
    sky_->Set("right", view.rotation * kRight * reach.x);
    sky_->Set("up", view.rotation * kUp * reach.y);
    sky_->Set("forward", view.rotation * kForward);
    sky_->Set("top", lighting.skyTop.Rgb());
    sky_->Set("horizon", lighting.skyHorizon.Rgb());
    sky_->Set("bottom", lighting.skyBottom.Rgb());
    // The sky takes no vertex data from buffers, so no mesh's vertex array may stay bound.
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

bool MeshPass::ReleaseIdle() {
    return buffers_.Age([](const Buffers& buffers) {
        glDeleteVertexArrays(1, &buffers.vertexArray);
        glDeleteBuffers(1, &buffers.vertices);
        glDeleteBuffers(1, &buffers.indices);
    });
}

Program& MeshPass::ProgramFor(const DrawList::MeshDraw& draw) {
    const bool lit = draw.material->lit, blended = draw.material->blended, skinned = draw.jointCount > 0;
    // One bit for each property makes the index: lit and skinned without blending is 1 + 4 = 5.
    std::optional<Program>& variant = variants_[lit + 2 * blended + 4 * skinned];
    if (!variant) {
        std::string defines;
        if (lit) defines += "#define LIT\n";
        if (blended) defines += "#define BLENDED\n";
        if (skinned) defines += "#define SKINNED\n";
        variant.emplace("mesh", "mesh", defines);
    }
    return *variant;
}

void MeshPass::Bind(const Mesh& mesh) {
    // These names refer into the stored entry, so the assignments below are kept. A vertex array
    // of 0 marks a mesh not yet uploaded. A mesh that changed but kept its serial would still be
    // drawn from its old buffers.
    auto& [vertexArray, vertices, indices] = buffers_.Use(mesh.serial);
    if (vertexArray) return glBindVertexArray(vertexArray);

    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    vertices = BindNewBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    indices = BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 3, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    // Colours are normalised, so 255 arrives as 1.0; the skin bytes are not, so 3 arrives as 3.0.
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(MeshVertex), offsetof(MeshVertex, color));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, false, sizeof(MeshVertex), offsetof(MeshVertex, skin));
}
