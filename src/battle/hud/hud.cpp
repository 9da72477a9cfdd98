/*
 * Starts the battle's HUD and connects it to the rest of the game. OnCreate publishes the instance
 * and sets up what depends on the level's data, and OnFirstFrame fills in the health for the mode
 * and then has Listen attach the buttons, messages and events. After that the HUD is driven both
 * by those events and by direct calls, such as the one for the bullet count. RemoveEeve takes the
 * handlers off again, so an event added to Listen belongs in its list too.
 */
#include "battle/hud/hud.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/resources/resource.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "core/text/placeholders.h"
#include "platform/input/input.h"
#include "platform/ui/ui_tweens.h"

using ClassEnum::GameNpcType;
using Event = UIButtonEvent;

namespace {

/// The room that the hero's progress takes above the objective.
constexpr Vec3 kHeroTipOffset{0, -100, 0};
constexpr float kBannerDelaySeconds = 1;
constexpr float kBannerSlideSeconds = 0.3f;
constexpr float kBannerStaySeconds = 2;
constexpr float kEnemyCountSeconds = 0.2f;
constexpr float kGoldCountSeconds = 1;

bool IsHeroMode() {
    return GameMananger::Get().GetGameType() == ClassEnum::GameType::Hero;
}

}  // namespace

void UICon::OnCreate() {
    instance = this;
    const SceneData& level = *Data::GetSceneData(GameMananger::Get().GetSceneIndex());
    btn_SwappedGuns->GetNode().SetActive(false);
    if (IsHeroMode()) _TipBg->SetLocalPosition(_TipBg->LocalPosition() + kHeroTipOffset);
    PopPanel(level);
    _specailWaveg_obj->SetActive(level.Type != ClassEnum::Type::One);
    _GoldWaveTran->SetActive(level.GameType == GameNpcType::Gold);
}

void UICon::OnFirstFrame() {
    UIType = ClassEnum::UIType::UICon;
    UiMananger::Get().CurrntUIType = UIType;
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::GameStart);
    GetEquipInfo();
    if (IsHeroMode()) {
        BindHeroDialogs();
        // SkillInfo may start the hero's level right away, so the health is filled in after it.
        SkillInfo();
        HeroResetUiShow();
    } else {
        ShowStartingHp();
    }
    Listen();
    SetUpShootArea();
}

void UICon::Listen() {
    // These two buttons only send a message; the HUD itself does nothing to the gun.
    btn_Huandan->onClick.Add(*this, [] { EventManager::Send("btn_HuandanDown"); });
    btn_SwappedGuns->onClick.Add(*this, [] { EventManager::Send("btn_SwappedGunsDown"); });
    setting->onClick.Add(*this, [] { UiMananger::Get().OpenUi(ClassEnum::UIType::UISettingPanel); });

    EventManager::Register("sightBeadBig", *this, &UICon::KickCrosshair);
    // The same message has two handlers: what kicks the crosshair also puts the shooting guide
    // away.
    EventManager::Register("sightBeadBig", *this, &UICon::HideShootGuide);
    EventManager::Register("TouchUp", *this, &UICon::RelaxCrosshair);
    EventManager::Register("touchDown", *this, &UICon::TightenCrosshair);

    EventManager::AddEvent(Event::PlayerHit, *this, &UICon::PlayerHit);
    EventManager::AddEvent(Event::PlayerHp, *this, &UICon::ShowPalyerHp);
    EventManager::AddEvent(Event::IsHead, *this, &UICon::TestShowKillMsg);
    EventManager::AddEvent(Event::ShowSniperImage, *this, &UICon::ShowSniperImage);
    EventManager::AddEvent(Event::ShowMoveDamage, *this, &UICon::ShowReduceText);
    EventManager::AddEvent(Event::ShootInHard, *this, &UICon::ShootInHard);
    EventManager::AddEvent(Event::ShowShotAward, *this, &UICon::ResetAward);
    // The revive dialog's button only asks for the video; the revive itself waits for this event.
    EventManager::AddEvent(Event::HeroResurrection, *this, &UICon::GrantRevive);
    EventManager::AddEvent(Event::EnemyCountUiShow, *this, &UICon::SetEmemyText);
}

