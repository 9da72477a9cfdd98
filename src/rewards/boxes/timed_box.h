#pragma once

#include <string_view>

#include "core/events/event_ids.h"
#include "core/game_manager/ad_place.h"
#include "core/game_manager/box_slot.h"
#include "core/panels/price_tag.h"
#include "core/rules/countdown.h"
#include "platform/time/date_time.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls.h"

class BoxFlight;
class UiMainPanel;

/// One of the hub's three box slots. It counts its box down on the wall clock, sells two shortcuts while it is
/// selected, and opens the box into cards. Its node's name ends in its ad place: "BoxSlot_100".
class BoxObj : public BoxSlot {
public:
    /// Sets the slot up, empty.
    void Info(UiMainPanel& hub);
    /// Puts in a box of kind `id`, to be saved as slot `index`. `EndTime` is the saved moment at which that much time
    /// was left; it is empty for a box that arrives now.
    void Inatance(int id, float min, int index, float SecondsTime, std::string_view EndTime = {});
    /// Selects or deselects the slot.
    void CutBox(bool Isopen);
    /// The minutes that a kind of box takes.
    static float GetOpenTime(int id);

    /// The reward of this slot's video.
    void ReduceBoxTime();
    /// Takes `time` minutes off and shows what is left.
    void MinusTime(float time);
    void SetDiam();
    void Open();
    /// True shows the open button, false the shortcuts.
    void CutBoxSetButtonState(bool ready);
    /// Shows the box as ready.
    void CutBoxState();
    /// Looks empty while covered: for a box that is still on its way in.
    void Cover(bool covered);

    Ref<Node> BG;       ///< The empty slot.
    Ref<Node> dataCon;  ///< All that shows a held box.
    Ref<Image> bg, icon;
    Ref<Image> smallIcon;  ///< Stands in for `icon` while the diamond button covers that.
    Ref<BoxFlight> Mbox;
    Ref<Node> openText;
    Ref<::Slider> Slider;
    Ref<Text> sliderText, adText;
    Ref<PriceTag> diamindCountText;
    Ref<Node> openButton, adbutton, diamondButton;
    Ref<CanvasGroup> Group;  ///< The diamond button's.

private:
    enum class View { Running, Shortcuts, Ready };

    void M_Start();
    void OnFrame() override;
    void OnDestroy() override;

    Countdown TimeLeft() const;
    void SetTimeLeft(Countdown left);
    void Show(View view);
    void BuyOut();
    void TapOpen();

    Ref<UiMainPanel> uiMainPanel;
    AdPlace name = AdPlace::None;
    UIButtonEvent m_uIButtonEvent = UIButtonEvent::Not;
    float Mxmin = 0;
    int diam = 0;
    DateTime startime;
    bool Isbuy = false;   ///< The countdown has stopped.
    bool isOpen = false;  ///< The slot holds a box.
    Tween TimeTween;
};
