/*
 * Turns SDL events into the game's input queue and the window's own flags. Handle sorts an event
 * by type: touches, mouse, wheel, text and a few keys become pushed InputEvents, while window
 * events go to HandleWindowEvent, which updates the focus, minimised and spoilt-picture flags.
 * Positions pass through ToScreen first, so that fingers and mouse reach the game in the same
 * coordinates. Space and the right button both stand in for a second finger and share one path,
 * SetSecondFinger.
 */
#include <SDL.h>

#include "platform/input/input.h"
#include "platform/window/window.h"

namespace {

using Action = InputEvent::Kind;

// Fingers are numbered after the mouse, so a touch can't take its pointer number: finger id 0
// becomes kMouse + 1. The mask keeps the low 24 bits of SDL's 64-bit id, which leaves the sum
// within an int.
int PointerOf(const SDL_TouchFingerEvent& finger) {
    constexpr SDL_FingerID kIdMask = 0xFFFFFF;
    return input::kMouse + 1 + static_cast<int>(finger.fingerId & kIdMask);
}

}  // namespace

void Window::Handle(const SDL_Event& event) {
    const auto pushFinger = [&](Action action) {
        // SDL gives touch positions as fractions of the window, so they are scaled to window units
        // first: 0.5 in a window 800 wide is 400.
        input::Push({action, PointerOf(event.tfinger), ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Size())});
    };
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
    case SDL_FINGERDOWN: pushFinger(Action::Down); break;
    case SDL_FINGERMOTION: pushFinger(Action::Move); break;
    case SDL_FINGERUP: pushFinger(Action::Up); break;
    case SDL_MOUSEMOTION: input::Push({Action::Move, input::kMouse, ToScreen({event.motion.x, event.motion.y})}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.button.state == SDL_PRESSED;
        if (event.button.button == SDL_BUTTON_RIGHT) SetSecondFinger(rightButtonDown_, down);
        // The right button pushes no Down or Up of its own; it has already had its effect as the
        // second finger.
        if (event.button.button != SDL_BUTTON_LEFT) break;
        input::Push({down ? Action::Down : Action::Up, input::kMouse, ToScreen({event.button.x, event.button.y})});
        break;
    }
    case SDL_MOUSEWHEEL:
        input::Push(
            {Action::Wheel, input::kMouse, ToScreen({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY});
        break;
    case SDL_TEXTINPUT: input::Push({.kind = Action::Text, .text = event.text.text}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.key.state == SDL_PRESSED;
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_SPACE) SetSecondFinger(spaceDown_, down);
        if (down && key == SDLK_BACKSPACE) input::Push({Action::Backspace});
        if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) input::Push({Action::Enter});
        break;
    }
    }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    // Both second-finger sources are cleared with the focus. One left true would hold the result
    // in SetSecondFinger at down after the other is released.
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = spaceDown_ = rightButtonDown_ = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
    }
    // A second switch, because restoring and maximising belong to both groups: they end the
    // minimised state and also call for a new picture.
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: pictureSpoilt_ = true; break;
    }
}

// The flag must change before the push, since the event is worked out from both flags: letting go
// of Space while the right button is held still pushes SecondFingerDown.
void Window::SetSecondFinger(bool& source, bool down) {
    source = down;
    input::Push({spaceDown_ || rightButtonDown_ ? Action::SecondFingerDown : Action::SecondFingerUp});
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    // Events count in the window's own units, which on a dense display are larger than its pixels.
    return Viewport::FitInto(Size()).ToScreen(windowPoint);
}

Vec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(context_.window, &size.x, &size.y);
    return size;
}
