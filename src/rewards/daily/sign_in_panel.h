#pragma once

#include <array>
#include <vector>

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

class ParticleSystem;

/// What a day of the first week gives in place of its diamonds.
struct SignInGift {
    int day;  ///< From 0.
    int id;
    ClassEnum::TxAwaredType type;
};

/// Pays once a calendar day along a week of rewards. A missed day does not break the week.
class UISignInPanel : public UiBasic {
public:
    static constexpr int kDays = 7;
    static constexpr std::array<SignInGift, 2> kGifts{
        {{2, 16, ClassEnum::TxAwaredType::GunFire}, {6, 17, ClassEnum::TxAwaredType::Gun}}};
    /// The sign-in button is shown at this scale.
    static constexpr float kButtonScale = 1.44f;

    void Info() override;
    void InfoComponent() override;
    void AddEeve() override;
    void RemoveEeve() override;

    /// Takes the day, with `index` times its diamonds.
    void CheckIn(int index);
    void ClosePanel();

    /// A child for each day, with the texts "Name" and "Money", the mark "Right" and the highlight "Light".
    Ref<Node> Content;
    /// The same for each of `kGifts`, lying over the day that it replaces.
    Ref<Node> _gunfireCon;
    Ref<Button> btn_Check, btn_Close, _double_btn;
    Ref<Image> checkPlate;
    Ref<Text> checkLabel, _double_Text;
    Ref<ParticleSystem> celebration;

private:
    void OnEnable() override { ComputeCheck(); }
    void OnFirstFrame() override { Info(); }

    void ComputeCheck();
    void ShowButtons();
    void ShowMarks();

    std::vector<Ref<Node>> ItemPool;  ///< The days on show, from the first frame on.
    bool CanCheck = false;
    Tween _doubleTween;
};
