#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/panels/ui_basic.h"
#include "core/rules/sections.h"
#include "hub/main_screen/gun_views.h"
#include "hub/main_screen/stage_views.h"
#include "hub/main_screen/upgrade_rows.h"
#include "platform/time/date_time.h"

class AudioSource;
class BoxObj;
class PopUpQueue;
class GridLayout;
class ScrollView;

/// Where received rewards of one kind fly to.
struct AwardRoot {
    Ref<Node> Root;
    ClassEnum::AwaredType awaredType{};
};

/// The hub: the screen between two levels, from which everything else is reached. It lies in "StartScene" and builds
/// itself on its first frame; from then on `UiMananger::Find<UiMainPanel>(UIType::UiMainPanel)` finds it.
class UiMainPanel : public UiBasic {
public:
    // ---- Set-up (set_up.cpp) ----

    void Info() override;
    void InfoComponent() override;
    void AddEeve() override;
    void RemoveEeve() override;

    // ---- Counters and stamina (counters.cpp) ----

    void FreshGold();
    void FreshDiamond();
    void FreshCash();
    void FreshFight();
    /// Rolls the three currencies from what they show to what is saved.
    void AddGoldAndDiamondAndCash(bool);
    void AddTiLi();
    /// Grants a point of stamina.
    void TiLiADCallBack();
    /// Shows or hides the cash features.
    void OnLoadingEnd();
    void StartRotateCashBGLight();

    Ref<Text> gold, Diamond, Cash, tili, _zhanli, text_Recover;
    Ref<Text> DifAwared;  ///< The online award.
    Ref<Image> light_Award;
    static constexpr Vec3 ro{0, 0, -2};               ///< How far that glow turns in a physics step.
    Ref<Node> rect_lightA, rect_lightB, rect_lightC;  ///< Behind the cash button.

    // ---- Red dots and other calls for attention (red_dots.cpp) ----

    void ComputeRedPoint();
    void SetZhuanPanRed(bool shown) { ZhuanPanRed->SetActive(shown); }
    void SetSignInRed(bool shown) { SignInRed->SetActive(shown); }
    void SetParShop(bool shown) { ParShopRed->SetActive(shown); }
    void SetTalentShop(bool shown) { TalentRed->SetActive(shown); }
    void SetEquipShop(bool shown) { EquipRed->SetActive(shown); }
    void SetMissionRed(int finishTaskNum);
    void SetQeuipRed();
    /// By whether the shop has anything to claim.
    void SetStoreRed();
    /// By whether the shop was visited today.
    void XuSetStoreRed();
    void ResetStoreBoxShow();
    void PlayGetPar();
    void PlayGetGunPar();
    Routine ShowGreenKuang();

    Ref<Node> ZhuanPanRed, SignInRed, MissionRed, ParShopRed, TalentRed, EquipRed, StoreRed;
    Ref<Text> text_TaskFinishNum, _storeCount;
    Ref<ParticleSystem> GetPar_Equip, GetPar_Gun;
    std::array<Ref<Node>, 2> GreenKuang;

    // ---- Buttons that lead to other panels (navigation.cpp) ----

    void Setting();
    void PrizePanel();
    void MissionPanel();
    void SignInPanel();
    void ParShopPanel();
    void AddGold();
    void AddDiamond();
    void AddCash();
    void OpenCashout();
    void OpenGetCash();
    /// Null for a kind that has no place on the hub.
    Node* GetAwaredRoot(ClassEnum::AwaredType kind) const;

    Ref<Button> setting, zhuanpan, task, signIn, parShop, rank, GetAwared, _storeBox;
    Ref<Button> ADDGlod, ADDDiamond, ADDCash, ADDTiLi, btnStore, btnGetCash, btnReedem;
    std::vector<AwardRoot> awardRoot;

    // ---- Tabs and their pages (tabs.cpp) ----

    /// Opens the guns page or, for `Armor`, the equipment screen.
    void LoadEquipData(ClassEnum::EquipType weaponType);
    void OpenTalentPanel();
    void OpenStore();
    /// Switches to the shop tab.
    void CutStoreToggle();
    /// Switches to the equipment tab.
    void CutTooggle();
    void OutOpenTalent();
    void OutOpenEquip();
    void ShineMove();

    Ref<Toggle> ToggleweaponA, ToggleweaponB, ToggleArmor, ToggleStore;  ///< Guns, talents, equipment, shop.
    Ref<Node> home;      ///< The stage, the slots and the two small pages: all that equipment and shop cover.
    Ref<Node> backdrop;  ///< Shown in its place.
    Ref<Node> WeaponCon, TalentCon, armourPage, shopPage;
    Ref<Image> ShineImage;

