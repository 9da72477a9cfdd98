#pragma once

#include <memory>
#include <optional>

#include "platform/render/renderer.h"

class Application;
struct SDL_Window;
union SDL_Event;

/// Shows the game, and turns what the player does into its input.
class Window {
public:
    enum class Kind {
        OnDesktop,
        Offscreen,  ///< A real context that needs no display.
    };

    /// With no size it is as tall as suits the desktop. Throws FatalError when there is no display or no OpenGL ES 3.
    Window(Kind kind, std::optional<glm::ivec2> size);

    DrawStatistics Draw();
    /// Waits until the picture that `Draw` asked for is complete.
    void Finish();
    Bitmap Screenshot();

    /// Plays in real time until the window is closed, or the process is interrupted or told to end.
    void Run(Application& application);

private:
    struct Context {
        Context(Kind kind, std::optional<glm::ivec2> size);
        ~Context();

        SDL_Window* window = nullptr;
        void* gl = nullptr;
    };

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void SetSecondFinger(bool& source, bool down);
    void FollowGame();
    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 Size() const;

    Context context_;
    Renderer renderer_;
    bool closed_ = false, focused_ = true, minimised_ = false;
    bool spaceDown_ = false, rightButtonDown_ = false;
    /// The picture on the screen was lost or no longer fits: a paused game draws only then.
    bool pictureSpoilt_ = true;
};
