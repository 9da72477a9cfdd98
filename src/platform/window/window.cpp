#include "platform/window/window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "platform/application.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/render/bitmap.h"
#include "platform/time/game_time.h"
#include "platform/ui/controls.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / game_time::kFramesPerSecond;
/// When drawing is slower than this many logic frames, the game slows down instead of never drawing again.
constexpr int kMostFramesPerPicture = 6;
constexpr glm::ivec2 kDefaultSize{540, 960};
constexpr float kShareOfDesktop = 0.9f;
constexpr const char* kIconAsset = "pictures/icon.png";

void StartVideo(Window::Kind kind) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (kind == Window::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Left to itself, SDL would fall back to a driver that shows nothing.
        const bool onlyWayland = std::getenv("WAYLAND_DISPLAY") && !std::getenv("DISPLAY");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, onlyWayland ? "wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw FatalError("There is no display to open a window on. Start the game from a desktop session.");
    }
}

/// The desktop's own icon of the game, for its title bar and task switcher. Without it the window is still usable.
void SetIcon(SDL_Window* window) {
    try {
        const Bitmap icon = Bitmap::LoadPng(kIconAsset);
        const Bitmap::Surface surface = icon.AsSurface();
        if (surface) SDL_SetWindowIcon(window, surface.get());
    } catch (const FatalError& error) {
        logging::Warning("The window has no icon: {}", error.what());
    }
}

glm::ivec2 SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDefaultSize;
    return Viewport::FitInto(Vec2(desktop.w, desktop.h) * kShareOfDesktop).size;
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// Once the graphics driver is unloaded, the leak checker takes all that its globals held for lost, and cannot tell
// whose it was. So in this build it stays, and what it does lose is not held against the game.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libGLX_mesa.so\nleak:libEGL_mesa.so\nleak:libdbus-1.so\n";
}

// The leak checker of this compiler misreads a heap block of thread-local storage that starts 16 bytes past a page
// (the driver keeps one on the main thread) and dies as the process ends, now and then, after every test passed. Told
// not to follow thread-local storage through the loader, it still scans each thread's own, which holds the blocks.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif

Window::Context::Context(Kind kind, std::optional<glm::ivec2> size) {
    StartVideo(kind);
    if (!size) size = kind == Kind::Offscreen ? kDefaultSize : SizeForDesktop();
    // The world is drawn apart and smoothed into it, so the window's own pixels need no depth and one sample; the
    // stencil marks which of them are on edges, to be smoothed.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    window = SDL_CreateWindow("Trevanok", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->x, size->y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        throw FatalError(fmt::format("OpenGL ES 3 is not available ({}). Install a graphics driver.", SDL_GetError()));
    }
    if (kind == Kind::OnDesktop) SetIcon(window);
    SDL_ShowWindow(window);
}

Window::Context::~Context() {
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, std::optional<glm::ivec2> size) : context_(kind, size) {}

DrawStatistics Window::Draw() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(context_.window, &pixels.x, &pixels.y);
    return renderer_.Draw(Viewport::FitInto(pixels));
}

void Window::Finish() {
    glFinish();
}

Bitmap Window::Screenshot() {
    Draw();
    return renderer_.ReadBack();
}

void Window::Run(Application& application) {
    SDL_GL_SetSwapInterval(1);
    Clock::time_point nextFrame = Clock::now();
    while (!closed_) {
        // A paused game has nothing to do until something happens to its window.
        const bool wasPaused = application.Paused();
        if (wasPaused) SDL_WaitEventTimeout(nullptr, 250);
        std::this_thread::sleep_until(nextFrame);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        application.SetPaused(!focused_ || minimised_);

        // Half a frame of grace, so that a display at the same rate gets exactly one frame a picture.
        const Clock::time_point now = Clock::now();
        nextFrame = std::max(nextFrame, now - kMostFramesPerPicture * kFrameLength);
        do {
            application.Step();
            nextFrame += kFrameLength;
        } while (nextFrame + kFrameLength / 2 <= now);

        FollowGame();
        // Paused, nothing moves: the picture of the moment it paused stays, until the window needs it again.
        if (minimised_ || (wasPaused && application.Paused() && !pictureSpoilt_)) continue;
        pictureSpoilt_ = false;
        Draw();
        SDL_GL_SwapWindow(context_.window);
    }
}

void Window::FollowGame() {
    const bool typing = TextField::Focused() != nullptr;
    if (typing != static_cast<bool>(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();
    SDL_ShowCursor(input::CursorVisible() ? SDL_ENABLE : SDL_DISABLE);
}
