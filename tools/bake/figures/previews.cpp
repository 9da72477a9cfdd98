/*
 * Renders the finished figures to PNG sheets for a person to look over. A soldier given the shared
 * clips supplies the poses: one sheet shows the uniforms, the carried gear and the allies from
 * three sides, and a strip for each clip shows its course in nine frames. Scenes are plain lists
 * of posed surfaces, so figures and gear are combined by appending.
 */
#include "bake/figures/previews.h"

#include <fmt/format.h>

#include "bake/figures/allies.h"
#include "bake/figures/gear.h"
#include "bake/figures/soldier.h"
#include "bake/kit/rasteriser.h"

namespace bake {
namespace {

using Surfaces = std::vector<Surface>;

/// On a patch of ground, from `heading` degrees round from the front.
Picture View(Surfaces surfaces, float heading, int size) {
    // The list was passed by value, so the ground joins this picture only and does not pile up in
    // the caller's scene.
    surfaces.push_back({Cylinder({0, -0.05f, 0}, Vec3(0), 1.6f, 16, Color::Hex(0xC9B48A))});
    Shot shot{.width = size, .height = size};
    shot.camera = Camera::LookingAt(FromEuler({0, heading, 0}) * Vec3(0, 2.2f, 6), {0, 0.9f, 0}, 22);
    shot.lighting.toSun.z *= -1;
    return Render(surfaces, shot);
}

/// `scene` with `model` added at `place`, in the first moment of its first clip.
Surfaces With(Surfaces scene, const Model& model, const Transform& place = {}) {
    for (Surface& surface : model.Posed(model.clips.empty() ? model.RestPose() : model.PoseAt(model.clips[0], 0))) {
        surface.mesh.Apply(place.Matrix());
        scene.push_back(surface);
    }
    return scene;
}

Pose AimingPose(const Model& soldier) {
    return soldier.PoseAt(soldier.FindClip("Idel"), 0);
}

Picture CastSheet(const Model& soldier) {
    std::vector<Surfaces> scenes;
    for (const Uniform& uniform : Uniforms()) {
        // A pose taken from one soldier fits the others because SoldierModel adds the same nodes
        // in the same order for every outfit.
        scenes.push_back(SoldierModel(uniform.outfit).Posed(AimingPose(soldier)));
    }
    // The weapon bone has no parent, so its pose is already in the figure's space and can place
    // gear directly. FindNode has to reach this bone and not the palm's node of the same name.
    const Transform weapon = AimingPose(soldier)[soldier.FindNode("Bone001")];
    scenes.push_back(With(scenes[1], ShieldModel(), weapon * TransformOf(kShieldMount)));
    scenes.push_back(With(scenes[0], LauncherModel(), weapon * TransformOf(kLauncherMount)));
    scenes.push_back(With({}, DroneModel(), {{0, 1.6f, 0}, kNoRotation, Vec3(kDroneMount.scale)}));
    scenes.push_back(With(With({}, MedicModel()), WoundedModel()));
    scenes.push_back(With({}, DefuserModel()));

    std::vector<Picture> views;
    for (const Surfaces& scene : scenes) {
        for (const float heading : {0, 60, 190}) {
            views.push_back(View(scene, heading, 330));
        }
    }
    // Three headings a scene and six views a row put two scenes side by side. Another heading
    // would break that pairing unless the 6 changes too.
    return ContactSheet(views, 6);
}

Picture ClipStrip(const Model& model, const Clip& clip) {
    constexpr int kFrames = 9;
    std::vector<Picture> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Dividing by kFrames - 1 makes the strip include both ends: frame 0 is the start, frame 4
        // the middle and frame 8 the full duration.
        frames.push_back(View(model.Posed(model.PoseAt(clip, clip.duration * frame / (kFrames - 1))), 55, 220));
    }
    return ContactSheet(frames, kFrames);
}

}  // namespace

void SaveFigurePreviews(const std::filesystem::path& folder) {
    Model soldier = SoldierModel(Uniforms().front().outfit);
    // Both models begin with AddSkeleton, so the bones that these clips move are present here
    // under the same names.
    soldier.clips = SoldierClips().clips;
    CastSheet(soldier).SavePng(folder / "cast.png");
    for (const Clip& clip : soldier.clips) {
        ClipStrip(soldier, clip).SavePng(folder / fmt::format("clip_{}.png", clip.name));
    }
}

}  // namespace bake
