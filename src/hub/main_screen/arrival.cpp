#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/pop_up_queue.h"
#include "core/panels/tween_help.h"
#include "core/panels/ui_manager.h"
#include "core/rules/box_drop.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "hub/main_screen/main_panel.h"
#include "hub/main_screen/tutorial_steps.h"
#include "hub/popups/money_panel.h"
#include "hub/popups/new_item_panel.h"
#include "hub/tutorial/tapping_hand.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/ad_card.h"
#include "platform/time/game_time.h"
#include "platform/ui/scroll_view.h"
#include "rewards/airdrop/parachute.h"
#include "rewards/cash/cash_reward_manager.h"
#include "rewards/daily/daily_chain.h"
#include "services/ads/ad_manager.h"

using Panel = ClassEnum::UIType;

namespace {

// When each greeting comes, in seconds from the hub's first frame.
constexpr float kBattleGoldDelay = 0.02f;
constexpr float kRatingDelay = 0.04f;
constexpr float kFreeGunDelay = 1.5f;
constexpr float kAirdropDelay = 5;

constexpr int kTutorialGunAward = 1;
constexpr int kTutorialGunFragments = 15;
constexpr float kTutorialStripX = 240;
constexpr float kTutorialStripSeconds = 0.3f;

constexpr float kBannerSlideSeconds = 0.5f;
constexpr float kBannerRestSeconds = 3;
constexpr int kFirstGuidedLevel = 3;
constexpr int kLastGuidedLevel = 12;

constexpr struct {
    int wave;
    GunType gun;
} kFreeGuns[] = {{11, GunType::AK47}, {21, GunType::AWM}, {31, GunType::MG34}};

void OpenWalkThrough(PlayerInfo& player) {
    const auto step = std::ranges::find(player._novDatas, tutorial::kWalkThroughStep, &ClassEnum::NovData::ID);
    if (step == player._novDatas.end() || std::exchange(step->IsNov, true)) return;
    UiMananger::Get().OpenUi(Panel::UITutorialPanel);
    player._iscloseNov = true;
}

bool IsPointing() {
    return NoviceGuidePanel::_instance->_NovComponentCon->Active();
}

bool IsBeingTaught() {
    return IsPointing() || PopUpQueue::IsShown(Panel::UITutorialPanel);
}

bool InEquipmentLesson() {
    return PopUpQueue::IsShown(Panel::UIEquipPanel) && !SavedPlayer().FirstOpenEquip;
}

/// The cash offer, or a lesson of the tutorial with what it opened: the walk-through and the equipment screen it leads
/// to, a pointing step, and the cards of the box that a step has the player open.
bool CashOrTutorialOnScreen() {
    return PopUpQueue::IsShown(Panel::UiGetCashPanel) || IsBeingTaught() || InEquipmentLesson() ||
           PopUpQueue::IsShown(Panel::CardShowPanel);
}

/// A pointing step, which waits on the player for as long as he likes, and no dialog over it.
bool OnlyAPointingStepOnScreen() {
    const bool dialog = PopUpQueue::IsShown(Panel::UiGetCashPanel) || PopUpQueue::IsShown(Panel::UITutorialPanel) ||
                        PopUpQueue::IsShown(Panel::CardShowPanel);
    return IsPointing() && !dialog;
}

/// In from the left, a rest, and out to the right.
void SlideAcross(Node& banner) {
    banner.SetLocalPosition({-kScreenSize.x, banner.LocalPosition().y, 0});
    banner.SetActive(true);
    Sequence(banner)
        .Append(TweenHelp::AddTweenKillEase(tween::LocalMoveX(banner, 0, kBannerSlideSeconds)))
        .AppendInterval(kBannerRestSeconds)
        .Append(tween::LocalMoveX(banner, kScreenSize.x, kBannerSlideSeconds))
        .OnComplete([&banner] { banner.SetActive(false); });
}

/// Once in a run of the game, and only when a video can double them.
void OfferOfflineEarnings() {
    GameMananger& game = GameMananger::Get();
    if (game._lineIsGet || game.GetOfflineearnings() <= 0 || !AdManager::IsVideoReady()) return;
    game._lineIsGet = true;
    UiMananger::Get().OpenUi(Panel::OfflineEarningsPanel);
}

}  // namespace

