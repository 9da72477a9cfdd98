/*
 * Checks what the player sees of a battle: counters, kill feed, damage numbers, medals, the
 * marksmen's ring, the scope and the dialogs that hold a level. Staged tests call the HUD or
 * broadcast events and then step frames. Fought ones hand FightUntil a callback that inspects the
 * screen during the fight and returns true once the balance scene is up. Numbers are mostly judged
 * by the rectangle of their drawn letters, from LettersOf, and the fought tests count faults but
 * describe only the first, as one misplaced number can recur over many frames.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "battle/enemies/npc_basic.h"
#include "battle/hud/kill_feed.h"
#include "battle/hud/world_marks.h"
#include "battle/objectives/objective_manager.h"
#include "core/events/event_manager.h"
#include "core/panels/ui_manager.h"
#include "core/tables/constant.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "hub/popups/weapon_trial_panel.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/bitmap.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/ad_card.h"
#include "platform/time/game_time.h"
#include "platform/window/window.h"
#include "playtest/screen.h"
#include "support/battle_test.h"

using ClassEnum::GameType;
using ClassEnum::UIType;

namespace {

// Adds the steps that the dialog tests share. Tap waits until the widget is there, presses it and
// leaves 0.3 seconds for the answer. WatchVideo sits a video out to its end, which earns the
// reward, while tapping AdClose early forgoes it. The two levels are chosen for what opens with
// them: nothing to choose in a hero chain, or a briefing that pauses the game.
class BattleScreens : public BattleTest {
protected:
    static constexpr int kLevelWithoutPerk = 2;
    static constexpr int kLevelWithBriefing = 5;

    void Tap(std::string_view name) {
        play.WaitFor(name);
        play.Tap(name);
        Wait(0.3f);
    }
    void WatchVideo() { Wait(AdCard::kVideoSeconds); }
    static bool Paused() { return game_time::Scale() == 0; }
    static bool Shown(std::string_view name) { return !screen::Find(name).empty(); }
};

/// Where the letters of a text are drawn, which may be far narrower than its rectangle.
Rect LettersOf(const Text& text) {
    const Rect box = Canvas::ScreenRect(text.GetNode());
    // The layout's extent is in the node's own units, so it is turned into a share of the node's
    // size and applied to the rectangle on the screen. Letters 60 wide in a node of 200 that is
    // shown 100 wide come out as 30. The node's size must not be zero.
    const Vec2 shown = text.Layout().extent / text.GetNode().Size() * box.Size();
    const float left = text.format.align == Align::Left    ? box.min.x
                       : text.format.align == Align::Right ? box.max.x - shown.x
                                                           : (box.min.x + box.max.x - shown.x) / 2;
    // Upright the letters are taken as centred, whatever the text's horizontal alignment.
    const float bottom = (box.min.y + box.max.y - shown.y) / 2;
    return {{left, bottom}, {left + shown.x, bottom + shown.y}};
}

// Rectangles that merely share an edge do not overlap here; the longest fight test below uses a
// stricter comparison that counts them.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f} {:.0f})..({:.0f} {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// The soldier under the crosshair, when he is no farther than `range`.
const NpcBasic* SoldierAimedAt(float range) {
    const RayHit hit = physics::Raycast(Camera::Main()->ScreenPointToRay(kScreenCentre), range, 1u << kShootableLayer);
    // The collider that was hit may belong to a part of the body, so the soldier is looked up
    // through its parents.
    return hit ? hit.collider->GetNode().GetInParents<NpcBasic>() : nullptr;
}

/// His chest and belly as the player sees them.
Rect MiddleOf(const NpcBasic& soldier) {
    const Vec3 feet = soldier.GetNode().Position();
    const Vec3 across = Camera::Main()->GetNode().Right() * 0.2f;
    // The box starts inside out, with its lower corner at the screen's far end, so the first point
    // on the screen replaces both corners. The four points lie 0.9 and 1.5 above the feet and 0.2
    // to either side along the camera's right, so the width holds from whatever side he is seen.
    Rect middle{Vec2(kScreenSize), Vec2(0)};
    for (const float height : {0.9f, 1.5f}) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 seen{Camera::Main()->WorldToScreenPoint(feet + kUp * height + across * side)};
            middle = {glm::min(middle.min, seen), glm::max(middle.max, seen)};
        }
    }
    return middle;
}

TEST_F(BattleScreens, CountersLoseNothingWhenKillsComeQuickly) {
    EnterLevel(7);
    Game()._IsInvincible = true;
    for (int kill = 0; kill < 3; ++kill) {
        Hud().ShowGoldWaveAwared(60);
        EventManager::Broadcast(UIButtonEvent::IsHead, kill == 1);
        Wait(0.2f);
    }
    Wait(1);
    // Three awards of 60 come 0.2 seconds apart. A count that started afresh with each would lose
    // part of the 180.
    EXPECT_EQ(Hud()._GoldWaveText->text, "180");
    EXPECT_EQ(Hud().gridPanel->gridParent->ChildCount(), 3);
    Wait(10);
    EXPECT_EQ(Hud().gridPanel->gridParent->ChildCount(), 0);
}

TEST_F(BattleScreens, TheKillFeedUsesEveryEnemyNameBeforeAnyComesBack) {
    EnterLevel(7);
    Game()._IsInvincible = true;
    const int names = static_cast<int>(Data::Tables().npcNames.size());
    ASSERT_GT(names, 2);
    std::vector<std::string> seen;
    // One kill more than there are names. With 10 names, kills 0 to 9 must form a round without
    // repeats, and kill 10, which opens the next round, must not repeat the name of kill 9. The
    // newest row is child 0.
    for (int kill = 0; kill < names + 1; ++kill) {
        EventManager::Broadcast(UIButtonEvent::IsHead, false);
        seen.push_back(Hud().gridPanel->gridParent->Child(0).Get<GridCon>()->EnemyText->text);
    }
    std::vector<std::string> firstRound(seen.begin(), seen.end() - 1);
    std::ranges::sort(firstRound);
    EXPECT_EQ(std::ranges::adjacent_find(firstRound), firstRound.end());
    EXPECT_NE(seen[names], seen[names - 1]);
}

TEST_F(BattleScreens, TheKillFeedNamesThePlayerInHisLanguage) {
    EnterLevel(7);
    for (const auto& [language, you] : {std::pair{"EN", "You"}, {"CH", "你"}}) {
        MyGame::Language = language;
        EventManager::Broadcast(UIButtonEvent::IsHead, false);
        EXPECT_EQ(Hud().gridPanel->gridParent->Child(0).Get<GridCon>()->playerText->text, you);
    }
    // The language is static and would carry over into later tests.
    MyGame::Language = "EN";
}

TEST_F(BattleScreens, TheKillFeedShowsTheKindOfGunInHand) {
    std::vector<const Sprite*> shown;
    for (const GunType gun : {GunType::M9, GunType::AK47, GunType::M870, GunType::AWM, GunType::UMP9, GunType::XDM}) {
        Arm(gun);
        EnterLevel(7);
        EventManager::Broadcast(UIButtonEvent::IsHead, false);
        shown.push_back(Hud().gridPanel->gridParent->Child(0).Get<GridCon>()->gunImage->sprite);
        ASSERT_NE(shown.back(), nullptr) << EnumName(gun);
    }
    // Two pistols, a rifle, a shotgun, a sniper rifle and a submachine gun.
    EXPECT_EQ(shown[0], shown[5]);
    // The set drops equal pointers, so six guns with one shared sprite leave five. Fewer would
    // mean that two different kinds look alike.
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 5);
}

TEST_F(BattleScreens, AHeadShotsNumberStandsOutAndItsReuseForABodyHitDoesNot) {
    EnterLevel(1);
    const Vec3 ahead = Camera::Main()->GetNode().ToWorld({0, -2, 10});
    const auto letterSize = [&] { return Hud().floatingTexts->Child(0).Get<TextMove>()->text->format.size; };
    Hud().HpMove(40, ahead, false, false);
    const float bodyHit = letterSize();
    // The first number has to run out before the next hit, so that its node is taken again. The
    // child count of 1 below confirms that one node served all three hits, and so that its size
    // was really set back.
    Wait(2);
    Hud().HpMove(120, ahead, false, true);
    EXPECT_GT(letterSize(), bodyHit * 1.2f);
    Wait(2);
    Hud().HpMove(40, ahead, false, false);
    EXPECT_EQ(Hud().floatingTexts->ChildCount(), 1);
    EXPECT_EQ(letterSize(), bodyHit);
}

TEST_F(BattleScreens, ABurstsNumbersFanOutAcrossTheViewWhicheverWayThePlayerLooks) {
    EnterLevel(1);
    Game()._IsInvincible = true;
    Node& eye = Camera::Main()->GetNode();
    for (const float yaw : {0.0f, 90.0f, 225.0f}) {
        const Quat look = FromEuler({0, yaw, 0});
        // The look is set again before every step, so that the view is the same in each frame and
        // the spread is measured across it.
        eye.SetRotation(look);
        const Vec3 hit = eye.Position() + look * Vec3{0, -1, 10};
        for (int shot = 0; shot < 12; ++shot) Hud().HpMove(40, hit, false, false);
        // Where each number's point has drifted to once it has stopped, left of the hit or right of it.
        float lowest = kScreenSize.x, highest = 0;
        for (int frame = 0; frame < 50; ++frame) {
            eye.SetRotation(look);
            Step();
        }
        for (const Node& number : Hud().floatingTexts->Children()) {
            // IsOpen marks a number that has ended or made way and may be taken again, so it no
            // longer counts as shown.
            if (number.Get<TextMove>()->IsOpen) continue;
            const float x = Canvas::WorldToScreen(number.Position()).x;
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
        // A fan laid along a fixed axis of the world would be wide at one heading and collapse at
        // another, which is why three headings are tried.
        EXPECT_GT(highest - lowest, 200) << "looking at " << yaw << " degrees";
        Wait(2);
    }
}

TEST_F(BattleScreens, DamageNumbersKeepClearOfTheirEnemyFromTheFirstFrame) {
    EnterLevel(1);
    const Vec3 ahead = Camera::Main()->GetNode().ToWorld({0, -2, 10});
    Hud().HpMove(40, ahead, false, false);
    Hud().HpMove(40, ahead, false, true);
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        for (const Node& number : Hud().floatingTexts->Children()) {
            const float point = Canvas::WorldToScreen(number.Position()).x;
            const Rect box = Canvas::ScreenRect(number.Get<TextMove>()->text->GetNode());
            // The larger of the two gaps is positive only when the box lies wholly to one side of
            // the point. With the point at 500, a box from 545 to 600 gives 45 and passes, while
            // one from 480 to 600 gives -20 and fails.
            EXPECT_GT(std::max(box.min.x - point, point - box.max.x), 40) << "frame " << frame;
        }
    }
}

TEST_F(BattleScreens, OfTwoDamageNumbersThatMeetTheOlderMakesWay) {
    EnterLevel(1);
    Game()._IsInvincible = true;
    const Camera& eye = *Camera::Main();
    const Vec3 first = eye.GetNode().ToWorld({-1.5f, -2, 10});
    Hud().HpMove(11, first, false, false);
    TextMove& older = *Hud().floatingTexts->Child(0).Get<TextMove>();
    Wait(0.8f);
    // The next number takes the other side of its point: mirrored about a point as far again to the right, it grows
    // out of the older one's right end and drifts back across it.
    const Vec2 from{eye.WorldToScreenPoint(first)};
    // With the first point at 400 and the older letters centred on 480, the second point lies at
    // 560. A number drifting 80 to the left from there ends on the same 480.
    const Vec2 there = from + Vec2{2 * (LettersOf(*older.text).Centre().x - from.x), 0};
    const Ray ray = eye.ScreenPointToRay(there);
    // The distance along the ray at which the second point is as deep in the view as the first. At
    // equal depth both drifts look equally long on the screen, which the mirrored meeting relies
    // on.
    const float depth =
        glm::dot(first - ray.origin, eye.GetNode().Forward()) / glm::dot(ray.direction, eye.GetNode().Forward());
    Hud().HpMove(22, ray.origin + ray.direction * depth, false, false);
    TextMove* newer = nullptr;
    // The newer number is found by being another object than the older one, not by its place among
    // the children.
    for (Node& number : Hud().floatingTexts->Children()) {
        if (number.Get<TextMove>() != &older) newer = number.Get<TextMove>();
    }
    ASSERT_NE(newer, nullptr);
    bool met = false;
    for (int frame = 0; frame < 30 && !met; ++frame) {
        // Stops at the first frame in which either number has given way, so the checks below see
        // that decision and not a number that simply ran out later.
        Step();
        met = older.IsOpen || newer->IsOpen;
    }
    ASSERT_TRUE(met) << "neither made way";
    EXPECT_TRUE(older.IsOpen) << "the older number stays";
    EXPECT_FALSE(newer->IsOpen) << "the newer number makes way";
    EXPECT_GT(newer->text->color.a, 0);
}

TEST_F(BattleScreens, WithEveryLaneTakenTheOldestNumberMakesWay) {
    // One kind of number with a fixed count of lanes: how to show a damage, how it is written, and
    // where its nodes hang. The holder is a function because its node is looked up after the level
    // has been entered.
    struct Lanes {
        const char* what;
        int level, count;
        std::function<void(int damage)> show;
        std::function<std::string(int damage)> text;
        std::function<const Node&()> holder;
    };
    const Lanes kLanes[] = {
        {"the player's own", 1, 4, [](int damage) { EventManager::Broadcast(UIButtonEvent::ShowMoveDamage, damage); },
         [](int damage) { return fmt::format("-{}", damage); }, []() -> const Node& { return *Hud().WordPool; }},
        {"the objective's", 11, 3,
         [](int damage) { SpecificWaveMananger::_instance->Damage(static_cast<float>(damage)); },
         [](int damage) { return fmt::format("- {}.0", damage); },
         []() -> const Node& { return SpecificWaveMananger::_instance->GetNode(); }},
    };
    for (const Lanes& lanes : kLanes) {
        EnterLevel(lanes.level);
        Game()._IsInvincible = true;
        // The numbers move on in time: the game must not wait under the level's briefing.
        if (Paused()) UiMananger::Get().ClosePanel(UIType::UISceneDesPanel);
        ASSERT_FALSE(Paused()) << lanes.what;
        // One more than there are lanes, each a little after the one before: the first makes way for the last.
        std::set<std::string> expected;
        // With four lanes the damages 1 to 5 are shown and "-2" to "-5" expected. The pauses of
        // 0.1 seconds give the numbers different ages, so that there is an oldest, and are short
        // enough for the rest to be still up.
        for (int damage = 1; damage <= lanes.count + 1; ++damage) {
            lanes.show(damage);
            Wait(0.1f);
            if (damage > 1) expected.insert(lanes.text(damage));
        }
        std::set<std::string> shown;
        for (const Text* text : const_cast<Node&>(lanes.holder()).GetAllInChildren<Text>()) {
            // The numbers, not the countdown beside them.
            if (screen::IsVisible(text->GetNode()) && text->color.a > 0 && text->text.starts_with('-')) {
                shown.insert(text->text);
            }
        }
        EXPECT_EQ(shown, expected) << lanes.what;
    }
}

TEST_F(BattleScreens, AFarEnemysBurstStartsEachNumberInAPlaceOfItsOwn) {
    EnterLevel(1);
    // So far off that the drift of a number is a few canvas units: only where a number starts keeps a burst apart.
    const Vec3 far = Camera::Main()->GetNode().ToWorld({0, 0, 60});
    for (int shot = 0; shot < 6; ++shot) Hud().HpMove(40, far, false, false);
    Step();
    std::vector<Vec2> starts;
    for (const Node& number : Hud().floatingTexts->Children()) {
        if (number.Get<TextMove>()->IsOpen) continue;
        const Rect box = Canvas::ScreenRect(number.Get<TextMove>()->text->GetNode());
        starts.push_back((box.min + box.max) / 2.0f);
    }
    ASSERT_EQ(starts.size(), 6);
    // Each pair is compared once, by the centres of the text boxes, 15 pairs for the six numbers.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        for (std::size_t j = i + 1; j < starts.size(); ++j) {
            EXPECT_GT(glm::distance(starts[i], starts[j]), 30) << "numbers " << i << " and " << j;
        }
    }
}

TEST_F(BattleScreens, AMachineGunsBurstOnANearEnemyLeavesHimAndTheCrosshairInSightAndEachNumberReadable) {
    // The stops where a machine gun's fire lands nearest, at about seven metres.
    constexpr int kNearestStops[] = {43, 55};
    constexpr float kNear = 9;
    for (const GunType gun : {GunType::MG34, GunType::M249}) {
        for (const int level : kNearestStops) {
            Arm(gun, AdvisedAttack(level));
            EnterLevel(level);
            Game()._IsInvincible = true;
            int framesNear = 0, faults = 0;
            std::string firstFault;
            const auto fault = [&](std::string what) {
                if (faults++ == 0) firstFault = std::move(what);
            };
            fighter.FightUntil(
                [&] {
                    // The end of the fight is tested first, and the HUD's instance before Hud() is
                    // used, since the callback also runs when no battle screen is there.
                    if (scenes::CurrentName() == Constant::BalanceSceneName) return true;
                    const NpcBasic* soldier = UICon::instance ? SoldierAimedAt(kNear) : nullptr;
                    if (!soldier) return false;
                    ++framesNear;
                    const Rect crosshair = Canvas::ScreenRect(Hud().sightBeadImage->GetNode());
                    const Rect middle = MiddleOf(*soldier);
                    std::vector<Rect> readable;
                    for (const Node& number : Hud().floatingTexts->Children()) {
                        const Text& text = *number.Get<TextMove>()->text;
                        // A number that is less than half opaque is on its way in or out and is
                        // not counted as readable, so it may cross other things.
                        if (number.Get<TextMove>()->IsOpen || text.color.a < 0.5f) continue;
                        const Rect letters = LettersOf(text);
                        if (Overlap(letters, crosshair)) fault(text.text + " on the crosshair " + Describe(letters));
                        if (Overlap(letters, middle)) fault(text.text + " on the enemy " + Describe(letters));
                        for (const Rect& other : readable) {
                            if (Overlap(letters, other)) fault(text.text + " on another number " + Describe(letters));
                        }
                        // Added only after its own comparisons, so that a number is measured
                        // against the earlier ones and never against itself.
                        readable.push_back(letters);
                    }
                    return false;
                },
                90);
            // Without enough frames of a near soldier under the crosshair, zero faults would prove
            // nothing.
            EXPECT_GT(framesNear, 60) << EnumName(gun) << " at level " << level;
            EXPECT_EQ(faults, 0) << EnumName(gun) << " at level " << level << ", first: " << firstFault;
        }
    }
}

TEST_F(BattleScreens, DamageNumbersStayWhollyOnTheScreenAndOffTheKillMedals) {
    // Fast guns heap numbers on the sides; a sniper's head shots are the widest numbers.
    constexpr std::pair<GunType, int> kFights[] = {
        {GunType::MG34, 45}, {GunType::M249, 12}, {GunType::M870, 48},
        {GunType::M1216, 8}, {GunType::AWM, 30},  {GunType::Kar98K, 13},
    };
    constexpr Rect kScreen{{0, 0}, kScreenSize};
    for (const auto& [gun, level] : kFights) {
        Arm(gun, AdvisedAttack(level));
        EnterLevel(level);
        Game()._IsInvincible = true;
        int numbers = 0, medalFrames = 0, faults = 0;
        std::string firstFault;
        fighter.FightUntil(
            [&] {
                if (scenes::CurrentName() == Constant::BalanceSceneName) return true;
                std::vector<Rect> medals;
                for (const Image* medal : {Hud().headShotImage.Get(), Hud().notHeadShotImage.Get()}) {
                    // Medals that have all but faded are left out, as the numbers are below, so
                    // that only what can be seen counts as a collision.
                    if (screen::IsVisible(medal->GetNode()) && medal->color.a > 0.1f)
                        medals.push_back(Canvas::ScreenRect(medal->GetNode()));
                }
                if (screen::IsVisible(*Hud()._headcounttext_con)) medals.push_back(LettersOf(*Hud()._headcount_text));
                medalFrames += !medals.empty();
                for (const Node& number : Hud().floatingTexts->Children()) {
                    const Text& text = *number.Get<TextMove>()->text;
                    if (number.Get<TextMove>()->IsOpen || text.color.a < 0.1f || !screen::IsVisible(number)) continue;
                    ++numbers;
                    const Rect letters = LettersOf(text);
                    const std::string where = text.text + " at " + Describe(letters);
                    // The intersection equals the letters only when they lie wholly on the screen.
                    // The counter stands behind the condition, so it rises with each fault, and
                    // the text is taken from the first alone.
                    if (kScreen.Intersection(letters) != letters && faults++ == 0)
                        firstFault = where + " off the screen";
                    for (const Rect& medal : medals) {
                        if (Overlap(letters, medal) && faults++ == 0) firstFault = where + " on " + Describe(medal);
                    }
                }
                return false;
            },
            60);
        // These lower bounds make sure that the fight really filled the screen with numbers and
        // medals before its lack of faults is trusted.
        EXPECT_GT(numbers, 100) << EnumName(gun);
        EXPECT_GT(medalFrames, 60) << EnumName(gun);
        EXPECT_EQ(faults, 0) << EnumName(gun) << " at level " << level << ", first: " << firstFault;
    }
}

TEST_F(BattleScreens, BigHeadShotNumbersAtTheSidesAndUnderTheMedalAreShownWhole) {
    EnterLevel(1);
    Game()._IsInvincible = true;
    constexpr Rect kScreen{{0, 0}, kScreenSize};
    // Hits at the screen's edges and just under the medals, near and far.
    constexpr Vec2 kHitsOnScreen[] = {{10, 700}, {1070, 1200}, {540, 1150}, {400, 1300}};
    constexpr std::size_t kShots = 8;
    for (const Vec2& onScreen : kHitsOnScreen) {
        for (const float distance : {4.0f, 25.0f}) {
            // The hit is placed by going back from the screen into the world, so that 4 and 25
            // metres fall on the same spot of the view and differ only in depth.
            const Vec3 hit = Camera::Main()->ScreenPointToRay(onScreen).At(distance);
            EventManager::Broadcast(UIButtonEvent::IsHead, true);
            for (std::size_t shot = 0; shot < kShots; ++shot) Hud().HpMove(1288, hit, false, true);
            std::set<const Node*> seen;
            for (int frame = 0; frame < 50; ++frame) {
                Step();
                const Rect medal = Canvas::ScreenRect(Hud().headShotImage->GetNode());
                for (const Node& number : Hud().floatingTexts->Children()) {
                    const Text& text = *number.Get<TextMove>()->text;
                    if (number.Get<TextMove>()->IsOpen || text.color.a < 0.1f || !screen::IsVisible(number)) continue;
                    if (text.text.find("1288") != std::string::npos) seen.insert(&number);
                    const Rect letters = LettersOf(text);
                    const std::string where = fmt::format("hit at {} {}, {} m, frame {}: {}", onScreen.x, onScreen.y,
                                                          distance, frame, Describe(letters));
                    EXPECT_EQ(kScreen.Intersection(letters), letters) << where;
                    EXPECT_FALSE(Overlap(letters, medal)) << where << " on the medal " << Describe(medal);
                }
            }
            // Numbers that would lie on each other wait or give way, but some must be seen at every place.
            EXPECT_FALSE(seen.empty()) << "hit at " << onScreen.x << " " << onScreen.y << ", " << distance << " m";
            // Lets the numbers and the medal run out, so that the next hit starts with free lanes
            // and an empty view.
            Wait(2);
        }
    }
}

TEST_F(BattleScreens, ThroughTheScopeAnEnemysBarShowsOnlyInTheLensAndHisNumbersWhollyInItsClearPart) {
    constexpr int kLevel = 13;
    for (const GunType gun : {GunType::Kar98K, GunType::AWM}) {
        Arm(gun, AdvisedAttack(kLevel));
        EnterLevel(kLevel, GameType::True);
        Game()._IsInvincible = true;
        int scopedNumbers = 0, faults = 0;
        std::string firstFault;
        std::optional<Vec2> barOutside;
        std::optional<std::array<std::uint8_t, 3>> seenThere;
        fighter.FightUntil(
            [&] {
                if (scenes::CurrentName() == Constant::BalanceSceneName) return true;
                // Frames without the scope are passed over; the rules below concern the lens
                // alone.
                if (!Hud().image_Sniper->Active()) return false;
                for (const Node& number : Hud().floatingTexts->Children()) {
                    const Text& text = *number.Get<TextMove>()->text;
                    if (number.Get<TextMove>()->IsOpen || text.color.a < 0.1f || !screen::IsVisible(number)) continue;
                    ++scopedNumbers;
                    const Rect letters = LettersOf(text);
                    for (const Vec2& corner : {letters.min, letters.max, Vec2{letters.min.x, letters.max.y},
                                               Vec2{letters.max.x, letters.min.y}}) {
                        // If all four corners lie within a circle, so does the whole rectangle.
                        // One unit is allowed for rounding.
                        if (glm::distance(corner, kScreenCentre) > UICon::kClearLensRadius + 1 && faults++ == 0)
                            firstFault = text.text + " at " + Describe(letters);
                    }
                }
                // Once, a picture of the bar where the lens does not reach, while no medal is drawn over it.
                const Rect bar = Canvas::ScreenRect(Hud().HpCanvasGroup->GetNode());
                const bool medal = std::ranges::any_of(
                    std::array{Hud().headShotImage.Get(), Hud().notHeadShotImage.Get(), Hud().headGoldShow_Image.Get()},
                    [](const Image* image) { return screen::IsVisible(image->GetNode()) && image->color.a > 0; });
                const bool shown =
                    !medal && Hud().HpCanvasGroup->alpha > 0 && Rect{{0, 0}, kScreenSize}.Contains(bar.Centre());
                // The centre must lie 40 units beyond the lens, so that the sampled pixel falls on
                // the scope's body and not on the rim. A bar that is faded out, off the screen or
                // under a medal would say nothing about what hides it.
                if (!seenThere && shown && glm::distance(bar.Centre(), kScreenCentre) > UICon::kLensRadius + 40) {
                    const Bitmap picture = play.GetWindow().Screenshot();
                    // The position is taken as a share of the canvas and applied to the picture,
                    // whose size may differ. Rows of the picture count from the top while the
                    // canvas counts from the bottom: a quarter of the way up a picture 800 high is
                    // y 200, hence row 599.
                    const Vec2 pixel = bar.Centre() / kScreenSize * Vec2(picture.width, picture.height);
                    const std::uint8_t* there =
                        picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
                    seenThere = {there[0], there[1], there[2]};
                    barOutside = bar.Centre();
                }
                return false;
            },
            60);
        EXPECT_GT(scopedNumbers, 20) << EnumName(gun);
        EXPECT_EQ(faults, 0) << EnumName(gun) << ", first: " << firstFault;
        ASSERT_TRUE(seenThere) << EnumName(gun) << ": the bar never stood outside the lens";
        // Even the brightest of the three colour channels must be nearly black; the bar showing
        // through would lift at least one of them.
        EXPECT_LT(std::ranges::max(*seenThere), 24)
            << EnumName(gun) << ": the scope's body does not hide the bar at " << barOutside->x << " " << barOutside->y;
    }
}

TEST_F(BattleScreens, AHeadShotMedalsGlowComesAndGoesWithItEvenThroughTheScope) {
    EnterLevel(1);
    Game()._IsInvincible = true;
    const Image& medal = *Hud().headShotImage;
    const Image& glow = *Hud().headGoldShow_Image;
    // The scale is tested as well as the opacity, because an image shrunk to almost nothing is out
    // of sight even when it is opaque.
    const auto seen = [](const Image& image) {
        return screen::IsVisible(image.GetNode()) && image.color.a > 0.05f && image.GetNode().LocalScale().x > 0.05f;
    };
    // The scoped round comes last on purpose: the scope is still up when the picture after the
    // loop is taken.
    for (const bool scoped : {false, true}) {
        EventManager::Broadcast(UIButtonEvent::ShowSniperImage, scoped);
        EventManager::Broadcast(UIButtonEvent::IsHead, true);
        int glowing = 0, alone = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            glowing += seen(glow);
            // Counts frames in which the glow is seen without its medal, be it too early or too
            // late.
            alone += seen(glow) && !seen(medal);
        }
        EXPECT_GT(glowing, 30);
        EXPECT_EQ(alone, 0) << "frames of a glow without its medal" << (scoped ? ", through the scope" : "");
    }
    // Once the medal has gone, the scope's body above the lens is as dark where it stood as anywhere.
    EventManager::Broadcast(UIButtonEvent::IsHead, true);
    // Long enough for the medal and its glow to be gone, so that whatever is still bright at that
    // spot was left behind.
    Wait(1.3f);
    const Bitmap picture = play.GetWindow().Screenshot();
    const Vec2 pixel = Canvas::ScreenRect(glow.GetNode()).Centre() / kScreenSize * Vec2(picture.width, picture.height);
    const std::uint8_t* there = picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
    EXPECT_LT(static_cast<int>(std::max({there[0], there[1], there[2]})), 24);
}

/// How opaque a widget is drawn, through the groups above it.
float Opacity(const Text& text) {
    float alpha = text.color.a;
    // The walk starts at the text's own node, so a group on the node itself counts too. A text at
    // 0.8 inside two groups at 0.5 each is drawn at 0.2.
    for (const Node* above = &text.GetNode(); above; above = above->Parent()) {
        if (const auto* group = above->Get<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

bool IsUnder(const Node& node, const Node& above) {
    // A node counts as under itself, and the walk ends with false after the topmost parent.
    for (const Node* up = &node; up; up = up->Parent()) {
        if (up == &above) return true;
    }
    return false;
}

TEST_F(BattleScreens, NoReadableNumberTouchesTheCrosshairTheMedalsAnyTextOfTheHudOrAnotherInAnyFrameOfAFight) {
    struct Fight {
        GunType gun;
        int level;
        ClassEnum::GameType mode;
        float attack;  ///< Of the advised one.
        bool invincible;
        const char* what;
    };
    // Near machine-gun fights with head shots, a bomb and a wounded soldier with the objective's numbers, and weak
    // players whose death swings the camera while their numbers are still up. Enemies hit the player in all of them.
    constexpr Fight kFights[] = {
        {GunType::MG34, 45, GameType::Start, 1, true, "machine gun"},
        {GunType::M249, 48, GameType::Start, 1, true, "machine gun"},
        {GunType::MG34, 11, GameType::Start, 2, false, "bomb"},
        {GunType::MG34, 49, GameType::Start, 2, false, "wounded soldier"},
        {GunType::MG34, 45, GameType::True, 0.3f, false, "death"},
        {GunType::M249, 48, GameType::True, 0.3f, false, "death"},
        {GunType::MG34, kLevelWithoutPerk, GameType::Hero, 2, true, "hero"},
    };
    constexpr Rect kScreen{{0, 0}, kScreenSize};
    // Stricter than Overlap: a shared edge already counts, so at least a sliver must stay free
    // between two texts.
    const auto touch = [](const Rect& a, const Rect& b) {
        return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
    };
    const auto shows = [](const Image& image) {
        return screen::IsVisible(image.GetNode()) && image.color.a > 0.1f && image.GetNode().LocalScale().x > 0.01f;
    };
    int headShots = 0, atTheSides = 0, objective = 0, whileDead = 0;
    for (const Fight& fight : kFights) {
        // The attack is a share of what the level advises: at 0.3 an advised 200 becomes 60, which
        // makes the fight long and lets the player die in it.
        Arm(fight.gun, static_cast<int>(static_cast<float>(AdvisedAttack(fight.level)) * fight.attack));
        EnterLevel(fight.level, fight.mode);
        Game()._IsInvincible = fight.invincible;
        int frames = 0, faults = 0;
        std::string firstFault;
        const auto fault = [&](const std::string& what) {
            // frames is captured by reference, so the text names the frame in which the first
            // fault occurred.
            if (faults++ == 0) firstFault = fmt::format("frame {}: {}", frames, what);
        };
        fighter.FightUntil(
            [&] {
                if (scenes::CurrentName() == Constant::BalanceSceneName) return true;
                if (!UICon::instance) return false;
                ++frames;
                std::vector<std::pair<Rect, std::string>> numbers;
                for (const Node& number : Hud().floatingTexts->Children()) {
                    const Text& text = *number.Get<TextMove>()->text;
                    if (number.Get<TextMove>()->IsOpen || text.color.a < 0.1f || !screen::IsVisible(number)) continue;
                    const Rect letters = LettersOf(text);
                    // Behind the player, out of sight.
                    if (kScreen.Intersection(letters).Empty()) continue;
                    numbers.emplace_back(letters, text.text);
                    // Head shots are recognised by their colour, whose green is under a half. Like
                    // the three other totals, this one is checked after all fights and does not
                    // affect the faults.
                    headShots += text.color.g < 0.5f;
                    atTheSides += letters.min.x < 30 || letters.max.x > kScreenSize.x - 30;
                }
                // Those of the player's own hits, over his health.
                for (Node& shown : Hud().WordPool->Children()) {
                    const Text& text = shown.At<Text>("Text");
                    // A holder in this pool may be switched off with its text still opaque, so its
                    // own active flag is asked as well.
                    if (shown.ActiveSelf() && text.color.a >= 0.1f)
                        numbers.emplace_back(LettersOf(text), "own " + text.text);
                }
                // The nodes under which the moving numbers hang. Their texts are also found by the
                // search through the whole HUD below and have to be left out there, or every
                // number would be reported as lying on itself.
                std::vector<const Node*> passing{Hud().floatingTexts.Get(), Hud().WordPool.Get()};
                // Not every level has an objective, so the instance may be null.
                if (SpecificWaveMananger::_instance) {
                    for (const TextMoveSpacal* number :
                         SpecificWaveMananger::_instance->GetNode().GetAllInChildren<TextMoveSpacal>()) {
                        passing.push_back(&number->GetNode());
                        if (number->_Text->color.a < 0.1f || !screen::IsVisible(number->GetNode())) continue;
                        numbers.emplace_back(LettersOf(*number->_Text), "objective " + number->_Text->text);
                        ++objective;
                    }
                }
                // The kill feed's rows come and go too; every other text of the HUD stays where it is read: the
                // counters, the countdown, the hero's numbers.
                const Node& feed = Hud().gridPanel->GetNode();
                std::vector<std::pair<Rect, std::string>> readouts, feedRows;
                for (const Text* text : Hud().GetNode().GetAllInChildren<Text>()) {
                    if (text->text.empty() || Opacity(*text) < 0.1f || !screen::IsVisible(text->GetNode())) continue;
                    // Sorts each visible text of the HUD into a row of the kill feed or a fixed
                    // readout, and drops the moving numbers collected above. Opacity counts the
                    // groups above a text, since a panel may be faded out while its text's own
                    // colour stays opaque.
                    if (IsUnder(text->GetNode(), feed)) {
                        feedRows.emplace_back(LettersOf(*text), "feed " + text->text);
                    } else if (std::ranges::none_of(passing,
                                                    [&](const Node* p) { return IsUnder(text->GetNode(), *p); })) {
                        readouts.emplace_back(LettersOf(*text), text->text);
                    }
                }
                // Adds one for each frame in which numbers are still up after the player's death,
                // when the camera swings and their places on the screen change.
                whileDead += Gun().isDead && !numbers.empty();
                std::vector<Rect> medals;
                for (const Image* medal :
                     {Hud().headShotImage.Get(), Hud().notHeadShotImage.Get(), Hud().headGoldShow_Image.Get()}) {
                    if (shows(*medal)) medals.push_back(Canvas::ScreenRect(medal->GetNode()));
                }
                if (screen::IsVisible(*Hud()._headcounttext_con)) medals.push_back(LettersOf(*Hud()._headcount_text));
                const Rect crosshair = Canvas::ScreenRect(Hud().sightBeadImage->GetNode());
                for (std::size_t i = 0; i < numbers.size(); ++i) {
                    const auto& [letters, text] = numbers[i];
                    const std::string where = text + " at " + Describe(letters);
                    if (kScreen.Intersection(letters) != letters) fault(where + " off the screen");
                    if (touch(letters, crosshair)) fault(where + " on the crosshair");
                    for (const Rect& medal : medals) {
                        if (touch(letters, medal)) fault(where + " on the medal " + Describe(medal));
                    }
                    for (const auto& [readout, what] : readouts) {
                        if (touch(letters, readout)) fault(where + " on \"" + what + "\" at " + Describe(readout));
                    }
                    for (const auto& [row, what] : feedRows) {
                        if (touch(letters, row)) fault(where + " on " + what);
                    }
                    // Starting at i + 1 compares each pair once and no number with itself.
                    for (std::size_t j = i + 1; j < numbers.size(); ++j) {
                        if (touch(letters, numbers[j].first)) fault(where + " on " + numbers[j].second);
                    }
                }
                // The rows of the feed are held to the same rule against the fixed readouts, with
                // or without a number nearby.
                for (const auto& [row, what] : feedRows) {
                    for (const auto& [readout, other] : readouts) {
                        if (touch(row, readout)) fault(what + " on \"" + other + "\" at " + Describe(readout));
                    }
                }
                return false;
            },
            120);
        EXPECT_GT(frames, 1000) << fight.what << " at level " << fight.level;
        EXPECT_EQ(faults, 0) << fight.what << " at level " << fight.level << ", first at " << firstFault;
    }
    // Totals over all the fights. They show that head shots, numbers near the sides, the
    // objective's numbers and numbers after a death did occur; otherwise the freedom from faults
    // would leave those cases untested.
    EXPECT_GT(headShots, 1000);
    EXPECT_GT(atTheSides, 300);
    EXPECT_GT(objective, 1000);
    EXPECT_GT(whileDead, 60);
}

TEST_F(BattleScreens, TheFireMarkOfTheHardModeLooksPressedWhileItIsHeld) {
    EnterLevel(1, GameType::True);
    Wait(0.5f);
    const Node& mark = *Hud().shootMark;
    const Rect resting = Canvas::ScreenRect(mark);
    for (const bool held : {true, false}) {
        input::Push({held ? InputEvent::Kind::SecondFingerDown : InputEvent::Kind::SecondFingerUp});
        Wait(0.2f);
        // Both comparisons must equal held: smaller and darker than at rest while pressed, and
        // back to the resting look once released.
        EXPECT_EQ(Canvas::ScreenRect(mark).Size().x < resting.Size().x, held);
        EXPECT_EQ(mark.Get<Image>()->color.r < 1, held);
    }
}

TEST_F(BattleScreens, TheNextEliteGetsItsRingAfterOneWasKilledWhileAiming) {
    EnterLevel(1);
    const Vec3 ahead = Camera::Main()->GetNode().ToWorld({0, -2, 10});
    Hud().SpineTime(1, ahead);
    // The countdown is broken off as it is when its marksman dies. A ring that stayed closed after
    // this would fail the next check.
    Hud().CloseTime();
    EXPECT_FALSE(Shown("MarksmanRing"));
    Hud().SpineTime(0.5f, ahead);
    Step();
    EXPECT_TRUE(Shown("MarksmanRing"));
    // The ring counts down from 3 seconds, so half a second of aiming leaves 2.5.
    EXPECT_EQ(Hud().SpinCdTime->cdText->text, "2.5");
}

TEST_F(BattleScreens, TwoMarksmenShareTheRingWithWhicheverShootsFirst) {
    EnterLevel(1);
    const Node& eye = Camera::Main()->GetNode();
    const Vec3 left = eye.ToWorld({-3, -2, 10}), right = eye.ToWorld({3, -2, 10});
    const CdTime& ring = *Hud().SpinCdTime;
    // Compares positions along the world's x, which tells left from right as long as the camera
    // looks the way the level starts.
    const auto ringOnLeft = [&] { return ring.GetNode().Position().x < eye.Position().x; };
    // Each frame both aim, in either order; the left one has aimed a second longer.
    for (const float aimed : {2.0f, 2.5f}) {
        Hud().SpineTime(aimed, left);
        Hud().SpineTime(aimed - 1, right);
        Step();
        EXPECT_TRUE(ringOnLeft()) << aimed;
        // The same two marksmen 0.1 seconds later, now reported in the opposite order. If the last
        // report simply won, one of the two frames would put the ring on the right.
        Hud().SpineTime(aimed - 1 + 0.1f, right);
        Hud().SpineTime(aimed + 0.1f, left);
        Step();
        EXPECT_TRUE(ringOnLeft()) << aimed;
        // The time left belongs to the one who shoots first: 3 - 2 - 0.1 gives 0.9, and for 2.5 it
        // is 0.4.
        EXPECT_EQ(ring.cdText->text, fmt::format("{:.1f}", 3 - aimed - 0.1f));
    }
    // Once the left one has fired, the right one's shot is the next.
    Hud().SpineTime(3.1f, left);
    Hud().SpineTime(2.1f, right);
    Step();
    EXPECT_FALSE(ringOnLeft());
    EXPECT_EQ(ring.cdText->text, "0.9");
    EXPECT_EQ(ring.GetNode().LocalScale(), Vec3(1));
}

TEST_F(BattleScreens, EachReviveOfAHeroTakesOneVideoAndProtectsHimForAWhile) {
    EnterLevel(kLevelWithoutPerk, GameType::Hero);
    for (int death = 1; death <= 2; ++death) {
        Body().damage(1e6f);
        Tap("Resurrection");
        WatchVideo();
        EXPECT_EQ(Player().Task_TodayWatchAdCount, death);
        EXPECT_FALSE(Paused());
        // A second deadly blow right after the revive must change nothing: the health, its text
        // and its bar are all still full a second later.
        Body().damage(1e6f);
        Wait(1);
        EXPECT_EQ(Body().hp, Body().m_hp);
        EXPECT_EQ(Hud().HpText->text, "100");
        EXPECT_EQ(Hud().playerHpSlider->fillAmount, 1);
        // Waits until the protection has run out; otherwise the next round's blow would not kill
        // and no revive would be offered.
        Wait(4.1f);
    }
}

TEST_F(BattleScreens, TheGuideToShootingWaitsUnderTheHerosDialogs) {
    EnterLevel(1, GameType::Hero);
    const auto guideShown = [] { return Shown("HardGuide/Shoot") || Shown("HardGuide/Aim"); };
    Wait(0.3f);
    EXPECT_FALSE(guideShown()) << "over the perk choice";
    Tap("Perk1");
    EXPECT_TRUE(guideShown()) << "in the fight";
    // A perk may have made him nimble.
    for (int shot = 0; shot < 20 && Body().hp > 0; ++shot) Body().damage(1e6f);
    play.WaitFor("Resurrection");
    EXPECT_FALSE(guideShown()) << "over the revive";
    Tap("Resurrection");
    WatchVideo();
    EXPECT_TRUE(guideShown()) << "after the revive";
}

TEST_F(BattleScreens, AHeroWhoSkipsTheReviveVideoHasGivenUp) {
    EnterLevel(kLevelWithoutPerk, GameType::Hero);
    Body().damage(1e6f);
    Tap("Resurrection");
    // Closes the video before it has run its length. The result must then follow without a second
    // offer.
    Tap("AdClose");
    ASSERT_TRUE(WaitForResult(5));
    EXPECT_FALSE(Game().GetFailure());
}

TEST_F(BattleScreens, TheLevelWaitsForBothTheBriefingAndTheTrialOffer) {
    // Both orders are tried, so that neither dialog may release the pause on behalf of the other.
    // The first round also refuses the video and keeps the main gun, while the second watches it
    // and holds the trial gun.
    for (const bool briefingFirst : {true, false}) {
        EnterLevel(kLevelWithBriefing);
        UiMananger::Open<UiWeaponTryOut>(UIType::UiWeaponTryOut)->m_Info(GunId(GunType::AK47));
        if (briefingFirst) {
            UiMananger::Get().ClosePanel(UIType::UISceneDesPanel);
            Tap("TryGun");
            Tap("AdClose");
            EXPECT_TRUE(Gun().HoldsMainGun());
        } else {
            Tap("TryGun");
            WatchVideo();
            EXPECT_FALSE(Gun().HoldsMainGun());
        }
        // One dialog is still open at this point, and the single Close below must be enough to set
        // the game going.
        EXPECT_TRUE(Paused());
        Tap("Close");
        EXPECT_FALSE(Paused());
    }
}

TEST_F(BattleScreens, TheAimSpeedStepsInTwosAndADragIsKeptOnClosing) {
    EnterLevel(1);
    Tap("Settings");
    // The speed starts at 10. The second 0 shows that a step below the lower end is ignored, as
    // the step to 22 does for the upper end at 20.
    for (const int expected : {8, 6, 4, 2, 0, 0}) {
        Tap("Slower");
        EXPECT_EQ(Player().Sensitivity, expected);
    }
    for (int expected = 2; expected <= 22; expected += 2) {
        Tap("Faster");
        EXPECT_EQ(Player().Sensitivity, std::min(expected, 20));
    }
    // The drag moves the slider without writing the speed: it still reads 20 until Yes closes the
    // settings and stores the 0.
    play.Drag(Driver::PointOn("Speed"), Driver::PointOn("Slower"));
    EXPECT_EQ(Player().Sensitivity, 20);
    Tap("Yes");
    EXPECT_EQ(Player().Sensitivity, 0);
    EXPECT_FALSE(Paused());
}

TEST_F(BattleScreens, LeavingAHeroChainMustBeConfirmedAndCostsStamina) {
    EnterLevel(kLevelWithoutPerk, GameType::Hero);
    const int stamina = Player().tili;
    // Backing out of the confirmation must end the whole settings dialog, not just the question,
    // and let the game run on.
    for (const char* step : {"Settings", "MainPage", "ButtonCancel"}) Tap(step);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Game().IsSetting);

    for (const char* step : {"Settings", "MainPage", "ButtonExit"}) Tap(step);
    ASSERT_TRUE(WaitForScene(Constant::StartSceneName));
    // Measured against the count taken before both attempts, so the cancelled one must have cost
    // nothing and the confirmed one exactly 1.
    EXPECT_EQ(Player().tili, stamina - 1);
    EXPECT_FALSE(Paused());
}

}  // namespace
