#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_manager/ad_place.h"
#include "core/game_manager/box_slot.h"
#include "core/rules/card_type_data.h"
#include "core/tables/rank_records.h"
#include "core/tables/run_records.h"
#include "core/text/text_keys.h"
#include "platform/scene/node.h"
#include "platform/scene/signal.h"
#include "platform/time/date_time.h"

struct PlayerInfo;
struct Sprite;
namespace ClassEnum {
struct EquipCompnent;
}

/// The run as a whole: the level being played, the flags that connect hub, battle and result, and the services that
/// pay, charge and tell the player. It is placed in the boot scene and lasts until the application quits.
///
/// State is changed through the public fields; the properties at the end only read them.
class GameMananger : public Component {
public:
    /// The kinds of `WhitchRewardShow`.
    enum Reward : int { kNoReward, kGoldReward, kDiamondReward, kCashReward };

    static inline Ref<GameMananger> _instance;
    static GameMananger& Get() { return *_instance; }

    // ---- A level (level_end.cpp) ----

    /// Starts a level's tallies.
    void InstanceGameData();
    void WaveDataReset();
    /// Counts a kill.
    void SetHeadCount(bool IsHead);
    /// Ends the level; the argument is true for a WIN. A level ends once: later calls are ignored.
    void GameOver(bool isFalure);
    /// Leaves a battle for the hub, once the projectiles are back in their pool. A level that has just ended goes on to
    /// its result instead.
    void Cut();
    bool HasLevelEnded() const { return levelEnded_; }
    /// The hard and hero modes fire by hand.
    bool GetIsManual() const { return gameType != ClassEnum::GameType::Start; }
    /// Works out `hpEquipAdd` and `dodgeEquipAdd`.
    void GetEquipInfo();
    /// A new hit effect, of the gun effect in use, under `parent`.
    Node& GetShotEffects(Node& parent);

    /// Raised in the battle scene when a hero chain goes on to its next level. The listener notes the hero's hit points
    /// and cartridges in the run, and adds a spare magazine.
    Signal<> onHeroCarryOver;

    ClassEnum::GameType gameType = ClassEnum::GameType::Start;
    int SceneIndex = 0;
    int _isselectWave = 0;   ///< The level chosen on the hub.
    bool isNewWave = false;  ///< It is the newest of its mode, so a win is progress.
    ClassEnum::GameData headCount;
    float InitDiff = 1;  ///< The enemies' damage factor.
    float hpEquipAdd = 0, dodgeEquipAdd = 0;
    DateTime startgametime, LastEnterTime;
    bool IsOpenCamearRo = false;  ///< Aiming is allowed.
    bool IsSetting = false;       ///< The settings are open.
    bool _IsInvincible = false;
    bool _IsResurgence = false;  ///< The level's one revive was used.

    bool IsFailure = false;       ///< The level was WON.
    bool IsGameOverExit = false;  ///< The same, until the hub has acted on it.
    bool IsOpenWave = false;      ///< The win opened a new section.
    bool GameFail = false;
    bool _TrialWeapon_GameFail = true;  ///< False after a loss in the normal mode.
    bool NeedToShowThanks = false;
    int balanceMoney = 0;  ///< Gold won, to fly in on the hub.
    int _newAwardID = 0;

    // ---- Wealth and possessions (wealth.cpp). Balances are not checked here: whoever charges does that. ----

    /// A gain opens the money pop-up. What is paid, as a negative amount, is added to the combat power.
    void AddGold(int gold, int equipNum = 0);
    void AddDiamond(int diamond);
    /// In hundredths.
    void AddCash(int cash);
    int GetCashNum() const;
    std::string GetCashStr() const;
    /// Grants a reward of any kind, without a pop-up. `isShow` marks the last of a batch and refreshes the hub; the
    /// other two say what the batch held.
    void AddGun(const CardTypeData& cardTypeData, bool isShow, bool isweapon, bool isEquip);
    /// Grants a batch of cards with no word of it, for the panel that deals them. The hub's counters leave out their
    /// gold and diamonds until the batch is shown.
    void GrantCardsQuietly(std::span<const CardTypeData> cards);
    /// The hub's refresh after a batch of rewards that is already in the save. It lets go of everything held back,
    /// of every kind.
    void ShowAllGranted(bool isweapon, bool isEquip);
    /// Gold or diamonds into the save with no word of it, for a panel whose animation shows them later. Until then
    /// the hub's counters leave them out, so that they move when the animation reaches them.
    void GrantQuietly(Reward kind, int amount);
    /// The pop-up and the hub's refresh of an amount that is already in the save. It lets go of that amount of that
    /// kind alone.
    void ShowGrantedAmount(Reward kind, int amount);
    /// Of what is in the save, the part that an animation has yet to show.
    int HeldBack(Reward kind) const { return heldBack_.at(kind); }
    /// Spends a point of stamina.
    void ReduceTiLi();
    /// Copies `boxobjs` into the save. Once the hub is gone the saved slots stay as they are.
    void SynBoxData();
    void ClearBox(int index);

    /// An item's place when all are ordered by tier; 0 for an unknown one.
    static int GetIndex(int id);
    /// Whether `resetid` is of a lower tier than `newid`.
    static bool GetIsReset(int newid, int resetid);
    /// The colour of an item's tier.
    static Color IntJieGetColor(int jie);

