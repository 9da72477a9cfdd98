#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/controls.h"

/// One ad on the screen. As an interstitial it stays until it is closed; as a video it counts down on real time and
/// then closes itself. Its template gives it its look and fills the references.
class AdCard : public Component {
public:
    static constexpr int kVideoSeconds = 3;

    void PlayAsVideo();

    Ref<Button> closeButton;
    Ref<Button> continueButton;  ///< A plainer way out, which a video does not offer.
    Ref<Button> picture;
    Ref<Node> videoOnly;  ///< Holds the countdown and the progress bar.
    Ref<Text> countdown;
    Ref<Image> progress;

    Signal<> onClicked;
    /// Once, telling whether a video was watched to its end. The card is hidden by then.
    Signal<bool> onClosed;

private:
    void OnCreate() override;
    Routine CountDown();
    void Close(bool watched);
};
