/*
 * Builds a GL program from two shader assets and sets its uniforms by name. The constructor
 * compiles both halves and links them; on failure it logs GL's reason and reports the asset as
 * damaged. Afterwards Use has to come before the Set calls, which write to whichever program is
 * current.
 */
#include "platform/render/gl/program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/log.h"
#include "platform/storage/files.h"

namespace {

std::string AssetOf(std::string_view shader, GLenum stage) {
    return fmt::format("shaders/{}.{}", shader, stage == GL_VERTEX_SHADER ? "vert" : "frag");
}

void Attach(GLuint program, GLenum stage, std::string_view name, std::string_view defines) {
    const std::string asset = AssetOf(name, stage);
    std::string source = files::ReadAsset(asset);
    // GLSL wants #version ahead of everything else, so the defines go in after the first line. In
    // a source without a line break, find gives npos, npos + 1 wraps to 0, and they go to the
    // front.
    source.insert(source.find('\n') + 1, defines);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[1024] = {};
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        logging::Error("{}: {}", asset, reason);
        files::ThrowDamagedAsset(asset);
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view vertexShader, std::string_view fragmentShader, std::string_view defines)
    : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, vertexShader, defines);
    Attach(id_, GL_FRAGMENT_SHADER, fragmentShader, defines);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[1024] = {};
        glGetProgramInfoLog(id_, sizeof reason, nullptr, reason);
        // Each half compiled, so the log is all that tells which one lacks what the other needs.
        const bool vertex = std::string_view(reason).find("vertex") != std::string_view::npos;
        const std::string asset =
            vertex ? AssetOf(vertexShader, GL_VERTEX_SHADER) : AssetOf(fragmentShader, GL_FRAGMENT_SHADER);
        logging::Error("{}: {}", asset, reason);
        files::ThrowDamagedAsset(asset);
    }
}

void Program::Use() const {
    glUseProgram(id_);
}

void Program::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Program::Set(std::string_view uniform, Vec2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Program::Set(std::string_view uniform, Vec3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Program::Set(std::string_view uniform, Vec4 value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(std::string_view uniform, const Mat4& value) {
    // GLM and GL both store matrices column by column, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

// Fills a uniform array from its first element on. The span must not be empty, since the address
// of its first value is taken.
void Program::Set(std::string_view uniform, std::span<const glm::mat3x4> values) {
    glUniformMatrix3x4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
}

int Program::Location(std::string_view uniform) {
    // Answers are remembered, including the -1 for a uniform the shaders lack, which GL ignores
    // when it is set. The map compares without building a string, so a known name costs no
    // allocation.
    if (const auto known = locations_.find(uniform); known != locations_.end()) return known->second;
    const std::string name(uniform);
    return locations_[name] = glGetUniformLocation(id_, name.c_str());
}
