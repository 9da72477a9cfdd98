/*
 * Drives the shared interface widgets with simulated touches and checks what they let through, how
 * they move and how they are laid out. Finger() turns a point measured from the canvas centre into
 * a screen position and runs two frames so that the event takes effect; Tap() is a press and a
 * release at one point. Clicks of every button passed to CountClicks() go into one counter, so a
 * test can tell that a tap reached exactly one of them.
 */
#include "content/kit/kit.h"

#include "platform/time/game_time.h"
#include "platform/tween/tween.h"
#include "support/core_test.h"

namespace {

class KitTest : public CoreTest {
protected:
    KitTest() { Start(); }

    static Node& NewPanel() { return SceneCanvas().AddStretched("Panel"); }

    void Finger(InputEvent::Kind kind, Vec2 onCanvas) {
        input::Push({.kind = kind, .pointer = 1, .position = onCanvas + kScreenCentre});
        Step(2);
    }
    void Tap(Vec2 onCanvas) {
        Finger(InputEvent::Kind::Down, onCanvas);
        Finger(InputEvent::Kind::Up, onCanvas);
    }
    void CountClicks(Button& button) {
        button.onClick.Add(button, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(KitTest, DialogBlocksWhatIsBehindItEvenWhilePoppingIn) {
    const Vec2 corner{370, 890};
    CountClicks(kit::TextButton(SceneCanvas(), "Behind", corner, "Start").button);
    Node& panel = NewPanel();
    const auto dialog = kit::Dialog(panel, STR::GetTili, {820, 620});

    for (const float scale : {0.05f, 1.0f}) {
        panel.SetLocalScale(scale);
        Tap(corner);
        EXPECT_EQ(clicks, 0) << "at scale " << scale;
    }

    CountClicks(dialog.close);
    Tap(Canvas::ScreenRect(dialog.close.GetNode()).Centre() - kScreenCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, ButtonSinksInAPausedGameAndStillTakesATapOnItsEdge) {
    game_time::SetScale(0);
    const auto start = kit::TextButton(NewPanel(), "Start", {0, 0}, "Start", kit::Role::Main, kit::kLargeButton);
    CountClicks(start.button);
    // Two units inside the unpressed edge. If the half width were 100, a button sunk below 0.98
    // would no longer reach the finger at 98, yet the release must still count.
    const Vec2 edge{kit::kLargeButton.x / 2 - 2, 0};

    Finger(InputEvent::Kind::Down, edge);
    EXPECT_LT(start.node.LocalScale().x, 1);
    Finger(InputEvent::Kind::Up, edge);
    Wait(0.3f);

    EXPECT_EQ(clicks, 1);
    // The scale is back although game time stands still, so the release cannot be animated on
    // scaled time.
    EXPECT_EQ(start.node.LocalScale(), Vec3(1));
}

TEST_F(KitTest, TweenStartedByAClickDoesNotKeepThePressedScale) {
    const auto buy = kit::PriceButton(NewPanel(), "Buy", {0, 0}, Currency::Gold, 10);
    // The punch starts while the button is still sunk; taking that scale as its resting one would
    // leave the button small for good.
    buy.button.onClick.Add(buy.node, [&] { tween::PunchScale(buy.node, Vec3(0.2f), 0.3f); });

    Tap({0, 0});
    Wait(0.5f);

    EXPECT_EQ(buy.node.LocalScale(), Vec3(1));
}

TEST_F(KitTest, PriceStaysCentredAndInsideItsButtonWhenItChanges) {
    const auto buy = kit::PriceButton(NewPanel(), "Buy", {0, 0}, Currency::Gold, 1, kit::kSmallButton);

    for (const char* price : {"5", "1200", "1200000"}) {
        buy.label.text = price;
        Step();
        const float left = Canvas::ScreenRect(buy.icon.GetNode()).min.x;
        // The text's own width is used, as the label's rectangle may be wider than the text in it.
        const float right = Canvas::ScreenRect(buy.label.GetNode()).min.x + buy.label.Layout().extent.x;
        EXPECT_NEAR((left + right) / 2, kScreenCentre.x, 1) << price;
        EXPECT_LT(right - left, kit::kSmallButton.x) << price;
    }
}

}  // namespace
