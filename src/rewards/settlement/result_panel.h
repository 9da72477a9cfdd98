#pragma once

#include "core/panels/ui_basic.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/controls.h"
#include "rewards/settlement/settlement_rules.h"

/// The screen of "BalanceScene": it settles the level that has just ended and pays its gold at once, so that a game
/// closed here keeps it; a video watched before the way back to the hub pays it a second time.
class UIBalancePanel : public UiBasic {
public:
    void AddEeve() override;
    void RemoveEeve() override;

    /// Fills in the numbers and brings on the buttons. `count` multiplies the gold for kills and head shots.
    void TextShow(float count);
    /// Pays the reward `coefficient` times over, counting what was paid with the settlement. Only the first call pays.
    void GetAward(int coefficient);

    // The ways out.
    void OnceGet();
    void ShowBalanceAd();
    void GetMultiAward(int times);
    void GetAwardDirect(int times) { GetMultiAward(times); }
    void MainPage();

    /// Opens the store page of the cross-promoted game.
    void SkipStore();
    /// Closes the gift pop-up.
    void ClosePanel();

    Ref<Node> WinPanel, LosePanel;
    Ref<Image> victory, Failure;  ///< The banners.
    Ref<Image> Win, lose;         ///< The emblems.
    Ref<::ParticleSystem> ParticleSystem;

    Ref<Node> _infoBgTran;
    Ref<Text> text_Kill, text_Head, text_AddKillMoney, text_AddHeadMoney, text_LevelMoney;
    Ref<Text> text_BonusShare, text_BonusMoney;  ///< What the talent, the equipment and a gold level add.
    Ref<Text> text_VirMoney, text_Money;         ///< The reward, and its double.

    Ref<Node> _buttonConTran, _doubleButton, _doublegoldText_con, _GetHomeButotn;
    Ref<Node> coinBurst;  ///< Rains coins as the buttons come, when there is a reward.
    Ref<Button> btn_DoubleGet, btn_Get, _skip_button;

    // The gift pop-up.
    Ref<Node> _newPlayerAwardCon, _iconCon;
    Ref<Image> _awardIocn;
    Ref<Text> _awardDes;
    Ref<Text> _awardName;  ///< The gun's, when the gift is one.
    Ref<Button> _awardClose_Button;
    Ref<::ParticleSystem> _getnewAwaredEffects;
    const Sprite* _mianBox = nullptr;

private:
    // ---- Keeping the books (settling.cpp) ----
    void OnFirstFrame() override;
    void RecordWin();
    void RecordLoss();

    // ---- The screen (result_panel.cpp) ----
    void OnCreate() override;
    void Reveal(bool won);
    void ShowButtons();
    /// Brings what the player holds up to the reward as it now stands.
    void PayReward();

    // ---- The first levels' gifts (new_player_gift.cpp) ----
    void OfferGift();
    void GiveGun(int id);
    void GiveBox(int id);
    void GiveItem(int id);
    void ShowGift(const Sprite* icon, float iconScale);

    settlement::Earnings earnings_;
    int moneynum = 0;
    int rewardPaid_ = 0;
    bool paid_ = false;
    Tween _awardClosePanel;
};
