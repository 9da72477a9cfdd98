#pragma once

#include <functional>
#include <optional>

#include "core/panels/price_tag.h"
#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"
#include "rewards/cards/card_panel.h"

class BoxFlight;
namespace shop {
struct RefillOffer;
}

/// The hub's shop tab: diamonds, gold and two boxes, each for a video, for diamonds or for nothing.
class UIStorePanel : public UiBasic {
public:
    /// The hub shows and hides the tab, with no pop-in.
    void Active() override {}
    void Info() override { AddEeve(); }
    /// Brings the refill offers and the gold offers up to date.
    void InfoComponent() override;
    void AddEeve() override;
    void RemoveEeve() override;
    void ClosePanel();

    // The rewards of the three videos.
    void GetAdDiamond();
    void GetAdBox();
    void GetAdGold();

    int _diamondCount = 30, _freeDiamondCount = 10;
    int _smallBoxLevel = 3, _bigBoxLevel = 3;  ///< Kinds of box.
    int _diamondBoxPrice = 100, _diamondGoldPrice = 30;
    Color _GrayText{0.7725491f, 0.7725491f, 0.7725491f, 1};

    // ---- Diamonds ----
    Ref<Button> btn_AdDiamonds, btn_FreeDiamond;
    Ref<Text> DiamondCount, text_AdDiamondTimes, text_AdDiamondCountDown;
    Ref<Text> FreeDiamondCount, text_FreeDiamondCountDown;
    Ref<Node> FreeDiamondRed;

    // ---- Gold ----
    Ref<Button> btn_AdGold, btn_DiamondGold;
    Ref<Text> text_AdGold, text_FreeGoldNum, text_DiamondGold;
    Ref<Image> ADgold;                  ///< The plate of `btn_AdGold`.
    Ref<Node> _Goldtext, _GoldtextCon;  ///< What it says while it is free, and afterwards.
    const Sprite *Gratis = nullptr, *Ad = nullptr;

    // ---- Boxes ----
    Ref<Button> btn_AdBox, btn_DiamondBox;
    Ref<Text> text_BoxCount, text_BoxCountDown, _BoxTimeText;
    Ref<PriceTag> text_DiamondBoxPrice;
    Ref<Text> _Open3BoxShow, _ADBoxOpenCount_Text;  ///< The guarantees.
    Ref<Image> image_SmallBox, image_BigBox;
    Ref<Node> _dimaondBox;  ///< What shakes of the legendary offer.
    Ref<BoxFlight> flight;
    Ref<Image> ADBox;  ///< The plate of `btn_DiamondBox`.
    Ref<Node> _diamondIocn;
    const Sprite *FREE = nullptr, *redBg = nullptr;

private:
    using TimeFormat = std::string (*)(int seconds);

    /// A box that has been paid for and is on its way to the cards.
    struct FlyingBox {
        CardPanel::Opening opening;
        std::function<void()> after;
    };

    void OnEnable() override;
    void OnFirstFrame() override { Info(); }
    void OnFrame() override;
    void OnDisable() override { Tween2.Complete(); }
    void OnApplicationFocus(bool focused) override;

    // ---- shop_panel.cpp ----
    /// A tap that goes through: its sound, and the press that locks the next.
    static void Press(Button& button);
    /// False, with a tip, when the player is short of diamonds.
    static bool CanPay(int diamonds);
    static void SetPlate(Image& plate, const Sprite* sprite, bool shining);
    void TapAdGold();
    void TapDiamondGold();
    void SetOthers();

    // ---- refill_offers.cpp ----
    void TapAdDiamonds();
    void TapAdBox();
    void TapFreeDiamond();
    void SetAdDiamondTime();
    void SetSmallBoxTime();
    void SetFreeDiamondTime();
    /// Shows an offer's button and restarts its countdown. Returns the claims left.
    int ShowOffer(const shop::RefillOffer& offer, Button& button, Text& clock, TimeFormat format,
                  RoutineHandle& countdown);
    Routine CountDown(Ref<Text> clock, int seconds, TimeFormat format);
    void SetBtnState(bool isGray, Button& button) const;

    // ---- shop_boxes.cpp ----
    void TapDiamondBox();
    void OpenBox(const Image& image, int kind, std::function<void()> after);
    void LandBox();
    void SetBoxDiamond();
    void ShowGuarantees();
    Routine Shake();

    RoutineHandle _AdDiamondCountDown, _AdBoxCounDown, _FreeDiamondCountDown;
    std::optional<FlyingBox> _isOpenBox;
    Tween Tween2;  ///< The legendary box's shake.
};
