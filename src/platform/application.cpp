/*
 * Owns the world and fixes the order of work in a frame and at shutdown. Pausing stops everything
 * in a step but the wall clock.
 */
#include "platform/application.h"

#include <malloc.h>

#include "platform/audio/mixer.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/per_run.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/storage/key_value_store.h"
#include "platform/time/game_time.h"
#include "platform/time/wall_clock.h"
#include "platform/tween/tween.h"

Application::Application() : lock_(files::DataFolder()), world_(std::make_unique<World>()) {
    ++currentRun;
    game_time::Reset();
    wall_clock::BeginRun();

    // Left to itself, the allocator would hold on to the memory that pictures and models were decoded in.
    constexpr int kLargeBlockBytes = 1 << 20;
    // In glibc, setting this also stops the threshold from growing by itself, so large blocks keep
    // their own mappings, which go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

Application::~Application() {
    world_->NotifyQuit();
    world_.reset();
    routines::Clear();
    tween::Clear();
    scenes::Clear();
    input::Reset();
    // Comes last, so that values written during the teardown are saved too.
    prefs::Save();
}

void Application::Step() {
    wall_clock::Advance(1.0 / game_time::kFramesPerSecond);
    if (paused_) return;

    game_time::BeginFrame();
    scenes::Advance();
    http::Poll();
    input::BeginFrame();
    while (game_time::NextPhysicsStep()) {
        input::BeginPhysicsStep();
        world_->RunPhysicsHooks();
    }
    world_->RunFrameHooks();
    routines::Resume();
    tween::Advance();
    // Runs after hooks and tweens, so a clip's pose wins on a node that they moved too.
    world_->RunAnimateHooks();
    routines::ResumeAtEndOfFrame();
    // Waits until the frame's last hooks and routines have run.
    world_->FreeDestroyed();

    if (const Camera* camera = Camera::Main()) {
        mixer::SetListener(camera->GetNode().Position(), camera->GetNode().Rotation());
    } else {
        mixer::SetListener({}, kNoRotation);
    }
    mixer::Advance(game_time::kFrameSeconds);
}

void Application::SetPaused(bool paused) {
    // Repeating the present state does nothing.
    if (std::exchange(paused_, paused) == paused) return;
    if (paused) input::CancelAll();
    mixer::SetAllPaused(paused);
    world_->NotifyPause(paused);
    prefs::Save();
}
