/*
 * Runs the carousel of three mode buttons and starts a level in the mode at its centre. A turn
 * reorders the buttons by their position, sets the game manager's mode at once, and then refreshes
 * the section, the level to play and the area below. Starting checks the locks for the hard and
 * hero modes, settles the scene index and loads the scene. The mode and scene index in the game
 * manager are the state these steps share, so their order matters.
 */
#include <algorithm>

#include <fmt/format.h>

#include "battle/perks/skill_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/tween_help.h"
#include "core/panels/ui_event_listener.h"
#include "core/save/save_manager.h"
#include "core/scenes/load_scene.h"
#include "core/tables/constant.h"
#include "hub/main_screen/hub_rules.h"
#include "hub/main_screen/main_panel.h"
#include "hub/main_screen/tutorial_steps.h"
#include "platform/random.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/ui_tweens.h"
#include "services/attribution/attribution_event_manager.h"
#include "services/server/log_server_manager.h"

using ClassEnum::GameType;
using TweenHelp::AddTweenKillEase;

namespace {

// In order of x, so that a place doubles as an index into the sorted buttons.
enum Place { kLeftPlace, kCentrePlace, kRightPlace, kPlaceCount };

constexpr float kSideAlpha = 0.5f;
constexpr float kSideScale = 0.7f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kAreaPopSeconds = 0.15f;
constexpr float kPressedScale = 0.93f;

// Past the last layout the pick is random, so two calls may differ; before that it is the first
// level of the section the chain has reached.
int HeroIndex(int herowave) {
    if (herowave > sections::kLayoutCount + 1) return rng::Int(1, sections::kLayoutCount + 1);
    return sections::FirstLevelOf(sections::SectionOf(herowave));
}

// Reads the scene index from the game manager, so it has to follow CutGame, which may still change
// it.
void LogStart() {
    const GameMananger& game = GameMananger::Get();
    LogServerManager::LogStringEvent(fmt::format("进入关卡_{}_{}", EnumName(game.GetGameType()), game.GetSceneIndex()));
}

}  // namespace

void UiMainPanel::GameSortInfo() {
    OnTap(*gameL, [this] { GameButtonSort(1); });
    OnTap(*gameR, [this] { GameButtonSort(-1); });
    // The centre of the carousel, from which the places are measured; it must be read before a
    // button moves.
    startpos = startGame->Parent()->LocalPosition();
    gameTypeButton = {{*heroGame->Parent(), GameType::Hero},
                      {*startGame->Parent(), GameType::Start},
                      {*trueGame->Parent(), GameType::True}};

    const GameType mode = GameMananger::Get().GetGameType();
    GameButtonSort(mode == GameType::Hero ? 1 : mode == GameType::True ? -1 : 0);
}

void UiMainPanel::GameButtonSort(int Type) {
    CutLevel(nullptr);
    // Jumps a running turn to its end. The sort below goes by where the buttons are now, and
    // halfway through a turn that order could be wrong.
    turn_.Complete();
    turn_ = Sequence(*this);
    std::ranges::sort(gameTypeButton, {}, [](const auto& button) { return button.obj->LocalPosition().x; });

    // Read before the turn changes the drawing order: the button that comes forward takes over
    // this index.
    const int centreIndex = gameTypeButton[kCentrePlace].obj->SiblingIndex();
    for (int from = 0; from < kPlaceCount; ++from) {
        // Adding the count keeps the remainder from going negative. With Type -1, place 0 gives (0
        // - 1 + 3) % 3 = 2, so the left button wraps round to the right.
        const int to = (from + Type + kPlaceCount) % kPlaceCount;
        const bool comesForward = to == kCentrePlace && Type != 0;
        MoveCutColor(gameTypeButton[from], to, Type == 0 ? 0 : kTurnSeconds, comesForward ? centreIndex : 0);
    }
    // Plain placing ends here, with the buttons put in place at once and the section and level
    // left alone.
    if (Type == 0) return turn_.Complete();

    // MoveCutColor has already switched the mode, so these calls work for the new one although the
    // buttons are still moving.
    GetCection();
    RandomIndex();
    CutGamePanel();
    ResetLevel();
}

// Moves, scales and fades a button together. The left place lies at (-275, 41) from the centre,
// the right one at (275, 41). A tranindex of 0 leaves the drawing order as it is.
void UiMainPanel::MoveCutColor(const GameButtonComponent& target, int place, float time, int tranindex) {
    const bool centre = place == kCentrePlace;
    const Vec3 offset =
        centre ? Vec3(0) : Vec3(place == kLeftPlace ? -excursionValue_X : excursionValue_X, excursionValue_Y, 0);
    // Lasts half the turn, so the new centre button comes to the front midway, after 0.1 of 0.2
    // seconds. The target is captured by copy, because the vector it comes from is sorted again at
    // the next turn.
    const Tween fade = tween::Fade(*target.group, centre ? 1 : kSideAlpha, time / 2).OnComplete([target, tranindex] {
        target.image->color = gameobjButtoColor;
        if (tranindex != 0) target.obj->SetSiblingIndex(tranindex);
    });
    turn_.Insert(0, AddTweenKillEase(tween::LocalMove(*target.obj, startpos + offset, time)));
    turn_.Insert(0, AddTweenKillEase(tween::Scale(*target.obj, centre ? 1 : kSideScale, time)));
    turn_.Insert(0, AddTweenKillEase(fade));
    // Set now and not when the tween ends, as GameButtonSort goes on to read it.
    if (centre) GameMananger::Get().gameType = target.GameType;
}

