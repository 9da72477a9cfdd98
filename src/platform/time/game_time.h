#pragma once

/// Time as the game's logic sees it. It moves in fixed frames, whatever the display does.
namespace game_time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
inline constexpr float kPhysicsStep = 0.02f;

/// 1 is normal speed and 0 is paused. A change takes effect with the next frame.
float Scale();
void SetScale(float scale);

/// The scaled length of this frame, or `kPhysicsStep` inside a physics step.
float Delta();
/// Seconds since the start, scaled and unscaled.
double Now();
double RealNow();
long Frame();
bool InPhysicsStep();

// For the application's loop.
void BeginFrame();
/// Begins a physics step if one is due in this frame; `InPhysicsStep` holds until it answers false.
bool NextPhysicsStep();
void Reset();

}  // namespace game_time
