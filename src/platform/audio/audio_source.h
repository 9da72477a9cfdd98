#pragma once

#include <vector>

#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

/// Plays clips from its node's position. Just assign to its fields (`volume`, `pitch`, `loop`, `spatialBlend` and the
/// rest of `VoiceSettings`), also while it plays. It never starts by itself, ignores the time scale, and stops when it
/// is disabled or its node is hidden or destroyed. It keeps its own time, so it behaves the same with no sound device.
class AudioSource : public Component, public VoiceSettings {
public:
    /// From the beginning. Nothing happens with no clip or on a hidden node.
    void Play();
    /// Also stops the one-shots.
    void Stop();
    void Pause();
    /// Goes on after `Pause`; it does not start a source that was stopped.
    void UnPause();
    bool IsPlaying() const { return secondsLeft_ > 0 && !paused_; }

    /// Plays `sound` once, over whatever is playing.
    void PlayOneShot(const SoundClip& sound, float volumeScale = 1);

    const SoundClip* clip = nullptr;

private:
    struct OneShot {
        mixer::Voice voice;
        float secondsLeft;
    };

    void OnAnimate() override;
    void OnDisable() override { Stop(); }
    void FollowNode();

    mixer::Voice voice_ = mixer::kNoVoice;
    float secondsLeft_ = 0;
    bool paused_ = false;
    std::vector<OneShot> oneShots_;
};
