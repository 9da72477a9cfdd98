#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// One sound of the assets. Only its header is read until it is first played.
struct SoundClip {
    std::string name;
    int channels = 1;
    int sampleRate = 0;
    std::size_t frames = 0;
    std::size_t dataOffset = 0;  ///< Where the samples begin in the file.

    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
    /// Channels interleaved.
    std::vector<std::int16_t> ReadSamples() const;
};

/// The clip "sounds/<name>.wav", which lasts for the rest of the run. Throws FatalError when it is missing or damaged.
const SoundClip& LoadSound(std::string_view name);

/// The same, or nothing for a clip that is missing or damaged: that sound is not heard, and the player is told of it
/// once in the run.
const SoundClip* LoadSoundOrTell(std::string_view name);