void UiMainPanel::CutGamePanel() {
    // Brings an area that is still growing to full size before the next one starts.
    gameConSeq.Complete();
    const bool hero = GameMananger::Get().GetGameType() == GameType::Hero;
    levelCon->SetActive(!hero);
    heroCon->SetActive(hero);

    Node& area = hero ? *heroCon : *levelCon;
    area.SetLocalScale(0);
    gameConSeq = AddTweenKillEase(tween::Scale(area, 1, kAreaPopSeconds));
}

int UiMainPanel::RandomIndex() {
    const PlayerInfo& player = SavedPlayer();
    GameMananger& game = GameMananger::Get();
    // A picked tile wins over the mode's progress. The hero mode ignores both and goes by
    // herowave.
    const int level = CurrLevel ? indexLevel : hub::Progress(player, game.GetGameType());
    game.SceneIndex = game.GetGameType() == GameType::Hero ? HeroIndex(player.herowave) : sections::LayoutOf(level);
    game._isselectWave = CurrLevel ? indexLevel : player.wave;
    return game.SceneIndex;
}

// Sets both locks on every call, so the one of a mode just left disappears. The normal mode
// returns false too, so ask for the result only in the other two.
bool UiMainPanel::VerifyTrueIdOpen() {
    const int wave = SavedPlayer().wave;
    const GameType mode = GameMananger::Get().GetGameType();
    const bool hardLocked = mode == GameType::True && !sections::IsHardOpen(section, wave);
    const bool heroLocked = mode == GameType::Hero && !sections::IsHeroOpen(section, wave);
    truelockbutton->SetActive(hardLocked);
    herolockbutton->SetActive(heroLocked);
    return mode != GameType::Start && !hardLocked && !heroLocked;
}

void UiMainPanel::WireStartButton() {
    UiDraEvent::Get(*SlierButton).OnUiClik.Add(*this, [this](Node&, float) { StartGame(); });

    const auto press = [this](bool down) {
        const GameType mode = GameMananger::Get().GetGameType();
        for (const GameButtonComponent& button : gameTypeButton) {
            // Letting go resets every button, not just the centre one, in case the mode changed
            // during the press. The child is scaled because the turn animates the scale of the
            // button itself.
            button.obj->Child(0).SetLocalScale(down && button.GameType == mode ? kPressedScale : 1);
        }
    };
    UIEventListener& finger = UIEventListener::Get(*SlierButton);
    finger.OnMouseDown.Add(*this, [press](Node&) { press(true); });
    finger.OnMouseUp.Add(*this, [press](Node&) { press(false); });
}

void UiMainPanel::StartGame() {
    const GameMananger& game = GameMananger::Get();
    if (game.Get_IsStopGameActivity()) return;

    PlayClik();
    switch (game.GetGameType()) {
    case GameType::Start: StartNormalLevel(); break;
    case GameType::True: StartHardLevel(); break;
    case GameType::Hero: StartHeroChain(); break;
    }
    PlayClik();
}

void UiMainPanel::StartNormalLevel() {
    // Leaves a tutorial step that is still running before the scene changes.
    if (SavedPlayer().wave <= tutorial::kGunLevel && tutorial::CurrentStep() != 0)
        NoviceGuidePanel::_instance->NovExit();
    CutGame();
    LogStart();

    GameMananger& game = GameMananger::Get();
    game.startgametime = wall_clock::UtcNow();
    AttributionEventManager::AttributionEvent(
        AttributionEventType::stage_start,
        {{"id", std::to_string(game.GetSceneIndex())}, {"other_int1", std::to_string(game.GetCashNum())}});
}

void UiMainPanel::StartHardLevel() {
    if (!VerifyTrueIdOpen()) return GameMananger::Get().ShowTips(STR::Tip_Lv6Open);
    CutGame();
    LogStart();
}

void UiMainPanel::StartHeroChain() {
    if (!VerifyTrueIdOpen()) return GameMananger::Get().ShowTips(STR::Tip_Lv11Open);
    // Replaces the index that RandomIndex chose: the chain begins at the first level of the
    // section on display.
    GameMananger::Get().SceneIndex = sections::FirstLevelOf(section);
    Skill::SkillMananger::StartHeroRun();
    CutGame();
    LogStart();
}

void UiMainPanel::CutGame() {
    // The tile may have been picked after the index was last worked out. Without a pick the index
    // stands, which keeps the one set by StartHeroChain.
    if (CurrLevel) RandomIndex();
    // Gold won that has not flown in by now never will, and the counter must not go on holding it back.
    GameMananger::Get().balanceMoney = 0;
    LoadScene::CutScene(Constant::LoadSceneName);
}
