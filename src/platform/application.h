#pragma once

#include <memory>

#include "platform/storage/files.h"

class World;

/// The game's logic as a whole: the world and the frame that moves it. It needs no window and no sound, and there is
/// one at a time. Destroying it is the application's quit.
class Application {
public:
    /// Throws FatalError when another copy of the game runs on the same data folder.
    Application();
    ~Application();

    /// Runs one logic frame, a sixtieth of a second. While the application is paused, only the wall clock moves.
    void Step();

    /// The window lost the focus or was minimised, or came back.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

private:
    files::FolderLock lock_;
    std::unique_ptr<World> world_;
    bool paused_ = false;
};
