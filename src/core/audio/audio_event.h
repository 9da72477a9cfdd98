#pragma once

#include "platform/animation/clip.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

/// Lets the clips played on its node play sounds: an event names one of these functions, and a sound as its argument.
class AudioEvent : public Component, public ClipEventListener {
public:
    /// On the node's own `AudioSource`, when it has one.
    void PlaySound(const SoundClip& clip);
    /// On the source of the node's first child, which gets one if need be.
    void PlaySoundInChild(const SoundClip& clip);
    void PlaySound2(const SoundClip& clip) { PlaySoundInChild(clip); }

    void OnClipEvent(const ClipEvent& event) override;
};
