#include "content/boot/loading_screens.h"

#include "content/boot/managers.h"
#include "content/kit/kit.h"
#include "content/resources.h"
#include "content/scene_canvas.h"
#include "core/scenes/load_scene.h"

namespace {

void AddProgress(Node& canvas, LoadScene& screen) {
    const auto bar = kit::Bar(canvas, "Progress", {0, -760}, {880, 56}, kit::kAmber);
    Slider& slider = bar.node.Add<Slider>();
    slider.interactable = false;
    slider.fill = bar.fill;
    screen.PercentSlider = slider;
    screen.text_Percent = bar.label;
}

}  // namespace

// No text is looked up here: the tables are loaded only once this scene has been built.
void BuildBootScene(Node& scene) {
    AddManagers(scene);
    AddResource(scene);

    Node& canvas = AddSceneCanvas(scene);
    Scene& screen = canvas.Add<Scene>();
    kit::Stretched(canvas, "Backdrop", {0, 0}, kScreenSize, "kit/white", kit::kBackdrop);
    screen.newicon = kit::Picture(canvas, "Logo", {0, 520}, {600, 260}, "logo/trevanok");
    AddProgress(canvas, screen);
}

void BuildLoadScene(Node& scene) {
    AddResource(scene);

    Node& canvas = AddSceneCanvas(scene);
    LoadScene& screen = canvas.Add<LoadScene>();
    kit::Stretched(canvas, "Backdrop", {0, 0}, kScreenSize, "kit/white", kit::kBackdrop);
    screen.image_Scene = kit::Stretched(canvas, "Place", {0, 0}, kScreenSize, "");
    screen.icon = kit::Picture(canvas, "Logo", {0, 700}, {600, 260}, "logo/trevanok");
    screen._describleText = kit::Paragraph(canvas, "Tip", {0, -600}, {880, 180}, "");
    AddProgress(canvas, screen);
}
