/*
 * Turns events of animation clips into sounds, on the node's own source or on its first child's.
 * Nothing plays while the player's sound switch is off.
 */
#include "core/audio/audio_event.h"

#include "core/save/save_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"

void AudioEvent::PlaySound(const SoundClip& clip) {
    AudioSource* source = GetNode().Get<AudioSource>();
    if (!source || !SavedPlayer().SoundOpen) return;
    source->clip = &clip;
    source->Play();
}

void AudioEvent::PlaySoundInChild(const SoundClip& clip) {
    // Checked first, so that no source is added to the child while sound is off.
    if (!SavedPlayer().SoundOpen) return;
    AudioSource& source = GetNode().Child(0).GetOrAdd<AudioSource>();
    source.clip = &clip;
    // An existing source may carry other settings; `PlaySound` leaves them as they are.
    source.volume = 1;
    source.pitch = 1;
    source.Play();
}

void AudioEvent::OnClipEvent(const ClipEvent& event) {
    const bool here = event.function == "PlaySound";
    // Left before loading, because the argument of another function need not name a sound.
    if (!here && event.function != "PlaySound2" && event.function != "PlaySoundInChild") return;
    // A sound that cannot be read is not heard.
    if (const SoundClip* clip = LoadSoundOrTell(event.argument)) here ? PlaySound(*clip) : PlaySoundInChild(*clip);
}