// The interstitial of a level's result is often still open when the hub arrives, and would hide the greetings.
Routine UiMainPanel::StandStillBehindAd() {
    const Ref<AdCard> ad = scenes::Persistent().GetInChildren<AdCard>();
    if (!ad) co_return;
    game_time::SetScale(0);
    co_await Until([&ad] { return !ad; });
    game_time::SetScale(1);
}

PopUpQueue& UiMainPanel::Arrivals() {
    return *GetNode().Get<PopUpQueue>();
}

// Whatever comes after waits until the player is through with it.
void UiMainPanel::OfferCashOrTutorial() {
    Arrivals().Join({.open = [this] { OfferCashOrTutorialNow(); }, .onScreen = CashOrTutorialOnScreen});
}

void UiMainPanel::OfferCashOrTutorialNow() {
    if (!GameMananger::Get().GetIsPackB() || CashRewardManager::RewardCashTodayLeftTimes() <= 0) return NextNov();

    const bool isFirstOffer = !CashRewardManager::HasShowCashoutGuide();
    if (isFirstOffer) CashRewardManager::SetRewardCashNotStartGame(true);
    if (isFirstOffer || CashRewardManager::RewardCashNotStartGame()) {
        UiMananger::Get().OpenUi(Panel::UiGetCashPanel);
    } else {
        NextNov();
    }
}

void UiMainPanel::NextNov() {
    PlayerInfo& player = SavedPlayer();
    if (player._iscloseNov) return;
    switch (player.wave) {
    case tutorial::kStartLevel: return tutorial::OpenStep(tutorial::kStartStep);
    case tutorial::kGunLevel: tutorial::OpenStep(tutorial::kChooseGunStep); return GiveTutorialGun();
    case tutorial::kBoxLevel: return tutorial::OpenStep(tutorial::kOpenBoxStep);
    case tutorial::kWalkThroughLevel: return OpenWalkThrough(player);
    default: return;
    }
}

void UiMainPanel::GiveTutorialGun() {
    PlayerInfo& player = SavedPlayer();
    const int gift = Data::GetNewPlayerWaveAward(kTutorialGunAward)->AwardID;
    if (player.FindWeapon(gift)) return;
    player.OwnWeapon(gift).count = kTutorialGunFragments;
    ResetGun();
}

void UiMainPanel::SetNovWeaponItemShowPOS() {
    // Only the first card can be tapped now, so it must not be scrolled out of sight.
    gunStrip->SetProgress(0);
    gunStrip->SetEnabled(false);
    tween::LocalMoveX(gunStrip->GetNode(), kTutorialStripX, kTutorialStripSeconds).OnComplete([this] {
        _weaponMaskGridLayoutGroup->SetEnabled(false);
    });
}

// The fly-in may bring on the box of the level, which then has the turn. It does not wait for a pointing step, which
// the player may well leave the hub from, so that the gold is seen to come in.
void UiMainPanel::BalanceAwared() {
    const GameMananger& game = GameMananger::Get();
    const auto flyingOrBox = [] { return PopUpQueue::IsShown(Panel::UIMoneyPanel) || PopUpQueue::IsShown(Panel::Box); };
    if (game.balanceMoney > 0) {
        Arrivals().Join({.open = [this] { waitToFlyMoney(); },
                         .onScreen = flyingOrBox,
                         .delay = kBattleGoldDelay,
                         .mayPass = OnlyAPointingStepOnScreen});
    } else if (game.GetIsGameExit() && DrawBoxDrop(SavedPlayer().wave)) {
        Arrivals().Join({.open = [this] { UnfoldBox(); }, .onScreen = flyingOrBox});
    }
}

void UiMainPanel::ReleaseWaitingGold() {
    if (!holdingWonGold_ || GameMananger::Get().balanceMoney <= 0) return;
    if (!CashOrTutorialOnScreen() || OnlyAPointingStepOnScreen()) return;
    holdingWonGold_ = false;
    FreshGold();
}

