#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

/// How a surface is shaded.
struct Material {
    struct Parameter {
        std::string name;
        Vec4 value;
        bool isVector;
    };

    std::string name;

    // For a mesh.
    Color tint = kWhite;
    bool lit = true;
    bool fog = true;
    bool blended = false;

    /// For an image: the fragment shader "shaders/<shader>.frag", which gets the parameters as uniforms.
    std::string shader;
    std::vector<Parameter> parameters;

    void SetFloat(std::string_view parameter, float value);
    void SetVector(std::string_view parameter, Vec4 value);
    /// Zero when it was never set.
    float GetFloat(std::string_view parameter) const { return GetVector(parameter).x; }
    Vec4 GetVector(std::string_view parameter) const;
};