    // ---- What greets the player, and the tutorial's steps (arrival.cpp) ----

    void NextNov();
    void SetNovWeaponItemShowPOS();
    void BalanceAwared();
    /// Presents the box of a won level, once.
    void UnfoldBox();
    void LevelPopGunPanel();
    void OpenNewWave();
    void OpenAirdrops();
    void AddPopWin();
    void PopUpOffline();
    void OnCLickMove();
    /// The pop-ups that greet the player here, one after another. Another that must not be covered may join.
    PopUpQueue& Arrivals();

    Ref<Node> _OpenNewWaveTran;  ///< The banner of a new section.
    Ref<Node> _waveGuide;        ///< The hand at the start button.
    Ref<Node> homeGuide;         ///< The hand at the guns tab, which leads back from the tutorial's last lesson.
    Ref<ParticleSystem> _novCutGun;

    // ---- Box slots and video slots (slots.cpp) ----

    /// Puts the box that waits in the game manager into the first empty slot.
    void ShowBox();
    /// Selects a slot, or none.
    void CutBox(BoxObj* slot);
    void ActivateRootMananger();

    Ref<Node> boxTran;  ///< Its children are the box slots.
    Ref<Node> videoSlots;
    Ref<Node> middleRoot;  ///< Where an opened box flies to.
    Ref<Button> cutboxBg;

    // ---- The mode carousel and the start of a level (modes.cpp) ----

    void GameSortInfo();
    /// 1 brings the left button to the centre and -1 the right one; 0 only places them.
    void GameButtonSort(int Type);
    void CutGamePanel();
    /// Works out the level to play, and hands it to the game manager.
    int RandomIndex();
    /// Shows the locks. True in the hard or hero mode when the shown section is open there.
    bool VerifyTrueIdOpen();
    void StartGame();
    void CutGame();

    /// How far the side buttons lie from the centre one.
    static constexpr float excursionValue_X = 275, excursionValue_Y = 41;
    static constexpr Color gameobjButtoColor = Color::Bytes(92, 92, 92);  ///< Of the buttons' rims.

    Ref<Node> heroGame, startGame, trueGame;  ///< The faces of the mode buttons, which are their parents.
    Ref<Node> truelockbutton, herolockbutton;
    Ref<Button> gameL, gameR;
    Ref<Node> SlierButton;  ///< Catches the taps on whichever mode is in the centre.
    Ref<Image> light_Button;
    Ref<Node> levelCon, heroCon;

    // ---- The shown section and its tiles (stage.cpp) ----

    void GetCection();
    /// The next level of the current mode; 0 in the hero mode.
    int GetWave() const;
    void ResetLevel();
    void HeroInfo(int shownSection);
    void LRButtonStateSet();
    void SetSectionData();
    void LevelDataReset(int i, int wave);
    void SelectObjEffect(Node& select);
    /// Picks a tile, or none.
    void CutLevel(ClassEnum::LevelComponet* tile);

    Ref<Image> Bg;
    Ref<Button> L, R;
    Ref<Node> di, zhang;            ///< The ornaments left and right of the stage number.
    Ref<Image> ji1image, ji2image;  ///< Its digits.
    Ref<Text> text_Stage;
    std::array<ClassEnum::LevelComponet, sections::kLevelsPerSection> levelArray;
    Ref<Image> heroScrollbarSlider;
    Ref<Text> heroSlidertext;

    // ---- Gun cards (guns_page.cpp) ----

    /// Sorts the owned guns and fills a card for each.
    void ResetGun();
    void ResetWeapon();
    /// Hides the cards from that position on.
    void GetEquipCompnent(std::size_t index);
    void SetDefaultGunObj(ClassEnum::EquipCompnent& card);
    void SelectWeapon(ClassEnum::EquipCompnent& card);
    void CutWeaponShow(ClassEnum::EquipCompnent& card);
    void UpgradeWeapon(ClassEnum::EquipCompnent& card);
    void ShowWeaponData(const ClassEnum::EquipCompnent& card, const ClassEnum::WeaponData& weapon);
    /// Lets the pop-over stay for `time` seconds more.
    float NewMethod(float time);
    void SetScrollPos();

    Ref<ScrollView> gunStrip;
    /// The parent of the cards. It starts with one, of which the others are copies.
    Ref<Node> scrollbar;
    /// Takes its place in the early levels, in which the tutorial may freeze its grid.
    Ref<Node> scrollbar2;
    Ref<GridLayout> _weaponMaskGridLayoutGroup;  ///< Of `scrollbar2`.
    Ref<Node> weaponPanel;                       ///< The pop-over after an upgrade.
    ClassEnum::WeaponShowObj weaponShowObj;

