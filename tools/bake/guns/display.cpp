/*
 * Turns a gun design into a model in metres and renders a card icon from such a model.
 * `DisplayModel` merges the three meshes, centres and scales them and turns the muzzle to +x;
 * `Icon` relies on that direction, tilts the gun and fits an orthographic camera round it.
 */
#include "bake/guns/display.h"

#include "bake/kit/rasteriser.h"

namespace bake {
namespace {

constexpr float kShortestDisplay = 0.5f;
constexpr Vec2 kIconSize{400, 200};
constexpr float kIconMargin = 9;
constexpr float kOutlineRadius = 3;
constexpr Color kOutlineColor = Color::Hex(0x0B1016);
/// Dark guns need more light on a card than they get in a place.
constexpr Lighting kStudio{.toSun = {-0.25f, 0.75f, -0.6f},
                           .sunColor = {0.62f, 0.58f, 0.52f},
                           .skyLight = {0.98f, 1, 1.06f},
                           .groundLight = {0.62f, 0.62f, 0.68f}};

}  // namespace

Model DisplayModel(const GunDesign& design) {
    Mesh whole = Mesh(design.body).Add(design.magazine).Add(design.action);
    const Bounds extent = whole.Extent();
    // A gun shorter than 50 cm is enlarged to half a metre: 25 cm gives 0.5 / 25 = 0.02 instead of
    // 0.01. The meshes need some length along z, since this divides by it.
    const float scale = std::max(kMetresPerCentimetre, kShortestDisplay / extent.Size().z);
    // The right-hand transform acts first, so the centre is taken off while still in centimetres.
    const Transform place = Transform{Vec3(0), FromEuler({0, 90, 0}), Vec3(scale)} * Transform{-extent.Centre()};
    Model model = ModelOf("Gun", whole.Apply(place.Matrix()));
    model.AddNode("Muzzle", kNoParent, {TransformPoint(place.Matrix(), {0, 0, design.muzzle}), place.rotation});
    return model;
}

Picture Icon(const Model& display) {
    std::vector<Surface> surfaces = display.Posed(display.RestPose());
    const Bounds extent = surfaces.front().mesh.Rotate({0, 20, 0}).Rotate({-12, 0, 0}).Rotate({0, 0, 11}).Extent();
    // The larger ratio decides, so that both sides fit inside the margin. For 1 m by 0.3 m, 1 /
    // 382 beats 0.3 / 182, and the view becomes 200 / 382 = 0.52 m high.
    const Vec2 metresPerPixel = Vec2(extent.Size()) / (kIconSize - 2 * kIconMargin);
    const Camera camera{.position = extent.Centre() - kForward,
                        .orthographicHeight = std::max(metresPerPixel.x, metresPerPixel.y) * kIconSize.y};
    return Render(surfaces, {.width = static_cast<int>(kIconSize.x),
                             .height = static_cast<int>(kIconSize.y),
                             .camera = camera,
                             .lighting = kStudio,
                             .supersampling = 3})
        .Outlined(kOutlineRadius, kOutlineColor);
}

}  // namespace bake
