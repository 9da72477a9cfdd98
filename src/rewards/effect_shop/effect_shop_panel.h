#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/panels/price_tag.h"
#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

class ParticleSystem;

/// The shop of gun effects: it shows each one on a gun, sells it for gold, diamonds or videos, and equips it.
class UIParShopPanel : public UiBasic {
public:
    /// One effect's row of the list.
    struct ParticleObj {
        int Id = 0;
        Ref<Button> obj;
        Ref<Node> Select;
        Ref<Node> Bottom;     ///< The name bar, shown once it is unlocked.
        Ref<Node> unlockObj;  ///< Shown until then.
        Ref<Node> right;      ///< The mark of the equipped effect.
        Ref<Image> image_Sprite;
    };

    /// What the main button would do for an effect.
    enum class Offer { Equip, Unload, Gold, Diamonds, Videos, Wheel, SignIn };
    /// How a locked effect is had.
    static Offer OfferToUnlock(int id);

    void Info() override;
    void AddEeve() override;
    void RemoveEeve() override;

    void Click(int id);
    /// The main button.
    void ComputeBuy();
    void ClosePanel() { Close(); }

    // These act on the selected effect.
    void Buy();
    void BuyComplete();
    void Equip();
    void Unload();
    void VideoCallBack();

    Ref<Image> image_Hand, image_Light;  ///< Both flash with each shot of the preview.
    Ref<Node> ParObj;                    ///< Its children are the preview effects, in the order of their ids.
    Ref<Button> btn_Close, btn_Buy;
    Ref<Text> text_Button, text_Info;
    Ref<PriceTag> text_Money;
    Ref<Image> image_Type;
    std::array<const Sprite*, 3> sprites{};  ///< Gold, diamonds, video.

    Ref<Node> Content;
    /// Builds the row of an effect under `Content`.
    std::function<ParticleObj(Node& list, int id)> Item;

private:
    void OnFirstFrame() override { Info(); }
    void OnEnable() override;

    Offer SelectedOffer() const;
    void LeaveFor(ClassEnum::UIType panel);
    void Refresh();
    void ShowOffer();
    void ShowPriceIcon(const Sprite* icon);

    void RestartPreview();
    Routine Preview();
    void ShowShot(bool shown);
    Routine ScrollToSelection();

    std::vector<ParticleObj> particleObjs;
    int selectIndex = 0;  ///< The selected effect's id.
    Ref<ParticleSystem> nowParticleSystem;
    RoutineHandle preview_;
};
