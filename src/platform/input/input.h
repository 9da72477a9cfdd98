#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or what stands in for one.
struct Touch {
    bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    int id = 0;
    Vec2 position{0};  ///< On the screen.
    TouchPhase phase = TouchPhase::Began;
};

/// What the window, or a program that plays in a person's place, feeds into the game.
struct InputEvent {
    enum class Kind {
        Down,  ///< This and the next three: `pointer` at `position`.
        Move,
        Up,
        Cancel,
        SecondFingerDown,  ///< Space or the right mouse button.
        SecondFingerUp,
        Wheel,  ///< `amount` notches up, at `position`.
        Text,
        Backspace,
        Enter,
    };

    Kind kind;
    int pointer = 0;
    Vec2 position{0};
    float amount = 0;
    std::string text;
};

namespace input {

/// The left mouse button. Real fingers have ids above it.
inline constexpr int kMouse = 0;

/// In the order they came down. Frame hooks and physics steps each have their own view, in which every touch is
/// `Began` exactly once and lifted exactly once, in a later step. Physics steps never see a touch that came and went
/// while the game was paused.
std::span<const Touch> Touches();
/// Where the mouse, or the finger that moved last, is on the screen.
Vec2 PointerPosition();

/// Where on the screen Space and the right mouse button touch; with no place they do nothing. The UI never sees them.
void SetSecondFingerPosition(std::optional<Vec2> screenPoint);

bool CursorVisible();
void SetCursorVisible(bool visible);

/// Queues an event for the next frame.
void Push(InputEvent event);

// For the application's loop.
void BeginFrame();
void BeginPhysicsStep();
/// Cancels every touch, as when the window loses the focus.
void CancelAll();
void Reset();

}  // namespace input