    // ---- What gold alone buys: talents, armour, and the main gun's damage and magazine (upgrades.cpp) ----

    void ShowTalentInfo(int index);
    void TalentLevelUp(int index);
    /// 1 is the helmet and 2 the body armour; 0 shows both.
    void ShowEquipInfo(int item);
    void EquipLevelUp(int i);
    void ReduceDiff();

    static constexpr Color colorBanTou = kWhite.WithAlpha(0.5f);  ///< Of a button whose last level is bought.

    std::vector<ClassEnum::TalentItem> talentItems;
    Ref<ParticleSystem> LevelUpPar, LightPar;
    UpgradeRow HelmetDataObj, ArmorDataObj;
    UpgradeRow damage, size;  ///< Of the main gun; `size` is its magazine.
    Ref<GunShowcase> Show3DWeaponCon;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void OnTap(Button& button, std::function<void()> action);
    void ListenToBus();

    void RestartRecovery();
    Routine ComputeRecoverTime();
    Routine AutoAniamteLight();

    void WireNavigation();
    void OpenRanking();
    void OpenOnlineAward();
    void OpenBoughtBox();

    void WireTabs();
    void ShowPage(ClassEnum::EquipType page);

    Routine StandStillBehindAd();
    void OfferCashOrTutorial();
    void OfferCashOrTutorialNow();
    void GiveTutorialGun();
    void ShowGuides();
    void waitToFlyMoney();
    /// The counter takes in the gold won in battle as its coins arrive, not before.
    Routine CountInWonGold();
    /// What the gold counter should read: the saved gold, less the gold won in battle that has yet to fly in and what
    /// an animation has yet to show.
    int ShownGold() const;
    /// The saved diamonds and cash (in hundredths), less what an animation has yet to show.
    int ShownDiamonds() const;
    int ShownCash() const;
    /// Once the fly-in of the gold won in battle waits on the player, the counter stops holding that gold back.
    void ReleaseWaitingGold();
    void ComputeToShowThanks();
    void WaitSendingWeapons(int id);
    void OfferDailyChain();

    void RestoreBoxSlots();

    void MoveCutColor(const GameButtonComponent& target, int place, float time, int tranindex);
    void WireStartButton();
    void StartNormalLevel();
    void StartHardLevel();
    void StartHeroChain();

    void WireStage();
    void TurnSection(Button& arrow, int step);
    void TapTile(ClassEnum::LevelComponet& tile);
    void ArrangeDigits(bool two);

    void PrepareGunStrip();
    ClassEnum::EquipCompnent& GetEuipCompent(Node& node);
    ClassEnum::EquipCompnent& GetEquipCompnent(int id, std::size_t index);
    void RefuseGunUpgrade(const ClassEnum::EquipCompnent& card, bool lacksGold);
    Routine NextNovAfterTip();

    void WireUpgrades();
    void ShowMainGun();
    void UpgradeMainGun(int& level, int price);
    void BuyLevel(int& level, int price);

    DateTime FutureTime;  ///< When stamina is full again.
    RoutineHandle recovery_, cashGlow_;
    int goldFlying_ = 0;          ///< Of the gold won in battle.
    bool holdingWonGold_ = true;  ///< The counter leaves out the gold won in battle until its fly-in.
    Ref<AudioSource> bg;

    ClassEnum::EquipType equipType = ClassEnum::EquipType::None;  ///< The open page.
    Tween shineTween;

    std::vector<Ref<BoxObj>> boxObjs;
    Ref<BoxObj> selectedBox_;

    std::vector<GameButtonComponent> gameTypeButton;
    Vec3 startpos{0};
    Sequence turn_;
    Tween gameConSeq;

    int section = 1, maxSection = 1;
    int thisscetion = 0;  ///< The section whose number is drawn.
    ClassEnum::LevelComponet* CurrLevel = nullptr;
    /// The picked level, or 0. The picked tile shows another level once the section is turned.
    int indexLevel = 0;
    Ref<Node> Rotate;  ///< The ring of the newest level's tile.
    Tween tilePulse_;
    float currLevelSpeed = 0;

    Template equipPrefab;
    std::vector<Ref<ClassEnum::EquipCompnent>> equipGameobjs;
    Ref<ClassEnum::EquipCompnent> CurrEquipCompnent;
    Tween weaponShowPanelTween;
};