void UICon::RemoveEeve() {
    for (const Event id : {Event::HpShow, Event::PlayerHit, Event::PlayerHp, Event::IsHead, Event::ShowSniperImage,
                           Event::ShowMoveDamage, Event::ShootInHard, Event::ShowShotAward, Event::HeroResurrection,
                           Event::EnemyCountUiShow}) {
        EventManager::Removemag(id);
    }
    for (const char* message : {"sightBeadBig", "TouchUp", "touchDown"}) EventManager::UnRegisterAll(message);
    // This position is held by the input layer and not by the HUD, so it would outlast the HUD if
    // it were not cleared.
    input::SetSecondFingerPosition(std::nullopt);
}

void UICon::PopPanel(const SceneData& level) {
    // The description opens for its scene type whatever the enemies are; the banner below is for
    // levels of a type other than One.
    if (level.SceneType == 1) UiMananger::Get().OpenUi(ClassEnum::UIType::UISceneDesPanel);
    if (level.GameType == GameNpcType::One) return;

    // Any type that is neither One nor Gold gets the drone's pictures and words.
    const bool isGold = level.GameType == GameNpcType::Gold;
    const Resource& resource = Resource::Get();
    _wavehitImage->sprite = isGold ? resource._goldjiBg : resource._wurenjiBg;
    bannerEmblem->sprite = isGold ? resource._Wavegold : resource._WaveUAV;
    // An asterisk in the translated text marks where a line breaks.
    Start(ShowBanner(text::BreakLines(MyGame::GetStrLanguage(isGold ? STR::Wave_Gold : STR::Wave_UAV), '*')));
}

// The words are taken by value because the routine runs on for seconds after PopPanel has
// returned, when a reference to its temporary string would be dead.
Routine UICon::ShowBanner(std::string words) {
    co_await Seconds{kBannerDelaySeconds};
    _waveHit_Text->text = std::move(words);
    _waveHit_Tran->SetActive(true);
    tween::LocalMoveX(*_waveHit_Tran, 0, kBannerSlideSeconds);
    // The slide runs on its own while the routine goes on, so this wait covers both the slide and
    // the stay. From the start to the end the banner takes 1 + 0.3 + 2 + 0.3 = 3.6 seconds.
    co_await Seconds{kBannerSlideSeconds + kBannerStaySeconds};
    // Half the banner plus half the screen, measured from the middle, puts it just past the right
    // border before it is switched off.
    tween::LocalMoveX(*_waveHit_Tran, _waveHit_Tran->Size().x / 2 + kScreenCentre.x, kBannerSlideSeconds);
    co_await Seconds{kBannerSlideSeconds};
    _waveHit_Tran->SetActive(false);
}

void UICon::UpDataBulletCount(int remine, int all) {
    // Dashes stand only for two zeros: 0 and 30 still read "0/30".
    tex_BulletCount->text = remine == 0 && all == 0 ? "--/--" : fmt::format("{}/{}", remine, all);
}

void UICon::SetEmemyText(int max, int min) {
    _enemyCountTween.Complete();
    // The larger number comes first in the call and last in the text: (20, 5) fills a quarter and
    // reads "5/20". A `max` of 0 gives an empty bar instead of a division by zero.
    const float share = max > 0 ? static_cast<float>(min) / max : 0;
    _enemyCountTween = tween::Fill(*_enemyCountSlider, share, kEnemyCountSeconds).SetEase(Ease::Linear);
    _enemyCountText->text = fmt::format("{}/{}", min, max);
}

void UICon::ShowGoldWaveAwared(int count) {
    // Added to the goal and not to the figure on screen: 10 more on the way to 50 makes 60, even
    // if only 20 shows so far.
    waveGold_.CountTo(*_GoldWaveText, waveGold_.Goal() + count, kGoldCountSeconds);
}
