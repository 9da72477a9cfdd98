/*
 * Keeps clips by name and plays one at a time through a poser. Each has its own speed, loop flag
 * and copy of the events, so changing them leaves the shared clip alone.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>

#include "platform/time/game_time.h"

ClipState& ClipPlayer::AddClip(const Clip& clip) {
    ClipState state{.clip = &clip, .loop = clip.loop, .events = clip.events};
    ClipState* old = Find(clip.name);
    // `current_` points into the deque: adding at the end leaves it valid, and a replacement is
    // assigned in place.
    return old ? *old = std::move(state) : clips_.emplace_back(std::move(state));
}

ClipState* ClipPlayer::Find(std::string_view name) {
    const auto found = std::ranges::find(clips_, name, &ClipState::Name);
    return found == clips_.end() ? nullptr : &*found;
}

float ClipPlayer::LengthOf(std::string_view name) {
    const ClipState* state = Find(name);
    return state ? state->Length() : 0;
}

bool ClipPlayer::Play(std::string_view name) {
    ClipState* state = Find(name);
    if (!state) return false;
    // After `Stop` there is no current clip, so the same name begins anew.
    if (std::exchange(current_, state) != state) poser_.Begin(GetNode(), *state->clip, blendSeconds);
    return true;
}

void ClipPlayer::OnAnimate() {
    if (!current_) return;
    poser_.Advance(GetNode(), game_time::Delta(), current_->speed, current_->loop, current_->events);
    // An event may have stopped the clip, or started another.
    if (current_ && !current_->loop && poser_.NormalizedTime() >= 1) Stop();
}
