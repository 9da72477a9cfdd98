/*
 * Turns a short profile into a five-sided streak along z and tints it from tail to head.
 */
#include "bake/guns/tracer.h"

namespace bake {
namespace {

constexpr Color kTail = Color::Hex(0xFFB63A, 0.85f);
constexpr Color kHead = Color::Hex(0xFFF6C8);
constexpr int kSides = 5;

}  // namespace

Model TracerModel() {
    Mesh streak = Lathe({{0, 0}, {0.07f, 0.08f}, {0.18f, 0.75f}, {0, 1}}, kSides, kHead).Rotate({90, 0, 0});
    // Must follow the rotation, since it reads z; the root brings half the change by z = 0.25.
    streak.Recolor(
        [](const Vertex& vertex, Vec3) { return Lerp(kTail, kHead, std::sqrt(Clamp01(vertex.position.z))); });
    return ModelOf("Tracer", streak, {.name = "Glow", .lit = false, .fog = false, .blended = true});
}

}  // namespace bake
