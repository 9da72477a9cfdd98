#pragma once

#include <functional>

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

/// Offers to open the tapped crate for a video.
class UiParadropPanel : public UiBasic {
public:
    /// What becomes of the crate when the offer is turned down, and when it has been opened.
    void MInfo(std::function<void()> resume, std::function<void()> remove);
    /// The reward of the video.
    void Open();
    void RemoveEeve() override;

    Ref<Button> _close, _GetBitton;

private:
    void OnFirstFrame() override;
    void AskForVideo();

    std::function<void()> resumeCrate_ = [] {};
    std::function<void()> removeCrate_ = [] {};
};
