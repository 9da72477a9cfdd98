#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/audio/sound_clip.h"
#include "platform/math.h"

/// How a sound fades between its minimum and maximum distance.
enum class Rolloff { Logarithmic, Linear };

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float spatialBlend = 0;  ///< 0 plays straight into both ears, 1 from `position`. Stereo clips are always 0.
    Vec3 position{0};
    float minDistance = 1;  ///< At full volume up to here.
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Logarithmic;

    bool operator==(const VoiceSettings&) const = default;
};

/// The sound device. Until it is opened, and on a machine that has none, every call does nothing.
namespace mixer {

/// Names one playing of a clip. Once that has ended, calls with it are ignored.
using Voice = std::uint64_t;
inline constexpr Voice kNoVoice = 0;

/// With no device it tells the player so, and the game runs silent.
void Open();
/// Mixes into a 16-bit stereo WAV file in place of the sound device, as fast as the game runs: the file holds what a
/// player would have heard over the frames that `Advance` was told of. It is complete once `Close` has run.
void OpenRecording(const std::filesystem::path& file);
void Close();
/// Time passing for the recording; nothing when the sound goes to a device.
void Advance(float seconds);

/// When every voice is busy, the oldest one that does not loop gives way.
Voice Play(const SoundClip& clip, const VoiceSettings& settings);
void Update(Voice voice, const VoiceSettings& settings);
void SetPaused(Voice voice, bool paused);
void Stop(Voice voice);

void SetListener(Vec3 position, const Quat& rotation);
/// Holds every voice where it is, while the application is paused.
void SetAllPaused(bool paused);

/// How often, since the device was opened, the whole mix was lowered so that the voices together stay under the
/// ceiling, and the lowest share of its volume that it came down to.
struct Limiting {
    int lowerings = 0;
    float deepest = 1;
};
Limiting LimitingSoFar();

/// The share of its volume that a sound keeps at `distance` from the listener.
float Attenuation(const VoiceSettings& settings, float distance);

}  // namespace mixer
