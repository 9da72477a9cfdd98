#pragma once

#include <array>
#include <functional>
#include <string>

#include "battle/hud/kill_feed.h"
#include "battle/hud/running_number.h"
#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

class CdTime;
class NpcBasic;
class ParticleSystem;
class TextMove;
struct SceneData;

/// One of the three cards of the perk choice.
struct PerkCard {
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> name;  ///< Of its type, in small print.
    Ref<Text> title, description;
};

/// A question that the hero mode asks over the paused level.
struct HeroDialog {
    Ref<Node> node;
    Ref<Image> background;
    Ref<Button> leave, stay;
};

/// The head-up display of a battle. It is placed in the scene, not opened as a panel, and must come before the player
/// and the waves there: they call it as soon as they are created.
class UICon : public UiBasic {
public:
    static inline Ref<UICon> instance;

    void RemoveEeve() override;

    // ---- The level (hud.cpp) ----

    void UpDataBulletCount(int remine, int all);
    /// Adds to the counter of a gold level.
    void ShowGoldWaveAwared(int count);

    Ref<Button> btn_Huandan, btn_SwappedGuns, setting;
    Ref<Text> tex_BulletCount, _enemyCountText, _GoldWaveText, _waveHit_Text;
    Ref<Image> _enemyCountSlider, _wavehitImage, bannerEmblem;
    Ref<Node> _specailWaveg_obj;  ///< The objective's panel.
    Ref<Node> _GoldWaveTran;      ///< The gold counter.
    Ref<Node> _waveHit_Tran;      ///< The banner of gold and drone levels.
    Ref<Node> _TipBg;             ///< Holds the objective's panel and the gold counter.

    // ---- The player's health (health.cpp) ----

    /// Works out `hpEquipAdd`.
    void GetEquipInfo();
    /// Sets the opacity of the low-health vignette.
    void ShowHpTip(float a);

    float hpEquipAdd = 0;
    Ref<Text> HpText;
    Ref<Image> playerHpSlider, playerHpSlider2;  ///< The bar, and the one that trails it.
    Ref<Image> playerHitImage, _HpzTip_image, deadImage;
    Template text_MoveText;  ///< With a child "Text".
    Ref<Node> WordPool;      ///< Where the damage numbers start.

    // ---- The crosshair (crosshair.cpp) ----

    /// Whether the crosshair is on a target.
    void OpenHitNpcSinght(bool isopen);
    /// Flashes the hit marker.
    void OpenHitNpcSinght();
    void CloseHitNpcSinght() { OpenHitNpcSinght(false); }
    void KillNpcImageCutRed(bool isRed);
    /// Flashes the kill marker.
    void CloseHitNpcKillNpc();

    Ref<Image> sightBeadImage, _SightHitNpc_image, _SightKillNpc_image;
    Ref<Node> image_Sniper;  ///< The scope.
    /// The scope's lens is a circle round the screen's middle, as wide as the screen. It is clear out to a little
    /// way from its rim, and darkens from there.
    static constexpr float kLensRadius = kScreenCentre.x;
    static constexpr float kClearLensRadius = kLensRadius * 0.84f;

    // ---- Marks on enemies (enemy_marks.cpp) ----

    /// Shows an enemy's bar: briefly (`IsShow`), sized for the distance `dir`, or draining after a hit. `Islower` is
    /// for drones.
    void HpShow(NpcBasic* npcBasic, float dir, bool Islower, bool IsShow);
    /// Floats a damage or gold number from a point in the world. A damage number keeps beside the enemy `over`, when
    /// given, as he moves, clear of his sides, which stand out this far from his middle.
    void HpMove(float damage, Vec3 pos, bool isGold, bool ishead, Node* over = nullptr,
                float overHalfWidth = kSoldierHalfWidth);
    static constexpr float kSoldierHalfWidth = 0.3f;
    /// One frame of the ring over a marksman, or over a rocket trooper, who has aimed for `time` seconds. The ring is
    /// drawn at the end of the frame, over whichever of them shoots first.
    void SpineTime(float time, Vec3 vector3);
    void HuoJianPaoTime(float time, Vec3 vector3);
    void CloseTime();

    Ref<CanvasGroup> HpCanvasGroup;
    Ref<Image> HpSlider, GrayHpSlider;
    Ref<Image> pointToIamge;  ///< The arrow to an enemy out of view.
    Ref<CdTime> SpinCdTime, HuoJianTime;
    Template hpshowPre;  ///< With a `TextMove`.
    Ref<Node> floatingTexts;

    // ---- Warnings (warnings.cpp) ----

    /// An elite has fired.
    void HitSpnieShow();
    /// The bomb is about to go off.
    void HitSpnieShow2();
    /// A grenade has burst.
    void Openflicker();

    Ref<Image> hitSpnie, shanguang;  ///< The red edge and the white flash.

    // ---- Kills (medals.cpp) ----

