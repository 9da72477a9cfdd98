/*
 * Fights a battle through two simulated fingers: one drags across the shoot area to turn the view,
 * the other presses the shoot mark. Each call of Play replaces a missing or dead target, counts
 * the frames the crosshair has been on or off something shootable, then steers and works the
 * trigger or the scope. The counters, the target and the aim error carry over from call to call,
 * and times are compared with the frame number, so Play belongs in every frame of the fight, once.
 */
#include "playtest/marksman.h"

#include <algorithm>

#include "battle/enemies/npc_basic.h"
#include "battle/hud/hud.h"
#include "battle/player/gun_controller.h"
#include "battle/waves/wave_manager.h"
#include "core/game_manager/game_manager.h"
#include "platform/time/game_time.h"

namespace {

using Kind = InputEvent::Kind;

// Times are in frames, lengths on the screen in pixels.
constexpr int kReaction = 18;
// The least time a finger stays up: the thumb between two strokes, the trigger finger between two
// scoped shots.
constexpr int kRegrip = 6;
constexpr int kWaverEvery = 20;
/// How long he goes on firing after the crosshair has slipped off.
constexpr int kTriggerLag = 9;
constexpr int kScopeSteadying = 15;

// In pixels a frame. At 2.8 pixels a degree, the limit takes hold once the crosshair is about 7
// degrees off.
constexpr float kFastestMove = 20;
constexpr float kMovePerDegree = 2.8f;
constexpr float kThumbReach = 230;
/// In the shoot rectangle's own space, well on its turning side.
constexpr Vec3 kThumbRest{0, -280, 0};

constexpr float kAimErrorDegrees = 0.6f;
constexpr float kScopedErrorDegrees = 0.2f;
constexpr float kLastStepsMetres = 1;
constexpr float kHeadShotShare = 0.3f;
/// An elite is worth turning this much further for.
constexpr float kEliteUrgencyDegrees = 25;

PlayerCon& Gun() {
    return *PlayerCon::_instance;
}

bool Scoped() {
    return Gun().camera->fieldOfView < PlayerCon::kFieldOfView / 2;
}

// Any hit on the shootable layer counts, not just the chosen target, so an enemy who crosses the
// line of fire is shot at too.
bool CrosshairOnSomething() {
    const Ray ray = Gun().camera->ScreenPointToRay(kScreenCentre);
    return static_cast<bool>(physics::Raycast(ray, Gun().camera->farPlane, 1u << kShootableLayer));
}

/// Degrees to the right and upwards from the crosshair.
Vec2 Bearing(Vec3 point) {
    // In camera space z points ahead: a point at x = 1, y = 0, z = 1 lies 45 degrees to the right
    // and 0 up.
    const Vec3 seen = Gun().camera->GetNode().ToLocal(point);
    return glm::degrees(Vec2{std::atan2(seen.x, seen.z), std::atan2(seen.y, std::hypot(seen.x, seen.z))});
}

Vec3 MarkOn(const NpcBasic& enemy, bool head) {
    if (enemy.weaponType == ClassEnum::WeaponType::UAV) return enemy.weapon->GetInChildren<Collider>()->WorldCentre();
    const Vec3 face = enemy.HeadBoxCollider->WorldCentre();
    return head ? face : Lerp(enemy.BoxCollider->WorldCentre(), face, 0.45f);
}

/// Shots pass through walls, and he cannot tell what a wall hides. So he waits for an enemy's last steps.
bool OutOfCover(const NpcBasic& enemy) {
    // One with no way in fights from where he stands.
    if (enemy.movePosList.empty() || !enemy.movePosList.back()) return true;
    const Vec3 post = enemy.movePosList.back()->GetNode().Position();
    return enemy.IsMoveOver || enemy.IsAttack || glm::distance(enemy.GetNode().Position(), post) < kLastStepsMetres;
}

// The lowest value wins. An elite 30 degrees off scores 5 and is taken before an ordinary enemy 10
// degrees off.
float Reluctance(const NpcBasic* enemy) {
    const float urgency = enemy->NpcType == ClassEnum::NpcType::Elite ? kEliteUrgencyDegrees : 0;
    return glm::length(Bearing(MarkOn(*enemy, false))) - urgency;
}

Vec2 ThumbRest() {
    return Canvas::WorldToScreen(UICon::instance->GetShootRect().ToWorld(kThumbRest));
}

Vec2 ShootMark() {
    return Canvas::ScreenRect(*UICon::instance->shootMark).Centre();
}

}  // namespace