    // What the money pop-up shows.
    int WhitchRewardShow = kNoReward;
    int NeedShowMoney = 0;
    int GiveEquipNum = 0;
    std::array<int, 3> GetEquipAndLevel{};
    bool EquipIsFull = false;

    std::vector<Ref<BoxSlot>> boxobjs;  ///< Set by the hub each time it is built.
    int boxID = 0;                      ///< The kind of box that waits for a slot.
    bool _isOpenBox = false;            ///< A box is being opened.

    // ---- Earnings and the day (earnings.cpp) ----

    /// Takes over what the last run left, and adds the earnings of the hours away.
    void ActiveAwared();
    /// One step of the online award.
    void AddAwerad();
    /// Pays the online award `index` times over: as much as a panel has claimed of it (`ClaimOnlineAward`), or else
    /// all of it.
    void GetAwared(int index);
    /// The online award as its panel shows it at a tap: the payment that follows, at once or after a video, is that
    /// amount, and what the award grows by meanwhile stays and grows on.
    void ClaimOnlineAward(int shown) { claimedAward_ = shown; }
    void FreshMission();
    /// What a new day starts afresh, when the date changes while the game runs: as a start on that day would.
    void TurnDay();
    /// Broadcasts the number of task rewards waiting. Call it after any change to a task.
    void ComputeMissison();
    int GetTaskValue(std::string_view name) const;

    float awaredCount = 0;  ///< The online award gathered.
    std::optional<int> claimedAward_;
    float MinAddMoney = 0;  ///< Its gold a minute.
    int Offlineearnings = 0;
    bool _lineIsGet = false;  ///< The offline pop-up was shown in this run.
    std::string BackgroundTime;
    std::vector<int> miss;  ///< One scratch value for each task.

    // ---- Feedback (feedback.cpp) ----

    void ShowTips(std::string content);
    void ShowTips(STR key);
    /// How long a tip stays on the screen.
    static constexpr float kTipSeconds = 1;
    /// Counts the combat power from `index` to `last`.
    void ShowPower(int index, int last);
    /// A button's press, during which `CanClick` is false.
    void ItemDoScale(Node& obj);
    void Vibrate(int virbrateTime);

    /// An image with a child "Text".
    Template TipsContent;
    /// An image with the children "Text", "Power" and "Power/Image".
    Template PowerContent;
    bool CanClick = true;

    // ---- Ads and the world outside (outside.cpp) ----

    /// Pauses the game and shows a video; its reward arrives as the bus event of that place. With no video ready it
    /// shows a tip instead.
    void ShowRewardAd(AdPlace ad);
    /// Pauses the game when it asks for one; the caller resumes it.
    void ShowIntersAd();
    void ShowInterAdRandom();
    void AddADCount();
    void LoadVideoAfterLongPause();
    /// Whether the cash features are on.
    bool GetIsPackB() const;
    void SetIsPackB();
    Routine GetDeepLink();
    void ReceiveURI(const std::string& uri);
    bool ComputeNetwork() const;
    bool GteIsNet() const { return ComputeNetwork(); }

    AdPlace WhitchAds = AdPlace::None;
    ClassEnum::RankData rankData;  ///< The rank server's last reply.

    // ---- The hub ----

    bool _IsStopGameActivity = false;  ///< A panel is open, so the start button is ignored.
    bool ShowParRed = true, ShowTalentRed = true, ShowEquipRed = true;
    std::array<const Sprite*, 6> IconSprites{};  ///< One for each kind of equipment.
    Ref<ClassEnum::EquipCompnent> UnlockIndexEquip;

    // ---- Properties ----

    int GetSceneIndex() const { return SceneIndex; }
    ClassEnum::GameType GetGameType() const { return gameType; }
    const ClassEnum::GameData& GetGameData() const { return headCount; }
    bool GetFailure() const { return IsFailure; }
    bool GetIsGameExit() const { return IsGameOverExit; }
    bool SetPlayerCamearRo() const { return IsOpenCamearRo; }
    float GethpEquipAdd() const { return hpEquipAdd; }
    float GetdodgeEquipAdd() const { return dodgeEquipAdd; }
    int GetnewAwardID() const { return _newAwardID; }
    const std::vector<Ref<BoxSlot>>& Getboxobjs() const { return boxobjs; }
    int GetBoxId() const { return boxID; }
    float GetSetAwared() const { return awaredCount; }
    int GetOfflineearnings() const { return Offlineearnings; }
    const std::string& GetSet_BackgroundTime() const { return BackgroundTime; }
    bool Get_IsStopGameActivity() const { return _IsStopGameActivity; }
    const ClassEnum::RankData& m_RankData() const { return rankData; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void AdvanceProgress();
    void LeaveEndedLevel(bool won);
    void ContinueHeroChain();
    Routine ReturnToHub();
    void ShowGain(Reward kind, int amount);
    void StartServices();
    static void ReportHeroChain();
    static void ReportPower();

    PlayerInfo* playerInfo = nullptr;
    Ref<Node> idleTips_, idlePowers_;
    DateTime Thistime;  ///< When the online award last grew, in UTC.
    DateTime today_;    ///< The local date that the day was last turned for.
    bool levelEnded_ = false;
    int _GetDeepLinkCount = 0;
    std::array<int, kCashReward + 1> heldBack_{};  ///< By kind of reward.
};
