/*
 * Brings the hub to life and ties it to the event bus. OnCreate resets the global time state,
 * OnFirstFrame then builds the screen in a fixed order, and OnFrame drives what has to move or be
 * checked continuously. Info does the central part: it chooses the section, wires the stage, fills
 * it and finally connects buttons and bus events through AddEeve. RemoveEeve takes listeners off
 * the bus again and hands the box data back to GameMananger.
 */
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/tween_help.h"
#include "core/panels/ui_manager.h"
#include "core/save/save_manager.h"
#include "hub/main_screen/main_panel.h"
#include "platform/time/game_time.h"
#include "platform/ui/ui_tweens.h"

namespace {

constexpr float kStartGlowAlpha = 0.5f;
constexpr float kStartGlowSeconds = 1.5f;

using Event = UIButtonEvent;

// Handlers without an argument. ListenToBus and RemoveEeve both walk this table, so a new row is
// registered and removed without touching either of them.
constexpr struct {
    Event id;
    void (UiMainPanel::*handler)();
} kListeners[] = {
    {Event::FreshMainGold, &UiMainPanel::FreshGold},
    {Event::FreshMainDiamond, &UiMainPanel::FreshDiamond},
    {Event::FreshMainCash, &UiMainPanel::FreshCash},
    {Event::FreshMainFight, &UiMainPanel::FreshFight},
    {Event::TiLiCallBack, &UiMainPanel::TiLiADCallBack},
    {Event::ShowGetPar_Equip, &UiMainPanel::PlayGetPar},
    {Event::ShowGetPar_Gun, &UiMainPanel::PlayGetGunPar},
    {Event::OutOpenTalent, &UiMainPanel::OutOpenTalent},
    {Event::OutOpenEquip, &UiMainPanel::OutOpenEquip},
    {Event::UiMainShowBox, &UiMainPanel::ShowBox},
    {Event::ResetWeapon, &UiMainPanel::ResetWeapon},
    {Event::FreshStoreRed, &UiMainPanel::SetStoreRed},
    {Event::UnfoldBox, &UiMainPanel::UnfoldBox},
    {Event::CutTooggle, &UiMainPanel::CutTooggle},
    {Event::XuSetStoreRed, &UiMainPanel::XuSetStoreRed},
    {Event::NextNov, &UiMainPanel::NextNov},
    {Event::SetNovWeaponItemShowPOS, &UiMainPanel::SetNovWeaponItemShowPOS},
    {Event::ResetStoreBoxShow, &UiMainPanel::ResetStoreBoxShow},
    {Event::OpenStore, &UiMainPanel::OpenStore},
    {Event::GetCashStartGame, &UiMainPanel::StartGame},
    {Event::OnLoadingEnd, &UiMainPanel::OnLoadingEnd},
};

// Kept apart from the table above because these handlers take a bool, which makes their member
// pointers a different type.
constexpr struct {
    Event id;
    void (UiMainPanel::*handler)(bool);
} kFlagListeners[] = {
    {Event::PrizeRed, &UiMainPanel::SetZhuanPanRed},
    {Event::SignInRed, &UiMainPanel::SetSignInRed},
    {Event::ParShopRed, &UiMainPanel::SetParShop},
    {Event::GoldAndDiamondAndCash, &UiMainPanel::AddGoldAndDiamondAndCash},
    {Event::SetEquipShop, &UiMainPanel::SetEquipShop},
};

}  // namespace

void UiMainPanel::OnCreate() {
    game_time::SetScale(1);
    GameMananger::Get()._IsStopGameActivity = false;
    // Also bound to the OnLoadingEnd event, so it can run more than once and must tolerate that.
    OnLoadingEnd();
}

void UiMainPanel::OnFirstFrame() {
    PrepareGunStrip();
    // Comes before Info, which subscribes to the bus: ShowBox searches boxObjs, and an event
    // arriving while that list is empty would find no slot.
    RestoreBoxSlots();
    Info();
    GameSortInfo();
    RestartRecovery();
    ComputeRedPoint();
    UiMananger::Get().AddPanel(UIType, *this);
    // Yoyo runs the fade back and forth without end, so the glow breathes, taking 1.5 seconds each
    // way.
    TweenHelp::AddTweenKillEase(tween::Fade(*light_Button, kStartGlowAlpha, kStartGlowSeconds))
        .SetLoops(kForever, Loop::Yoyo);
    ActivateRootMananger();
    LevelPopGunPanel();
    OpenNewWave();
    OpenAirdrops();
    OnCLickMove();
    Start(StandStillBehindAd());
}

void UiMainPanel::OnFrame() {
    // Rotate stays null until SelectObjEffect has picked the ring of the newest level, which need
    // not happen in hero mode.
    if (Rotate) Rotate->Turn({0, 0, -currLevelSpeed});
    ShowGuides();
    ReleaseWaitingGold();
}

void UiMainPanel::Info() {
    GameMananger::Get().isNewWave = true;
    RandomIndex();
    bg = AudioMananger::GetAudioMananger().PlayLoopAudio(DBMusic::UIBg);
    if (bg) bg->Play();
    UiMananger::Get().CurrntUIType = UIType;

    // The next steps build on each other. GetCection sets the section that ResetLevel draws, and
    // WireStage creates the tile markers that ResetLevel switches on or off, so ResetLevel must
    // come after both.
    GetCection();
    WireStage();
    InfoComponent();
    ResetLevel();
    AddEeve();
    LoadEquipData(ClassEnum::EquipType::WeaponA);

    OfferCashOrTutorial();
    SetScrollPos();
    BalanceAwared();
    ComputeToShowThanks();
    ResetStoreBoxShow();
}

void UiMainPanel::AddEeve() {
    WireNavigation();
    WireTabs();
    WireUpgrades();
    WireStartButton();
    ListenToBus();
}

void UiMainPanel::OnTap(Button& button, std::function<void()> action) {
    // The action is moved into the handler, which therefore owns it for as long as it stays
    // registered. The sound comes first, so it is heard even when the action returns early.
    button.onClick.Add(*this, [action = std::move(action)] {
        PlayClik();
        action();
    });
}

void UiMainPanel::ListenToBus() {
    for (const auto& listener : kListeners) EventManager::AddEvent(listener.id, *this, listener.handler);
    for (const auto& listener : kFlagListeners) EventManager::AddEvent(listener.id, *this, listener.handler);
    // Registered by hand because its handler takes the number of finished tasks and fits neither
    // table.
    EventManager::AddEvent(Event::MissionRed, *this, &UiMainPanel::SetMissionRed);
    // The wheel, the sign-in, the shop and the tasks turn with the day while the hub is up.
    EventManager::AddEvent(Event::DayTurned, *this, &UiMainPanel::ComputeRedPoint);
}

void UiMainPanel::RemoveEeve() {
    for (const auto& listener : kListeners) EventManager::Removemag(listener.id);
    for (const auto& listener : kFlagListeners) EventManager::Removemag(listener.id);
    EventManager::Removemag(Event::MissionRed);
    EventManager::Removemag(Event::BuyGuns);
    // Tests the instance pointer instead of calling Get, so the sync is skipped when no manager
    // exists.
    if (GameMananger* game = GameMananger::_instance) game->SynBoxData();
}