void UiMainPanel::waitToFlyMoney() {
    GameMananger& game = GameMananger::Get();
    game.NeedShowMoney = std::exchange(game.balanceMoney, 0);
    goldFlying_ = holdingWonGold_ ? game.NeedShowMoney : 0;
    game.WhitchRewardShow = GameMananger::kGoldReward;
    UiMananger::Get().OpenUi(Panel::UIMoneyPanel);
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::GetMoney);
    Start(CountInWonGold());
}

Routine UiMainPanel::CountInWonGold() {
    co_await RealSeconds{UIMoneyPanel::kFirstArrivalSeconds};
    goldFlying_ = 0;
    AddGoldAndDiamondAndCash(true);
}

void UiMainPanel::UnfoldBox() {
    if (std::exchange(GameMananger::Get().IsGameOverExit, false)) UiMananger::Get().OpenUi(Panel::Box);
}

void UiMainPanel::ComputeToShowThanks() {
    if (!SavedPlayer().HaveMark && GameMananger::Get().NeedToShowThanks) {
        Arrivals().JoinPanel(Panel::UIThanksPanel, kRatingDelay);
    }
}

void UiMainPanel::LevelPopGunPanel() {
    const PlayerInfo& player = SavedPlayer();
    for (const auto& [wave, gun] : kFreeGuns) {
        if (player.wave == wave && !player.FindWeapon(GunId(gun))) WaitSendingWeapons(GunId(gun));
    }
}

void UiMainPanel::WaitSendingWeapons(int id) {
    Arrivals().JoinPanel(Panel::UiNewEquip, kFreeGunDelay, [id](UiBasic& gift) {
        if (auto* panel = dynamic_cast<UiNewEquip*>(&gift)) panel->Info(id, ClassEnum::TxAwaredType::Gun);
    });
}

void UiMainPanel::OpenNewWave() {
    if (!std::exchange(GameMananger::Get().IsOpenWave, false)) return;

    Node& banner = *_OpenNewWaveTran;
    Arrivals().Join({.open = [&banner] { SlideAcross(banner); }, .onScreen = [&banner] { return banner.Active(); }});
}

void UiMainPanel::OpenAirdrops() {
    tween::After(*this, kAirdropDelay, [this] {
        UiParachute::_instance->Info();
        AddPopWin();
    });
}

void UiMainPanel::AddPopWin() {
    if (tutorial::CurrentStep() != 0 || !SavedPlayer()._iscloseNov) return;
    PopUpOffline();
    OfferDailyChain();
}

void UiMainPanel::PopUpOffline() {
    Arrivals().Join(
        {.open = OfferOfflineEarnings, .onScreen = [] { return PopUpQueue::IsShown(Panel::OfflineEarningsPanel); }});
}

// The sign-in, then the wheel: the chain opens each when the one before closes.
void UiMainPanel::OfferDailyChain() {
    Arrivals().Join(
        {.open = [this] { GetNode().Get<DailyWin>()->MStart([this] { CutStoreToggle(); }); },
         .onScreen =
             [] { return PopUpQueue::IsShown(Panel::UISignInPanel) || PopUpQueue::IsShown(Panel::UIPrizePanel); }});
}

void UiMainPanel::OnCLickMove() {
    TapForever(*_waveGuide);
    TapForever(*homeGuide);
    ShowGuides();
}

// A new player always sees one hand, and never two. Before the first guided level that is the tutorial's, unless its
// steps were used up on a level that was then lost or left.
void UiMainPanel::ShowGuides() {
    const PlayerInfo& player = SavedPlayer();
    const bool guided = player.wave <= kLastGuidedLevel && (player.wave >= kFirstGuidedLevel || !player._iscloseNov);
    _waveGuide->SetActive(guided && !IsBeingTaught());
    homeGuide->SetActive(player.wave == tutorial::kWalkThroughLevel && player.FirstOpenEquip &&
                         equipType == ClassEnum::EquipType::Armor);
}
