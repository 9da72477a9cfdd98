#pragma once

#include <string_view>
#include <vector>

#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

struct NoviceGuideData;

/// Walks a new player through the hub's first taps: it darkens all but the thing to tap, points at it and says why.
///
/// A step's target is the node tagged "Nov" and the row's `Tag`. It needs a rectangle, and may move.
class NoviceGuidePanel : public Component {
public:
    static constexpr int kChooseGunStep = 2;
    static constexpr int kUpgradeGunStep = 3;
    static constexpr int kOpenBoxStep = 5;

    static inline Ref<NoviceGuidePanel> _instance;

    /// Shows a step. While a chained step is current, it completes that one instead; asked for the current step again,
    /// it ends it.
    void OpenNov(int novID);
    /// Completes the current step, and goes on to the next if it is chained.
    void NovExit();

    int _novId = 0;                                    ///< The current step; 0 before the first.
    const NoviceGuideData* noviceGuideData = nullptr;  ///< Its row; null before the first.

    Ref<Node> _NovComponentCon;
    Ref<Image> _mask;
    std::vector<Ref<Node>> _Click_sprites;  ///< A hand for each step, all under one node.
    Ref<Node> _novdesCon;                   ///< The bubble.
    Ref<Text> _Novdes;
    Ref<Node> tail;  ///< The bubble's, as it is when it points down.

private:
    void OnCreate() override { _instance = this; }
    void OnFrame() override;
    void OnDestroy() override;

    void Info();
    void FrameTarget();
    void ShowBubble();
    /// While the gold won in a level flies in over a step, its number would lie on the bubble's words: the bubble
    /// makes way, and comes again once the gold is in.
    void MakeWayForFlyingGold();
    void OnCLickMove();
    void HideHand();
    void ReportStep(std::string_view suffix) const;
    Node& Hand() const { return *_Click_sprites.at(_novId - 1); }

    Ref<Node> target_;
    Ref<Component> hole_;
    Tween handLoop_;
    bool shown_ = false;          ///< The current step was put on the screen.
    bool bubbleMadeWay_ = false;  ///< The bubble is away for the gold flying in.
};
