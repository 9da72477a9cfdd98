/*
 * Drives mixer voices for a node: one main voice, which Play replaces, and one-shots that overlap
 * it. OnAnimate counts down their remaining seconds itself, and hands the source's fields on to
 * the main voice while that has time left.
 */
#include "platform/audio/audio_source.h"

#include "platform/scene/node.h"
#include "platform/time/game_time.h"

void AudioSource::Play() {
    if (!clip || !Running()) return;
    mixer::Stop(voice_);
    FollowNode();
    voice_ = mixer::Play(*clip, *this);
    secondsLeft_ = clip->Length();
    paused_ = false;
}

void AudioSource::Stop() {
    mixer::Stop(voice_);
    for (const OneShot& oneShot : oneShots_) mixer::Stop(oneShot.voice);
    oneShots_.clear();
    secondsLeft_ = 0;
}

void AudioSource::Pause() {
    paused_ = true;
    mixer::SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    paused_ = false;
    mixer::SetPaused(voice_, false);
}

void AudioSource::PlayOneShot(const SoundClip& sound, float volumeScale) {
    if (!Running()) return;
    FollowNode();
    // A copy, so that the scaled volume and the cleared loop stay out of the source's own fields.
    VoiceSettings settings = *this;
    settings.volume *= volumeScale;
    settings.loop = false;
    oneShots_.push_back({mixer::Play(sound, settings), sound.Length()});
}

void AudioSource::OnAnimate() {
    // Seconds of clip, not of time: at pitch 2, a 3-second clip is used up in 1.5 seconds.
    const float played = game_time::kFrameSeconds * pitch;
    for (OneShot& oneShot : oneShots_) oneShot.secondsLeft -= played;
    std::erase_if(oneShots_, [](const OneShot& oneShot) { return oneShot.secondsLeft <= 0; });

    if (secondsLeft_ <= 0) return;
    if (!paused_ && !loop) secondsLeft_ -= played;
    FollowNode();
    mixer::Update(voice_, *this);
}

void AudioSource::FollowNode() {
    if (spatialBlend > 0) position = GetNode().Position();
}
