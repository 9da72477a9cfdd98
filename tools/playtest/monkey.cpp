/*
 * Plays by weighted chance, one action after another, and looks at the game after each. Act draws
 * the action; most of them take a point from PointOnOneOf or AnyPoint and touch it through the
 * driver, or push events straight into the input queue. Check records the modes and panels that
 * have shown up, which Summary reports later, and throws when the game stays in one place too long
 * or a health check fails. The touch counts outlive restarts, so a long run keeps spreading to
 * controls it has used less.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "battle/player/gun_controller.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/save/save_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/time/game_time.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/pointer.h"
#include "playtest/fighter.h"
#include "playtest/health.h"
#include "playtest/screen.h"

namespace {

using ClassEnum::UIType;
using Kind = InputEvent::Kind;

constexpr int kActionsBetweenChecks = 10;
/// So long within one level, or between two, means that something which can be pressed leads nowhere.
constexpr int kMostActionsInOnePlace = 4000;
// Differs from the driver's own finger, so that both can be down at once.
constexpr int kOtherFinger = Driver::kFinger + 1;

constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
constexpr double kClockJumps[] = {kMinute, 10 * kMinute, kHour, 5 * kHour, kDay, 400 * kDay};
constexpr const char* kTexts[] = {"Ann", "神枪手", "<color=red>x", "\xFF\xC3", "7", "-1", "99999999999", " ", "%s{0}"};

}  // namespace

// Members are initialised in their declared order: the game is started first, and the seed is
// drawn from the shared generator after that.
Monkey::Monkey(Script& script)
    : script_(script), driver_(script.Play()), random_(rng::Int(0, std::numeric_limits<int>::max())) {}

void Monkey::Run(int actions) {
    for (int action = 1; action <= actions; ++action) {
        try {
            Act();
            Check(action);
        } catch (const PlayFailure& failure) {
            // Adds the number of the action, so that a failure can be placed within the run. Other
            // exceptions pass through as they are.
            throw PlayFailure(fmt::format("after action {}, {}", action, failure.what()));
        }
    }
}

std::string Monkey::Summary() const {
    std::vector<std::string_view> modes, unseen;
    for (const auto mode : EnumValues<ClassEnum::GameType>()) {
        if (seen_.contains(std::string(EnumName(mode)))) modes.push_back(EnumName(mode));
    }
    for (const UIType kind : EnumValues<UIType>()) {
        if (!seen_.contains(std::string(EnumName(kind)))) unseen.push_back(EnumName(kind));
    }
    return fmt::format("level {}; played: {}; never saw: {}", SavedPlayer().wave, fmt::join(modes, " "),
                       fmt::join(unseen, " "));
}

void Monkey::Act() {
    // Each column of weights adds up to 1000, the range of the roll, so some action is always
    // chosen. Keep the sums when changing a weight. A roll of 550 outside a fight falls to 5 after
    // TapControl and to -10 after HeadForLevel, which is then run.
    static constexpr struct {
        void (Monkey::*act)();
        int weight, weightInFight;
    } kActions[] = {
        {&Monkey::TapControl, 545, 60},       {&Monkey::HeadForLevel, 15, 0},   {&Monkey::TapTwice, 40, 20},
        {&Monkey::TapWithTwoFingers, 30, 20}, {&Monkey::TapAnywhere, 50, 50},   {&Monkey::HoldControl, 20, 10},
        {&Monkey::DragBetweenCells, 70, 0},   {&Monkey::DragAnywhere, 40, 200}, {&Monkey::UseKeys, 30, 100},
        {&Monkey::Glance, 100, 100},          {&Monkey::Linger, 35, 60},        {&Monkey::PlayProperly, 0, 355},
        {&Monkey::PauseAndResume, 12, 17},    {&Monkey::TurnClock, 10, 5},      {&Monkey::Restart, 3, 3},
    };
    // While time stands still in a level, as under a dialog, the weights for menus apply, and
    // these favour taps on controls.
    const bool fighting = PlayerCon::_instance && game_time::Scale() > 0;
    int roll = random_.Int(0, 1000);
    for (const auto& [act, weight, weightInFight] : kActions) {
        roll -= fighting ? weightInFight : weight;
        if (roll < 0) return (this->*act)();
    }
}

void Monkey::Check(int action) {
    NoteWhatIsShown();
    const bool inLevel = PlayerCon::_instance != nullptr;
    // Entering or leaving a level starts the count afresh; moving between panels does not.
    if (std::exchange(inLevel_, inLevel) != inLevel) actionsInOnePlace_ = 0;
    if (++actionsInOnePlace_ > kMostActionsInOnePlace)
        throw PlayFailure("nothing leads out of " + scenes::CurrentName());
    if (action % kActionsBetweenChecks != 0) return;
    health::CheckRecord();
    health::CheckForDeadEnd(driver_);
}

void Monkey::NoteWhatIsShown() {
    if (PlayerCon::_instance) seen_.emplace(EnumName(GameMananger::Get().gameType));
    for (const Node* node : screen::VisibleNodes()) {
        if (const auto* panel = node->Get<UiBasic>()) seen_.emplace(EnumName(panel->UIType));
    }
}

void Monkey::TapControl() {
    driver_.Tap(PointOnOneOf(screen::Controls()));
    driver_.Step(random_.Int(0, 12));
}

void Monkey::HeadForLevel() {
    // Among the hub's many controls, chance alone would seldom start one.
    for (const char* name : {"GunsTab", "Modes/Start"}) driver_.Tap(PointOnOneOf(screen::Find(name)));
}

void Monkey::TapTwice() {
    // The point is chosen once, so the second touch lands on the same spot even when the first has
    // put something else there.
    const Vec2 point = PointOnOneOf(screen::Controls());
    driver_.Hold(point, 0);
    driver_.Hold(point, 0);
}

void Monkey::TapWithTwoFingers() {
    const Vec2 first = PointOnOneOf(screen::Controls());
    const Vec2 second = PointOnOneOf(screen::Controls());
    // The other finger comes down before the tap and goes up after it, so the whole tap happens
    // while it is held.
    input::Push({Kind::Down, kOtherFinger, second});
    driver_.Tap(first);
    input::Push({Kind::Up, kOtherFinger, second});
    driver_.Step();
}

void Monkey::TapAnywhere() {
    driver_.Tap(AnyPoint());
}

void Monkey::HoldControl() {
    const Vec2 point = PointOnOneOf(screen::Controls());
    driver_.Hold(point, random_.Float(0.1f, 1));
}

void Monkey::DragBetweenCells() {
    std::vector<Node*> cells = screen::Controls();
    // Only nodes that take drops are left. With none of them, both ends of the drag are random
    // points.
    std::erase_if(cells, [](const Node* node) { return !node->Get<DropHandler>(); });
    const Vec2 from = PointOnOneOf(cells);
    driver_.Drag(from, PointOnOneOf(cells));
}

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint();
    driver_.Drag(from, Lerp(from, AnyPoint(), 0.4f));
}

void Monkey::UseKeys() {
    constexpr Kind kKeys[] = {Kind::Text,  Kind::Text,           Kind::Backspace,       Kind::Enter,
                              Kind::Wheel, Kind::SecondFingerUp, Kind::SecondFingerDown};
    // Text stands in the list twice and so comes up in two draws of seven.
    const Kind key = kKeys[random_.Int(0, std::size(kKeys))];
    // The event carries a point, an amount and a text whatever its kind.
    input::Push({key, input::kMouse, AnyPoint(), random_.Float(-3, 3), kTexts[random_.Int(0, std::size(kTexts))]});
    driver_.Step(random_.Int(1, 10));
}

void Monkey::Glance() {
    driver_.Wait(random_.Float(0.1f, 0.6f));
}

void Monkey::Linger() {
    driver_.Wait(random_.Float(1, 4));
}

void Monkey::PlayProperly() {
    // UseKeys may have left the second finger down, which must not last into the fight.
    input::Push({Kind::SecondFingerUp});
    // Dialogs are left for the monkey itself to answer.
    const auto interrupted = [] { return !PlayerCon::_instance || game_time::Scale() == 0; };
    Fighter(driver_).FightUntil(interrupted, random_.Float(1, 8));
}

void Monkey::PauseAndResume() {
    input::Push({Kind::Down, kOtherFinger, PointOnOneOf(screen::Controls())});
    driver_.Step();
    script_.Game().SetPaused(true);
    // In half of the cases the clock jumps while the game is paused, as when a player comes back
    // to it much later.
    if (random_.Int(0, 2) == 0) TurnClock();
    script_.Game().SetPaused(false);
    driver_.Step();
}

void Monkey::TurnClock() {
    const double jump = kClockJumps[random_.Int(0, std::size(kClockJumps))];
    // One jump in four goes backwards.
    wall_clock::Shift(random_.Int(0, 4) == 0 ? -jump : jump);
}

void Monkey::Restart() {
    // The clock turns while no game is running. The driver belongs to the script and not to the
    // application, so the reference to it holds across the restart.
    script_.Quit();
    TurnClock();
    script_.Play();
}

Vec2 Monkey::AnyPoint() {
    return Vec2{random_.Float(), random_.Float()} * kScreenSize;
}

Vec2 Monkey::PointOnOneOf(const std::vector<Node*>& nodes) {
    // A race in which a control's handicap grows with the times it was touched.
    std::multimap<float, const Node*> ranking;
    // An untouched control draws from 0 to 1, one touched nine times from 0 to 10, and the lowest
    // draw goes first. Counts are kept by path, so a node that is built anew under the same path
    // keeps its count.
    for (const Node* node : nodes) ranking.emplace(random_.Float() * (1 + touches_[node->Path()]), node);
    for (const auto& [rank, node] : ranking) {
        if (const std::optional<Vec2> point = screen::PointOn(*node)) {
            // Only the control that is really reached is charged; those passed over as covered
            // keep their chances.
            ++touches_[node->Path()];
            return *point;
        }
    }
    return AnyPoint();
}