void Finger::Press(Vec2 point) {
    // Pressing a finger that is already down changes nothing, neither its place nor its age, so
    // callers may press in every frame.
    if (std::exchange(down_, true)) return;
    position_ = point;
    changed_ = game_time::Frame();
    input::Push({Kind::Down, id_, position_});
}

void Finger::MoveBy(Vec2 offset) {
    position_ += offset;
    input::Push({Kind::Move, id_, position_});
}

void Finger::Lift() {
    if (!std::exchange(down_, false)) return;
    changed_ = game_time::Frame();
    input::Push({Kind::Up, id_, position_});
}

long Finger::Age() const {
    return game_time::Frame() - changed_;
}

void Marksman::LiftFingers() {
    thumb_.Lift();
    trigger_.Lift();
}

void Marksman::Play() {
    if (!target_ || target_->isDie) ChooseTarget();
    const bool onTarget = CrosshairOnSomething();
    // One of the two counters is 0 in every frame; the other is the length of the current run.
    framesOnTarget_ = onTarget ? framesOnTarget_ + 1 : 0;
    framesOffTarget_ = onTarget ? 0 : framesOffTarget_ + 1;

    if (!target_) {
        // Without a target the lag still applies, but a scoped view is let go at once.
        if (framesOffTarget_ > kTriggerLag || Scoped()) LiftFingers();
        return;
    }
    if (game_time::Frame() >= reactsAt_) Steer();
    if (Gun().Holds(GunProp::sniper)) {
        WorkScope();
    } else if (GameMananger::Get().GetIsManual()) {
        WorkTrigger();
    }
}

void Marksman::ChooseTarget() {
    std::vector<NpcBasic*> exposed;
    for (const Node* node : WaveMnanger::_instance->targetList) {
        NpcBasic* enemy = node->Get<NpcBasic>();
        if (!enemy->isDie && OutOfCover(*enemy)) exposed.push_back(enemy);
    }
    target_ = exposed.empty() ? nullptr : std::ranges::min(exposed, {}, Reluctance);
    if (!target_) return;
    reactsAt_ = game_time::Frame() + kReaction;
    // A DunPai is always aimed at in the head, and then no number is drawn from the dice.
    aimsAtHead_ = target_->weaponType == ClassEnum::WeaponType::DunPai || dice_.Float() < kHeadShotShare;
}

void Marksman::Waver() {
    const float most = Scoped() ? kScopedErrorDegrees : kAimErrorDegrees;
    error_ = {dice_.Float(-most, most), dice_.Float(-most, most)};
}

void Marksman::Steer() {
    if (!thumb_.Down()) {
        if (thumb_.Age() >= kRegrip) thumb_.Press(ThumbRest());
        return;
    }
    // A long turn is made of strokes. At 20 pixels a move the twelfth brings the thumb to 240,
    // past its reach of 230; the next frame lifts it, and it comes down again at its rest after
    // the regrip.
    if (glm::distance(thumb_.Position(), ThumbRest()) > kThumbReach) return thumb_.Lift();

    if (game_time::Frame() % kWaverEvery == 0) Waver();
    const Vec2 move = (Bearing(MarkOn(*target_, aimsAtHead_)) + error_) * kMovePerDegree;
    // Shortens long moves only. 20 degrees ask for 56 pixels, which are divided by 2.8 to give 20;
    // without the lower bound of 1, a move of 2 pixels would be stretched to 20 and overshoot.
    thumb_.MoveBy(move / std::max(1.0f, glm::length(move) / kFastestMove));
}

void Marksman::WorkTrigger() {
    if (framesOnTarget_ > 0) trigger_.Press(ShootMark());
    if (framesOffTarget_ > kTriggerLag) trigger_.Lift();
}

void Marksman::WorkScope() {
    const bool manual = GameMananger::Get().GetIsManual();
    if (manual && framesOnTarget_ > 0 && trigger_.Age() >= kRegrip) trigger_.Press(ShootMark());

    Finger& firing = manual ? trigger_ : thumb_;
    // Steadying counts from the moment the view is scoped. This must follow the press above, which
    // needs a count above 0 while the view is still unscoped.
    if (!Scoped()) framesOnTarget_ = 0;
    if (framesOnTarget_ >= kScopeSteadying) firing.Lift();
}
