/*
 * Keeps a material's parameters in a list searched by name, with a float stored as the x of a
 * vector.
 */
#include "platform/render/material.h"

#include <algorithm>

namespace {

// A known name has its value replaced in place, so the setters add no name twice.
void Set(std::vector<Material::Parameter>& parameters, std::string_view name, Vec4 value, bool isVector) {
    const auto found = std::ranges::find(parameters, name, &Material::Parameter::name);
    if (found == parameters.end()) {
        parameters.push_back({std::string(name), value, isVector});
    } else {
        found->value = value;
    }
}

}  // namespace

void Material::SetFloat(std::string_view parameter, float value) {
    Set(parameters, parameter, {value, 0, 0, 0}, false);
}

void Material::SetVector(std::string_view parameter, Vec4 value) {
    Set(parameters, parameter, value, true);
}

Vec4 Material::GetVector(std::string_view parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
    return found == parameters.end() ? Vec4(0) : found->value;
}