    Ref<GridPanel> gridPanel;
    Ref<Image> headShotImage, notHeadShotImage, headGoldShow_Image;
    Ref<Text> _headcount_text;
    Ref<Node> _headcounttext_con;
    Ref<ParticleSystem> HitEffects;

    // ---- Shooting by hand (shoot_area.cpp) ----

    /// A touch that begins above this node's own x axis shoots, and any other turns. The node may be turned.
    Node& GetShootRect() const { return *ShootRect; }

    Ref<Node> ShootRect, HardShootArea, HardGuide;
    Ref<Node> shootMark;     ///< Shows where to shoot; Space and the right mouse button touch its middle.
    Ref<Node> _shoot_guide;  ///< Tells a new player how to shoot, until he has.
    Ref<CanvasGroup> hardGuideGroup_, shootGuideGroup_;  ///< On the two guides, to keep them out of a dialog's way.

    // ---- The hero's run (hero_run.cpp) ----

    /// Counts the hero's gold up to the level's kills.
    void ResetAward();
    /// Shows the spare magazines.
    void ResetSkillUiShow();
    /// Shows the hit points that the hero brought along.
    void HeroResetUiShow();

    Ref<Node> skillConObj;        ///< All that only the hero mode shows.
    Ref<Image> skillButonConObj;  ///< The perk choice, on its dimmer.
    std::array<PerkCard, 3> buttoncon;
    std::array<Ref<Image>, 4> skillIconCon;
    std::array<Ref<Image>, 3> HeroSlider;
    Ref<Text> heroSliderText, bulletcount, gorldCountText;

    // ---- The hero's dialogs (hero_dialogs.cpp) ----

    /// Pauses the level and offers a revive. After a revive the HUD ends the body's protection, 5 seconds later.
    void GameResurrection(std::function<void()> Close, std::function<void()> Resurrection);
    /// Asks whether to leave the chain, and runs `action` if so.
    void OpenHeroExitHitPanel(std::function<void()> action);

    HeroDialog ResurrectionPanel, HeroExitPanel;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override { NpcPointTo(); }
    void OnFrame() override { FollowCrosshair(); }
    void OnAnimate() override { KeepGuidesUnderDialogs(); }

    void Listen();
    void PopPanel(const SceneData& level);
    Routine ShowBanner(std::string words);
    void SetEmemyText(int max, int min);
    Tween _enemyCountTween;
    RunningNumber waveGold_;

    void ShowStartingHp();
    void PlayerHit();
    void ShowPalyerHp(float hp, float ration);
    void ShowReduceText(int damage);
    Node& FreeDamageNumber();
    int showHp = 0;  ///< What the next damage number is measured from.
    Sequence playerHitTween, playerBarTween_;

    void KickCrosshair();
    void RelaxCrosshair();
    void TightenCrosshair();
    void ResizeCrosshair(float scale);
    void ShowSniperImage(bool isOpen);
    Tween crosshairTween_, _SightHitNpcTween, killMarkTween_;
    float crosshairGoal_ = 0;

    void ShowEnemyBar(float distance);
    void DrainEnemyBar();
    void SliderUpdateReset();
    void NpcPointTo();
    /// When the crosshair has come onto another enemy, the numbers of any other enemy make way for him.
    void FollowCrosshair();
    TextMove& FreeFloatingText();
    /// Every text of the HUD but those that come and go: the numbers and the kill feed's rows.
    const std::vector<Ref<Text>>& Readouts();
    std::vector<Ref<Text>> readouts_;
    Ref<NpcBasic> barEnemy_;
    Ref<Node> aimedAt_;  ///< The enemy last under the crosshair, alive or dead.
    bool barIsLower_ = false;
    Tween enemyBarTween_, arrowFade_;
    bool arrowShown_ = false;

    Tween HitSpnieTween, HitSpnieTween2, flashTween_;

    void TestShowKillMsg(bool isHead);
    void ShowKillMsg(std::string playerName, std::string enemyName, bool isHeadShot);
    void MedalSequenceTween(bool isHeadShot);
    void ShowGoldMedal();
    Sequence medalSequence_;
    NameDeck enemyNames_;

    void SetUpShootArea();
    void HideShootGuide() { _shoot_guide->SetActive(false); }
    void ShootInHard(bool isDown);
    Routine ShowGuideLater();
    /// A guide that is due stays out of sight while a dialog is up or the level is paused.
    void KeepGuidesUnderDialogs();
    RoutineHandle _HardGuide;

    void SkillInfo();
    void OfferPerks();
    void TakePerk(SkillType type);
    void StartHeroLevel();
    void ShowChainProgress(int position);
    void SkillInfoReset();
    Tween perkChoiceTween_;
    RunningNumber heroGold_;

    void BindHeroDialogs();
    void RefuseRevive();
    Routine AwaitReviveAnswer();
    void GrantRevive();
    void ConfirmExit();
    void CancelExit();
    bool reviveOnOffer_ = false;
    std::function<void()> onGiveUp_, onRevive_, onExit_;
};
