/*
 * Works out the colour of a point on a face as paint times light. InShade adds lamp light to sky
 * light that nearby bulky faces darken. FromSun makes no shadow test, so its caller decides where
 * the sun reaches, and ThroughHaze leaves out both lamps and occlusion. The scenery and the place
 * are held by reference or pointer, and must outlive the object.
 */
#include "bake/places/scenery/light.h"

#include <cmath>

#include <glm/gtc/noise.hpp>

namespace bake {
namespace {

constexpr int kSkyRays = 24;
constexpr float kDarkeningReach = 4.5f;
constexpr float kDarkestCorner = 0.42f;
/// A ray that starts inside a building leaves it within this distance.
constexpr float kIndoorReach = 12;
constexpr float kIndoorOcclusion = 0.45f;
constexpr float kSurfaceOffset = 0.06f;

constexpr float kLampGlare = 0.32f;
constexpr float kMottleSize = 7;
constexpr float kHazeDistance = 330;
constexpr float kHazeDepth = 45;

/// Spread over the half of the sky around +z, more of them where more light comes from.
Vec3 SkyRay(int index) {
    constexpr float kGoldenAngle = 2.39996f;
    // Even steps in the squared radius spread the points evenly over a disc, and lifting them onto
    // the dome crowds them towards +z. That already weights them by slant, so Openness can count
    // each ray the same.
    const float radius = std::sqrt((index + 0.5f) / kSkyRays);
    const float angle = index * kGoldenAngle;
    return {radius * std::cos(angle), radius * std::sin(angle), std::sqrt(1 - radius * radius)};
}

Vec3 PaintAt(Vec3 point, const Face& face) {
    if (face.mottle == 0) return face.color.Rgb();
    return face.color.Rgb() * (1 + face.mottle * glm::simplex(point / kMottleSize));
}

}  // namespace

Light::Light(const Scenery& scenery, const Place& place)
    : lamps_(scenery.lamps), place_(place), bulk_(scenery.faces, [](const Face& face) { return face.bulky; }) {}

Vec3 Light::InShade(Vec3 point, const Face& face) const {
    if (face.glows) return face.color.Rgb();
    // The normal's part keeps this from being a zero vector, which cannot be normalised, when the
    // point is the centre itself.
    const Vec3 inwards = glm::normalize(CentreOf(face.corners) - point + face.normal * kSurfaceOffset);
    const Vec3 probe = point + (inwards + face.normal) * kSurfaceOffset;
    const Vec3 sky = FromSky(face.normal) * Lerp(kDarkestCorner, 1.0f, Openness(probe, face.normal));
    return PaintAt(point, face) * (sky + FromLamps(probe, face.normal));
}

Vec3 Light::FromSun(Vec3 point, const Face& face) const {
    if (face.glows) return Vec3(0);
    const float slant = std::max(0.0f, glm::dot(face.normal, place_.look.toSun));
    return PaintAt(point, face) * place_.look.sunColor.Rgb() * slant * place_.dimming.Rgb();
}

Vec3 Light::ThroughHaze(Vec3 point, const Face& face) const {
    if (face.glows) return face.color.Rgb();
    const Vec3 lit = face.color.Rgb() * FromSky(face.normal) + FromSun(point, face);
    const float thickness = Lerp(1.5f, 0.7f, Clamp01(point.y / kHazeDepth));
    // Distance is taken from the origin. At 330, a point on the ground keeps exp(-1.5), or 22%, of
    // its lit colour, and one at height 45 or above keeps exp(-0.7), or 50%.
    return Lerp(place_.look.fogColor.Rgb(), lit, std::exp(-thickness * glm::length(point) / kHazeDistance));
}

float Light::Openness(Vec3 point, Vec3 normal) const {
    const Quat outwards = LookRotation(normal);
    float occlusion = 0;
    for (int ray = 0; ray < kSkyRays; ++ray) {
        const Vec3 direction = outwards * SkyRay(ray);
        const auto hit = bulk_.FirstHit(point, point + direction * kIndoorReach);
        if (!hit) continue;
        // Meeting a face from behind means that the ray started inside something. It then counts
        // 0.45 at any distance, whereas a front 1.5 away counts 1 - 1.5 / 4.5 = 0.67, and one
        // beyond 4.5 counts nothing.
        const bool isIndoors = glm::dot(direction, hit->face->normal) > 0;
        occlusion += isIndoors ? kIndoorOcclusion : Clamp01(1 - glm::distance(point, hit->point) / kDarkeningReach);
    }
    return 1 - occlusion / kSkyRays;
}

Vec3 Light::FromLamps(Vec3 point, Vec3 normal) const {
    // Some of a lamp's light comes back off the ground, so it reaches a little round each thing.
    constexpr float kWrap = 0.3f;
    Vec3 sum{0};
    for (const Lamp& lamp : lamps_) {
        const float distance = glm::distance(point, lamp.position);
        if (distance >= lamp.reach) continue;
        // A face side-on to the lamp gets 0.3 instead of 0, and light ends where the cosine falls
        // below about -0.43.
        const float facing = Clamp01(Lerp(glm::dot(normal, lamp.position - point) / distance, 1.0f, kWrap));
        sum += lamp.color.Rgb() * facing * glm::smoothstep(0.0f, 1.0f, 1 - distance / lamp.reach);
    }
    // Where pools overlap they level off, and keep their hue rather than burn out to white.
    return sum / (1 + kLampGlare * sum.r);
}

Vec3 Light::FromSky(Vec3 normal) const {
    return Lerp(place_.look.groundLight, place_.look.skyLight, normal.y * 0.5f + 0.5f).Rgb() * place_.dimming.Rgb();
}

}  // namespace bake
