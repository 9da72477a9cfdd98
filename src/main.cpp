/*
 * Starts the game by handing `Play` to the command line runner, whose result becomes the exit
 * code. `Play` sets up the process, loads the first scene and stays in the window's loop.
 */
#include "content/scenes.h"
#include "platform/application.h"
#include "platform/audio/mixer.h"
#include "platform/device.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/scene/scenes.h"
#include "platform/window/window.h"

namespace {

void Play(const Options& options) {
    options.Apply();
    rng::Seed(rng::FreshSeed());
    device::AllowLinks();

    Window window(Window::Kind::OnDesktop, options.windowSize);
    mixer::Open();
    // Declared after the window, so it is destroyed first, while the window still exists.
    Application application;
    // Comes before the load, which picks a scene by its name.
    RegisterScenes();
    scenes::Load(kBootScene);
    window.Run(application);
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine{.program = "trevanok",
                                  .description = "Trevanok: walk from stop to stop and clear every wave.",
                                  .fatalErrorTitle = "Trevanok cannot start",
                                  .fatalErrorTitleOnceStarted = "Trevanok has to stop",
                                  .started = HubWasReached};
    const int exitCode = commandLine.Run(argc, argv, Play);
    mixer::Close();
    return exitCode;
}
