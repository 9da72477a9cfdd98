/*
 * Puts small nodes on the scene's canvas and checks how the widgets attached to them react to
 * taps, swipes, language tables and being hidden. The fixture starts the application before each
 * test, since the nodes need its canvas and sprites. Most tests build on the plate from AddPlate.
 */
#include "core/panels/widgets.h"

#include "core/panels/ui_event_listener.h"
#include "core/tables/data.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/core_test.h"

namespace {

class Widgets : public CoreTest {
protected:
    void SetUp() override { Start(); }

    static Node& AddPlate() {
        Node& plate = SceneCanvas().AddRect("Plate", {0, 0}, {400, 200});
        // The picture starts out ignoring raycasts, so a tap can reach the plate only once a
        // listener has changed that.
        plate.Add<Image>(LoadSprite("kit/white")).raycastTarget = false;
        return plate;
    }
};

TEST_F(Widgets, AListenerMakesAPictureAButtonThatCanBeArmedAnew) {
    Node& plate = AddPlate();
    std::string heard;
    UIEventListener& listener = UIEventListener::Get(plate);
    listener.OnMouseDown.Add(plate, [&](Node&) { heard += "down "; });
    listener.OnMouseUp.Add(plate, [&](Node&) { heard += "up "; });
    listener.AddClick(plate, [&] { heard += "old"; });

    // Clear drops the click handler but leaves those for down and up, hence "down up new".
    UIEventListener::Get(plate).Clear();
    UIEventListener::Get(plate).AddClick(plate, [&] { heard += "new"; });
    play.Tap("Plate");
    EXPECT_EQ(heard, "down up new");
}

TEST_F(Widgets, AClickThatEndsASwipeIsNoTap) {
    Node& plate = AddPlate();
    UiDraEvent& area = UiDraEvent::Get(plate);
    std::vector<float> taps;
    area.OnUiClik.Add(plate, [&](Node&, float movement) { taps.push_back(movement); });
    // Only the sideways part decides: 1.5 either way is a swipe and 0.5 a tap, while the 30
    // upwards is ignored.
    for (const float movement : {1.5f, -1.5f, 0.5f}) area.OnPointerClick({.delta = {movement, 30}});
    EXPECT_EQ(taps, std::vector{0.5f});
}

TEST_F(Widgets, LabelsAndPicturesAreLocalisedWhenTheyAreMade) {
    // The table has to change before the sign is made, because its text is read then. The ^ comes
    // out as a line break.
    Data::Tables().strTableEN[static_cast<std::size_t>(STR::OK)] = "All^right";
    const Sprite* english = LoadSprite("kit/plate");
    const Node& sign = SceneCanvas().Instantiate(
        {"Sign", [&](Node& root) {
             SetTextValue& values = root.Add<SetTextValue>();
             // The second entry has no Text and must be passed over without harm.
             values.TextK_V = {{STR::OK, root.AddChild("Text").Add<Text>("", TextFormat{})}, {STR::OK, nullptr}};
             values.Iamge_Sprite = {{.image = root.Add<Image>(LoadSprite("kit/white")), .EN = english}};
         }});
    EXPECT_EQ(sign.At<Text>("Text").text, "All\nright");
    EXPECT_EQ(sign.At<Image>("").sprite, english);
}

TEST_F(Widgets, AShineThatWasHiddenStartsOneSweepAfresh) {
    Node& shine = AddPlate().AddRect("Shine", {0, 0}, {100, 200});
    shine.Add<WeaponMakMove>();
    Wait(1.5f);
    EXPECT_EQ(shine.At<CanvasGroup>("").alpha, 0);

    shine.SetActive(false);
    shine.SetActive(true);
    // Times count from the moment the shine is shown again: x is near 125 after 0.75 seconds and
    // near 0 after 2.5. A leftover of the first sweep would disturb both.
    Wait(0.75f);
    EXPECT_NEAR(shine.LocalPosition().x, 125, 10);
    Wait(1.75f);
    EXPECT_NEAR(shine.LocalPosition().x, 0, 25);
}

}  // namespace
