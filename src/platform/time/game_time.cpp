/*
 * Keeps the game's clock in one shared state: BeginFrame advances it by a fixed, scaled length and
 * banks that length, which NextPhysicsStep then spends in steps of `kPhysicsStep`.
 */
#include "platform/time/game_time.h"

#include <algorithm>

namespace game_time {
namespace {

struct State {
    float scale = 1;
    float delta = 0;
    double now = 0;
    double unsteppedTime = 0;
    long frame = 0;
    bool inPhysicsStep = false;
} state;

}  // namespace

float Scale() {
    return state.scale;
}

void SetScale(float scale) {
    state.scale = std::max(scale, 0.0f);
}

float Delta() {
    return state.inPhysicsStep ? kPhysicsStep : state.delta;
}

double Now() {
    return state.now;
}

double RealNow() {
    return static_cast<double>(state.frame) / kFramesPerSecond;
}

long Frame() {
    return state.frame;
}

bool InPhysicsStep() {
    return state.inPhysicsStep;
}

void BeginFrame() {
    ++state.frame;
    state.delta = kFrameSeconds * state.scale;
    state.now += state.delta;
    state.unsteppedTime += state.delta;
}

bool NextPhysicsStep() {
    // At scale 1 the first frame banks about 0.0167 s, too little for a step; the second makes it
    // 0.0333, giving one step and leaving 0.0133.
    state.inPhysicsStep = state.scale > 0 && state.unsteppedTime >= kPhysicsStep;
    if (state.inPhysicsStep) state.unsteppedTime -= kPhysicsStep;
    return state.inPhysicsStep;
}

void Reset() {
    state = {};
}

}  // namespace game_time
