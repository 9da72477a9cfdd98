#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/math.h"

/// A linked pair of shaders from the assets. Like every GL object here it goes with its context.
class Program {
public:
    /// `defines` are lines put before both sources.
    Program(std::string_view vertexShader, std::string_view fragmentShader, std::string_view defines = {});

    void Use() const;
    // Of the program in use. A uniform that the shaders lack is ignored.
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, std::span<const glm::mat3x4> values);

private:
    int Location(std::string_view uniform);

    unsigned id_;
    std::map<std::string, int, std::less<>> locations_;
};
