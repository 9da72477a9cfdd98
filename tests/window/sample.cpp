// A small scene that uses every kind of drawing, for the test of the real window. It prints each click.

#include <cstdio>

#include "content/kit/kit.h"
#include "platform/animation/clip_player.h"
#include "platform/application.h"
#include "platform/options.h"
#include "platform/particles/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/window/window.h"

namespace {

// The world goes in before the canvas. The eye is placed behind the origin, at z = -4, so that the
// soldier at the origin and the sparks beside him are ahead of it.
void BuildWorld(Node& scene) {
    AttachModel(scene.AddChild("Place", {21, 0, 13}), "places/Desert");
    scene.Add<Atmosphere>();
    scene.AddChild("Eye", {0, 1.2f, -4}).Add<Camera>();

    Node& soldier = scene.AddChild("Soldier");
    soldier.SetLocalAngles({0, 150, 0});
    AttachModel(soldier, "figures/soldier_Desert");
    auto& clips = soldier.Add<ClipPlayer>();
    // The loop flag is set on what AddClip hands back, before Play starts the clip by its name.
    clips.AddClip(*LoadModel("figures/soldier_clips").FindClip("Run")).loop = true;
    clips.Play("Run");

    scene.AddChild("Sparks", {0.8f, 1.6f, 0})
        .Add<ParticleSystem>(ParticleSettings{.sprite = LoadSprite("kit/sparkle"),
                                              .playOnEnable = true,
                                              .loop = true,
                                              .perSecond = 60,
                                              .speed = {0.5f, 1.5f},
                                              .size = 0.15f,
                                              .gravity = 2,
                                              .startColor = kit::kGold});
}

void BuildSample(Node& scene) {
    BuildWorld(scene);
    Node& canvas = scene.AddChild("Canvas");
    Canvas::AddTo(canvas);
    const auto dialog = kit::Dialog(canvas, "Ready? 准备好了吗", {900, 380}, {0, -700});
    // With its alpha at 0 the dimmer darkens nothing, so the world behind the dialog stays in
    // view.
    dialog.dimmer.color.a = 0;
    // `name` points to a string literal, so the copy that each handler keeps is still valid after
    // the loop ends.
    for (const auto& [name, x] : {std::pair{"Left", -200}, {"Right", 200}}) {
        kit::TextButton(dialog.body, name, {x, 0}, name).button.onClick.Add(scene, [name] {
            std::puts(name);
            // Into a pipe or a file stdout is fully buffered; without the flush a reader might see
            // the click only at exit.
            std::fflush(stdout);
        });
    }
}

// The window is made before the application and so is destroyed after it. The scene is registered
// first because Load finds it by name.
void Show(const Options& options) {
    options.Apply();
    Window window(Window::Kind::OnDesktop, options.windowSize);
    Application application;
    scenes::Register({"Sample", BuildSample});
    scenes::Load("Sample");
    window.Run(application);
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine{"window_sample"}.Run(argc, argv, Show);
}
