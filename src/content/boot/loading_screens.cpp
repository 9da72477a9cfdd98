/*
 * Builds the two screens shown while something loads, the title at start-up and the one between
 * the hub and a level. Both stack scenery, logo and progress bar on a scene canvas, from back to
 * front, and hand the changing parts to a screen component. That component is a `LoadScene`, or a
 * `Scene` that derives from it, which is why one `AddProgress` serves both.
 */
#include "content/boot/loading_screens.h"

#include "content/boot/managers.h"
#include "content/kit/kit.h"
#include "content/resources.h"
#include "content/scene_canvas.h"
#include "core/scenes/load_scene.h"

namespace {

constexpr Vec2 kPictureSize{1080, 1280};
// The y of the picture's lower edge when its top meets the top of the screen. On a screen 1920
// high that is 960 - 1280 = -320.
constexpr float kPictureFoot = kScreenSize.y / 2 - kPictureSize.y;

/// A place across the top of the screen, sinking into the dark below.
Image& AddScenery(Node& canvas, std::string_view sprite) {
    kit::Stretched(canvas, "Backdrop", {0, 0}, kScreenSize, "kit/white", kit::kBackdrop);
    Image& place = kit::Stretched(canvas, "Place", {0, kPictureFoot + kPictureSize.y / 2}, kPictureSize, sprite);
    // Reaches from 10 below the picture's foot to 390 above it, so the hard lower edge is covered.
    kit::Fade(canvas, "Fade", {0, kPictureFoot + 190}, {kScreenSize.x, 400});
    return place;
}

Image& AddLogo(Node& parent, Vec2 position) {
    return kit::Picture(parent, "Logo", position, {600, 260}, "logo/trevanok");
}

void AddProgress(Node& canvas, LoadScene& screen) {
    Node& plate = kit::Plate(canvas, "Progress", {0, -815}, {940, 110});
    const auto bar = kit::Bar(plate, "Bar", {-70, 3}, {730, 44}, kit::kAmber);
    Slider& slider = bar.node.Add<Slider>();
    // The slider only shows progress; the player must not be able to drag it.
    slider.interactable = false;
    slider.fill = bar.fill;
    screen.PercentSlider = slider;
    screen.text_Percent = kit::Label(plate, "Percent", {375, 3}, {130, 60}, "0%", kit::kHeading);
}

void AddCrossedRifles(Node& canvas, Vec2 position) {
    Node& emblem = canvas.AddRect("Emblem", position, {});
    kit::Rays(emblem, "Rays", {0, 0}, 1000, kit::kOrange.WithAlpha(0.6f));
    Node& right = kit::Picture(emblem, "Right", {0, 0}, {680, 340}, "guns/AK47").GetNode();
    right.SetLocalAngles({0, 0, 24});
    Node& left = kit::Picture(emblem, "Left", {0, 0}, {680, 340}, "guns/M4A1").GetNode();
    // The scale of -1 mirrors the rifle and the opposite angle tilts it the other way, so the two
    // cross.
    left.SetLocalPose({}, FromEuler({0, 0, -24}), {-1, 1, 1});
}

}  // namespace

// No text is looked up here: the tables are loaded only once this scene has been built.
void BuildBootScene(Node& scene) {
    // The managers go first, ahead of the resources and the screen.
    AddManagers(scene);
    AddResource(scene);

    Node& canvas = AddSceneCanvas(scene);
    Scene& screen = canvas.Add<Scene>();
    AddScenery(canvas, "places/Desert");
    AddCrossedRifles(canvas, {0, -170});
    Node& title = canvas.AddRect("Title", {0, -430}, {});
    title.SetLocalScale(1.3f);
    screen.newicon = AddLogo(title, {0, 0});
    AddProgress(canvas, screen);
}

void BuildLoadScene(Node& scene) {
    // No managers are added here: those of the first scene last for the whole run.
    AddResource(scene);

    Node& canvas = AddSceneCanvas(scene);
    LoadScene& screen = canvas.Add<LoadScene>();
    screen.image_Scene = AddScenery(canvas, "");
    screen.icon = AddLogo(canvas, {0, -300});
    Node& tip = kit::Plate(canvas, "Tip", {0, -615}, {940, 230});
    screen._describleText = kit::Paragraph(tip, "Text", {0, 4}, {840, 170}, "", kit::kBody.Sized(40));
    AddProgress(canvas, screen);
}
