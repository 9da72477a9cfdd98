#pragma once

#include <vector>

#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

struct NoviceGuideData;

/// Walks a new player through the hub's first taps: it darkens all but the thing to tap, points at it and says why.
///
/// A step's target is the node tagged "Nov" and the row's `Tag`. It needs a rectangle, and may move or appear late.
class NoviceGuidePanel : public Component {
public:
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
    std::vector<Ref<Node>> _Click_sprites;  ///< A hand for each step.
    Ref<Node> _novdesCon;                   ///< The bubble.
    Ref<Text> _Novdes;

private:
    void OnCreate() override { _instance = this; }
    void OnDestroy() override;

    void Info();
};
