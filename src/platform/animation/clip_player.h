#pragma once

#include <deque>
#include <string_view>

#include "platform/animation/poser.h"

/// A clip as one player holds it.
struct ClipState {
    float Length() const { return clip->length; }
    const std::string& Name() const { return clip->name; }

    const Clip* clip;
    float speed = 1;
    bool loop = false;
    std::vector<ClipEvent> events;
};

/// Plays clips by name on the nodes under its own, on game time. A clip that does not loop holds its last pose.
class ClipPlayer : public Component {
public:
    /// Replaces a clip of the same name.
    ClipState& AddClip(const Clip& clip);
    ClipState* Find(std::string_view name);
    /// In the order they were added.
    std::deque<ClipState>& Clips() { return clips_; }
    /// At speed 1; 0 for an unknown clip.
    float LengthOf(std::string_view name);

    /// Starts the clip unless it is playing already. False, and nothing changes, for an unknown one.
    bool Play(std::string_view name);
    /// Leaves the nodes as they are.
    void Stop() { current_ = nullptr; }
    bool IsPlaying() const { return current_ != nullptr; }
    bool IsPlaying(std::string_view name) const { return current_ && current_->Name() == name; }

    float blendSeconds = 0.12f;

private:
    void OnAnimate() override;

    std::deque<ClipState> clips_;
    ClipState* current_ = nullptr;
    Poser poser_;
};
