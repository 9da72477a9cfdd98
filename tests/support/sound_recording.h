#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "playtest/temporary_folder.h"

/// What a player would have heard while it is alive: the game mixes into a file in place of the sound device, as a
/// 16-bit stereo device would play it.
class SoundRecording {
public:
    SoundRecording();
    SoundRecording(const SoundRecording&) = delete;
    ~SoundRecording();

    /// Ends the recording, and reads it: left and right, interleaved. Later calls give the same.
    const std::vector<std::int16_t>& Samples();
    /// Samples at full scale, where a device clips.
    int FullScaleSamples();
    /// In decibels below full scale.
    double PeakDecibels();
    /// How often `clip`, played straight to both ears at its own pitch, starts in the mix; it may be cut short by the
    /// next and have other sounds over it.
    int Starts(const SoundClip& clip);

private:
    TemporaryFolder folder_;
    bool ended_ = false;
    std::vector<std::int16_t> samples_;
};
