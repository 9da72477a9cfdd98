#include "battle/hud/world_marks.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/resources/resource.h"
#include "platform/per_run.h"
#include "platform/random.h"
#include "platform/time/game_time.h"
#include "platform/ui/ui_tweens.h"

namespace {

constexpr Vec2 kOffScreen = kScreenSize * -2.0f;

constexpr Vec3 kRingOffset{0, 2, 0};
constexpr float kFullRingSeconds = 5;
constexpr float kSecondsAfterShot = 1;
constexpr float kRingShrinkPerFrame = game_time::kPhysicsStep * 5;

constexpr Vec3 kNumberOffset{0, 1.3f, 0};
constexpr float kNumberScatter = 1.1f;
/// Heights above the template's place, in canvas units, that damage numbers take in turn. With the two sides they make
/// six places where a burst's numbers start, so that it spreads even on a far enemy, whose drift looks small.
constexpr float kNumberRows[] = {0, 40, 80};
constexpr Color kGoldColor = Color::Bytes(238, 185, 0);
constexpr Color kHeadShotColor = Color::Hex(0xF01818);

PerRun<Random> scatter;
PerRun<int> damageNumbersShown;

/// Level, to the right of where the main camera looks.
Vec3 AcrossTheView() {
    const Camera* eye = Camera::Main();
    const Vec3 right = eye ? eye->GetNode().Right() : kRight;
    const Vec3 level{right.x, 0, right.z};
    return glm::length(level) > 1e-3f ? glm::normalize(level) : kRight;
}

}  // namespace

void PlaceOver(Node& widget, Vec3 worldPoint) {
    const Vec3 seen = Camera::Main()->WorldToScreenPoint(worldPoint);
    widget.SetPosition(Canvas::ScreenToWorld(seen.z > 0 ? Vec2(seen) : kOffScreen));
}

void CdTime::Offer(float time, Vec3 vector3) {
    if (!first_ || UntilShot(time) < UntilShot(first_->time)) first_ = Aim{time, vector3};
}

float CdTime::UntilShot(float time) const {
    return time < cd ? cd - time : 2 * cd + kSecondsAfterShot - time;
}

void CdTime::OnAnimate() {
    if (const auto aim = std::exchange(first_, std::nullopt)) Snipe(aim->time, aim->position);
}

void CdTime::Snipe(float time, Vec3 vector3) {
    using enum ClassEnum::State;
    Node& marker = GetNode();
    // An earlier time is a new aim: the same elite's next one, or another elite's after the ring moved to him.
    if (time < std::exchange(shownTime_, time)) SpnieState = One;
    switch (SpnieState) {
    case Exit: SpnieState = One; break;
    case One:
        spnieImage->sprite = Resource::Get().spnieStart;
        marker.SetLocalScale(1);
        SpnieState = Start;
        [[fallthrough]];
    case Start:
        cdText->text = fmt::format("{:.1f}", std::clamp(cd - time, 0.0f, kFullRingSeconds));
        cdImage->fillAmount = Clamp01((cd - time) / kFullRingSeconds);
        if (time >= cd) SpnieState = Update;
        break;
    case Update:
        spnieImage->sprite = Resource::Get().spnieExit;
        marker.SetLocalScale(marker.LocalScale() * (1 - kRingShrinkPerFrame));
        if (time >= cd + kSecondsAfterShot) SpnieState = Exit;
        break;
    }
    PlaceOver(marker, vector3 + kRingOffset);
}

void CdTime::Hide() {
    GetNode().SetLocalScale(0);
    SpnieState = ClassEnum::State::One;
    first_.reset();
    shownTime_ = 0;
}

void TextMove::Move(float damage, Vec3 pos, bool isGold, bool isHead) {
    IsOpen = false;
    worldPoint_ = pos + kNumberOffset;
    // A gold amount grows out of its point with its coin. A damage number grows where it stands, beside its point, so
    // that even a fresh one leaves the enemy under the crosshair in sight.
    GetNode().SetLocalScale(isGold ? 0 : 1);
    text->GetNode().SetLocalScale(isGold ? 1 : 0);
    _Gold->alpha = isGold ? 1 : 0;
    // Red letters drown in a dark outline.
    text->outlineColor = isHead ? kWhite : kBlack;
    text->format.size = isGold ? goldSize : isHead ? headShotSize : damageSize;
    // Damage numbers take turns on the two sides of their point and at three heights above it, so that a fast gun's
    // burst spreads over all of them; a gold amount stays beside its coin.
    const int turn = isGold ? 0 : ++*damageNumbersShown;
    const bool left = !isGold && turn % 2 == 0;
    Place(left, kNumberRows[turn / 2 % std::size(kNumberRows)]);
    if (isGold) {
        ShowGold(damage);
    } else {
        ShowDamage(damage, isHead, left);
    }
}

void TextMove::Place(bool left, float above) {
    Node& box = text->GetNode();
    if (!templatePlace_) templatePlace_ = box.LocalPosition();
    const Vec3 at = *templatePlace_;
    box.SetLocalPosition({left ? -at.x : at.x, at.y + above, at.z});
    box.SetPivot({left ? 1.0f : 0.0f, box.Pivot().y});
    text->format.align = left ? Align::Right : Align::Left;
}

void TextMove::OnAnimate() {
    if (!IsOpen) PlaceOver(GetNode(), worldPoint_);
}

void TextMove::ShowGold(float amount) {
    text->text = fmt::format("+{:.0f}", amount);
    text->color = kGoldColor;
    Sequence(*this)
        .Append(tween::Scale(GetNode(), 1, 1.5f))
        .Join(tween::Field(*this, worldPoint_, worldPoint_ + kUp, 1))
        .Append(tween::Fade(*text, 0, 0.1f))
        .Join(tween::Fade(*_Gold, 0, 0.1f))
        .OnComplete([this] { IsOpen = true; });
}

void TextMove::ShowDamage(float amount, bool isHead, bool left) {
    text->text = fmt::format("- {:.0f}", amount);
    text->color = (isHead ? kHeadShotColor : kWhite).WithAlpha(0);
    // The sideways part of the drift runs across the view rather than along a world axis, which may point at the
    // player, and away from the side the number sits on: a burst fans out to both sides of the target, whichever
    // way he looks, and leaves it in sight.
    const float across = std::abs(scatter->Float(-kNumberScatter, kNumberScatter));
    const float up = scatter->Float(-kNumberScatter, kNumberScatter);
    const Vec3 drift = AcrossTheView() * (left ? -across : across) + kUp * up;
    Sequence(*this)
        .Append(tween::Fade(*text, 1, 0.1f))
        .Join(tween::Scale(text->GetNode(), scatter->Float(0.8f, 1.8f), 0.8f))
        .Join(tween::Field(*this, worldPoint_, worldPoint_ + drift, 0.7f))
        .Insert(0.1f, tween::Fade(*text, 0, 1.4f).SetEase(Ease::InQuad))
        .OnComplete([this] { IsOpen = true; });
}
