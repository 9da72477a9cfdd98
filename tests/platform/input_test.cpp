#include "platform/time/game_time.h"
#include "platform/ui/controls.h"
#include "platform/ui/scroll_view.h"
#include "support/platform_test.h"

namespace {

using testing::ElementsAre;
using Kind = InputEvent::Kind;

struct StepWatcher : Component {
    void OnPhysicsStep() override {
        for (const Touch& touch : input::Touches()) {
            presses += touch.phase == TouchPhase::Began;
            releases += touch.Lifted();
        }
    }
    int presses = 0, releases = 0;
};

using Touches = PlatformTest;

TEST_F(Touches, EachPressAndReleaseIsSeenByOnePhysicsStepWhateverTheFrameHolds) {
    auto& watcher = Root().AddChild("watcher").Add<StepWatcher>();
    // At these speeds frames hold no step, one, or several. Seven frames a tap walks through every phase of them.
    for (const float speed : {0.5f, 1.0f, 3.0f}) {
        game_time::SetScale(speed);
        watcher.presses = watcher.releases = 0;
        for (int tap = 0; tap < 12; ++tap) {
            input::Push({Kind::Down, 1});
            input::Push({Kind::Up, 1});
            driver.Step(7);
        }
        EXPECT_EQ(watcher.presses, 12);
        EXPECT_EQ(watcher.releases, 12);
    }
}

TEST_F(Touches, TapsInAPauseNeverReachTheFightButAHeldFingerIsReleased) {
    auto& watcher = Root().AddChild("watcher").Add<StepWatcher>();
    input::SetSecondFingerPosition(kScreenCentre);
    input::Push({Kind::SecondFingerDown});
    driver.Step(3);
    game_time::SetScale(0);
    driver.Tap(kScreenCentre);
    application->SetPaused(true);
    application->SetPaused(false);
    game_time::SetScale(1);
    driver.Step(5);
    EXPECT_EQ(watcher.presses, 1);
    EXPECT_EQ(watcher.releases, 1);
}

class Widgets : public PlatformTest {
protected:
    struct Cell : Component, DragHandler, DropHandler {
        explicit Cell(std::vector<std::string>& happened) : notes(happened) {}
        void OnBeginDrag(const PointerEvent&) override { notes.push_back("begin"); }
        void OnEndDrag(const PointerEvent&) override { notes.push_back("end"); }
        void OnDrop(const PointerEvent& event) override {
            notes.push_back(event.dragged->name + " on " + GetNode().name);
        }
        std::vector<std::string>& notes;
    };
    struct OpenOnTheLeft : Component, HitFilter {
        bool IsRaycastLocationValid(Vec2 point) const override { return point.x > kScreenCentre.x; }
    };

    Widgets() { Canvas::AddTo(canvas); }

    static Node& Target(Node& parent, std::string name, Vec2 position, Vec2 size = {100, 100}) {
        Node& node = parent.AddRect(std::move(name), position, size);
        node.Add<Image>().raycastTarget = true;
        return node;
    }
    static Vec2 At(float x, float y) { return kScreenCentre + Vec2(x, y); }

    Node& canvas = Root().AddChild("Canvas");
};

TEST_F(Widgets, DragAndDropPassOnlyThroughTheHoleOfAHitFilter) {
    Target(canvas, "a", {-400, 0}).Add<Cell>(happened);
    Target(canvas, "b", {-200, 0}).Add<Cell>(happened);
    Target(canvas, "c", {200, 0}).Add<Cell>(happened);
    Target(canvas, "mask", {}, kScreenSize).Add<OpenOnTheLeft>();

    driver.Drag(At(-400, 0), At(-200, 0));
    driver.Drag(At(-400, 0), At(200, 0));
    driver.Drag(At(200, 0), At(-200, 0));
    EXPECT_THAT(happened, ElementsAre("begin", "a on b", "end", "begin", "end"));
    EXPECT_THROW(driver.Tap("c"), PlayFailure);
}

TEST_F(Widgets, AListScrollsByDragAndWheelWithoutClickingAndHidesWhatIsOutside) {
    Node& view = Target(canvas, "view", {}, {200, 300});
    view.Add<ClipRect>();
    auto& scroll = view.Add<ScrollView>();
    scroll.content = view.AddChild("content");
    scroll.content->Add<GridLayout>();
    for (int i = 0; i < 10; ++i) {
        const std::string name = std::to_string(i);
        Target(*scroll.content, name, {}).Add<Button>().onClick.Add(view, [this, name] { happened.push_back(name); });
    }
    scroll.SetProgress(0);
    driver.Tap(At(0, 0));
    driver.Tap(At(0, -200));

    driver.Drag(At(0, -140), At(0, 140));
    driver.Wait(3);
    EXPECT_GT(scroll.Progress(), 0.35f);
    input::Push({.kind = Kind::Wheel, .position = At(0, 0), .amount = -20});
    driver.Wait(3);
    driver.Tap(At(0, -100));
    EXPECT_THAT(happened, ElementsAre("1", "9"));
}

TEST_F(Widgets, TogglesSlidersAndFieldsFollowTheFinger) {
    auto& group = canvas.Add<ToggleGroup>();
    auto& first = Target(canvas, "first", {-200, 300}).Add<Toggle>();
    auto& second = Target(canvas, "second", {200, 300}).Add<Toggle>();
    first.group = second.group = group;
    for (const char* name : {"first", "second", "second"}) driver.Tap(name);
    EXPECT_TRUE(!first.IsOn() && second.IsOn());

    auto& slider = Target(canvas, "slider", {}, {400, 100}).Add<Slider>();
    slider.maxValue = 20;
    slider.wholeNumbers = true;
    driver.Drag(At(-100, 0), At(104, 200));
    EXPECT_EQ(slider.Value(), 15);

    auto& field = Target(canvas, "field", {0, -300}).Add<TextField>();
    field.maxLength = 3;
    driver.Tap("field");
    driver.Type("a枪手x");
    input::Push({Kind::Backspace});
    driver.Tap("first");
    EXPECT_EQ(field.Value(), "a枪");
    EXPECT_FALSE(TextField::Focused());
}

TEST_F(Widgets, AFieldTakesOnlyWhatTheTypefacesDraw) {
    const std::pair<const char*, const char*> kTyped[] = {
        {"Zoë 王", "Zoë 王"}, {"Ali😀👍🏽", "Ali"},     {"e\u0301\u0336", "é"},     {"محمد", ""},
        {"שלום", ""},         {"A\u202EB\u200F\u200D", "AB"}, {"a\tb\u0085\uFEFF", "ab"}, {"\U000E0041x", "x"},
    };
    auto& field = Target(canvas, "field", {}).Add<TextField>();
    for (const auto& [typed, taken] : kTyped) {
        field.SetValue("");
        field.Type(typed);
        EXPECT_EQ(field.Value(), taken) << typed;
    }
    // An accent typed on its own, as a dead key may send it, lands on the letter before.
    field.SetValue("Zo");
    field.Type("e");
    field.Type("\u0308");
    EXPECT_EQ(field.Value(), "Zoë");
    // A name kept from before can hold what shows nothing; one press takes it with the letter that does show.
    field.SetValue("Ab\u0301\u202E");
    field.Backspace();
    EXPECT_EQ(field.Value(), "A");
}

}  // namespace
