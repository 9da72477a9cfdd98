#include "battle/hud/world_marks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "battle/hud/hud.h"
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
/// How far past an enemy's side his numbers keep, in metres, so that they also clear the crosshair while it is on his
/// edge. Far off this is next to nothing, and the template's own offset keeps them apart.
constexpr float kPastHisSide = 0.25f;
/// Heights from the point, in canvas units, of the rows that damage numbers take in turn on the two sides of their
/// enemy. The rows are far enough apart for two head-shot numbers at their largest.
constexpr float kNumberRows[] = {-72, 0, 72, 144};
constexpr int kNumberPlaces = 2 * std::size(kNumberRows);
/// How far a damage number drifts outwards, in canvas units: never into the next place of its row.
constexpr float kLeastDrift = 40, kMostDrift = 80;
constexpr float kLeastScale = 1, kMostScale = 1.2f;
/// Letters keep this far inside the screen's edges, and below the medals, whose glow reaches down to this height.
constexpr float kScreenMargin = 12;
constexpr float kMedalsBottom = 390 - kScreenMargin;
/// Letters closer than this to the crosshair or to another number's letters read as touching them.
constexpr float kLeastGap = 4;
constexpr Color kGoldColor = Color::Bytes(238, 185, 0);
constexpr Color kHeadShotColor = Color::Hex(0xF01818);

PerRun<Random> scatter;
PerRun<int> damageNumbersShown, numbersShown;
/// The damage number that holds each place.
PerRun<std::array<Ref<TextMove>, kNumberPlaces>> placeHolders;

/// Where the letters of a text are drawn on the screen, which may be far narrower than its rectangle.
Rect LettersOf(const Text& text) {
    const Rect box = Canvas::ScreenRect(text.GetNode());
    const Vec2 size = text.GetNode().Size();
    if (size.x <= 0 || size.y <= 0) return {box.Centre(), box.Centre()};
    const Vec2 shown = text.Layout().extent / size * box.Size();
    const float left = text.format.align == Align::Left    ? box.min.x
                       : text.format.align == Align::Right ? box.max.x - shown.x
                                                           : box.Centre().x - shown.x / 2;
    const float bottom = box.Centre().y - shown.y / 2;
    return {{left, bottom}, {left + shown.x, bottom + shown.y}};
}

/// Shown with letters, and neither faded out nor shrunk away.
bool IsRead(const Text& text) {
    if (text.text.empty() || text.color.a <= 0 || !text.GetNode().Active()) return false;
    for (const Node* above = &text.GetNode(); above; above = above->Parent()) {
        if (above->LocalScale().x == 0 || above->LocalScale().y == 0) return false;
        if (const auto* group = above->Get<CanvasGroup>(); group && group->alpha <= 0) return false;
    }
    return true;
}

/// Level, to the right of where the main camera looks.
Vec3 AcrossTheView() {
    const Camera* eye = Camera::Main();
    const Vec3 right = eye ? eye->GetNode().Right() : kRight;
    const Vec3 level{right.x, 0, right.z};
    return glm::length(level) > 1e-3f ? glm::normalize(level) : kRight;
}

bool TooClose(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x + kLeastGap && b.min.x < a.max.x + kLeastGap && a.min.y < b.max.y + kLeastGap &&
           b.min.y < a.max.y + kLeastGap;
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

void TextMove::Move(float damage, Vec3 pos, bool isGold, bool isHead, Node* over, float halfWidth) {
    IsOpen = false;
    shownAs_ = ++*numbersShown;
    besideHim_ = halfWidth + kPastHisSide;
    worldPoint_ = pos + kNumberOffset;
    over_ = isGold ? nullptr : over;
    if (over) aboveHim_ = worldPoint_ - over->Position();
    // A gold amount grows out of its point with its coin. A damage number grows where it stands, beside its point, so
    // that even a fresh one leaves the enemy under the crosshair in sight.
    GetNode().SetLocalScale(isGold ? 0 : 1);
    text->GetNode().SetLocalScale(isGold ? 1 : 0);
    _Gold->alpha = isGold ? 1 : 0;
    // Red letters drown in a dark outline.
    text->outlineColor = isHead ? kWhite : kBlack;
    text->format.size = isGold ? goldSize : isHead ? headShotSize : damageSize;
    gold_ = isGold;
    place_ = Vec2(0);
    placeTaken_ = -1;
    // Damage numbers take turns on the two sides of their enemy, in rows above one another, so that a fast gun's burst
    // fills a column on each side. A number still showing in the place taken makes way; a gold amount stays beside
    // its coin.
    left_ = false;
    if (!isGold) {
        for (Node& sibling : GetNode().Parent()->Children()) {
            if (&sibling != &GetNode()) sibling.Get<TextMove>()->MakeWayFor(over);
        }
        const int turn = (*damageNumbersShown)++;
        left_ = turn % 2 == 1;
        place_.y = kNumberRows[turn / 2 % std::size(kNumberRows)];
        placeTaken_ = turn % kNumberPlaces;
        Ref<TextMove>& holder = (*placeHolders)[placeTaken_];
        if (holder && holder.Get() != this && !holder->IsOpen && holder->placeTaken_ == placeTaken_) holder->Retire();
        holder = this;
    }
    Place(left_);
    show_.Kill();
    if (isGold) {
        ShowGold(damage);
    } else {
        ShowDamage(damage, isHead);
    }
    OnAnimate();
}

void TextMove::Place(bool left) {
    Node& box = text->GetNode();
    if (!templatePlace_) templatePlace_ = box.LocalPosition();
    const Vec3 at = *templatePlace_;
    box.SetLocalPosition({left ? -at.x : at.x, at.y, at.z});
    box.SetPivot({left ? 1.0f : 0.0f, box.Pivot().y});
    text->format.align = left ? Align::Right : Align::Left;
}

void TextMove::MakeWayFor(const Node* enemy) {
    if (!IsOpen && !gold_ && placeTaken_ >= 0 && over_.Get() != enemy) Retire();
}

void TextMove::Retire() {
    show_.Kill();
    placeTaken_ = -1;
    text->color.a = 0;
    _Gold->alpha = 0;
    IsOpen = true;
}

Rect TextMove::Letters() const {
    return LettersOf(*text);
}

void TextMove::KeepClear() {
    const Rect letters = Letters();
    if (letters.Empty()) return;
    if (crosshair && crosshair->Active() && TooClose(letters, Canvas::ScreenRect(*crosshair))) return Retire();
    if (readouts) {
        for (const Text* readout : *readouts) {
            if (readout && IsRead(*readout) && TooClose(letters, LettersOf(*readout))) return Retire();
        }
    }
    for (Node& sibling : GetNode().Parent()->Children()) {
        TextMove& other = *sibling.Get<TextMove>();
        if (&other == this || other.IsOpen || other.text->color.a <= 0 || !TooClose(letters, other.Letters())) continue;
        if (other.shownAs_ > shownAs_) return Retire();
        other.Retire();
    }
}

void TextMove::OnAnimate() {
    if (IsOpen) return;
    if (over_) worldPoint_ = over_->Position() + aboveHim_;
    const Camera& eye = *Camera::Main();
    const Vec3 seen = eye.WorldToScreenPoint(worldPoint_);
    if (seen.z <= 0) return GetNode().SetPosition(Canvas::ScreenToWorld(kOffScreen));
    const float clearance =
        gold_ ? 0 : glm::distance(Vec2(seen), Vec2(eye.WorldToScreenPoint(worldPoint_ + AcrossTheView() * besideHim_)));
    GetNode().SetPosition(Canvas::ScreenToWorld(OnScreen(Vec2(seen), clearance)));
    KeepClear();
}

Vec2 TextMove::OnScreen(Vec2 point, float clearance) const {
    Vec2 at = point + Vec2{left_ ? -clearance - place_.x : clearance + place_.x, place_.y};
    // The letters at their largest, from the node.
    const Vec3 template_ = templatePlace_.value_or(Vec3(0));
    const Vec2 letters = text->Layout().extent * endScale_;
    const float inner = left_ ? -template_.x : template_.x;
    const float least = left_ ? inner - letters.x : inner, most = left_ ? inner : inner + letters.x;
    at.x = std::clamp(at.x, kScreenMargin - least, kScreenSize.x - kScreenMargin - most);
    at.y = std::clamp(at.y, kScreenMargin - template_.y + letters.y / 2,
                      kScreenCentre.y + kMedalsBottom - template_.y - letters.y / 2);
    if (!scope || !scope->Active()) return at;

    // Moved as little as it takes towards the middle: first its rows, far enough in for its width to fit across the
    // lens there, then along them.
    const float radius = UICon::kClearLensRadius;
    const Vec2 half = letters / 2.0f;
    const Vec2 middle = at + Vec2{(least + most) / 2, template_.y} - kScreenCentre;
    Vec2 kept = middle;
    const float highest = std::sqrt(std::max(radius * radius - half.x * half.x, 0.0f)) - half.y;
    kept.y = std::clamp(kept.y, -std::max(highest, 0.0f), std::max(highest, 0.0f));
    const float farthestRow = std::abs(kept.y) + half.y;
    const float widest = std::sqrt(std::max(radius * radius - farthestRow * farthestRow, 0.0f)) - half.x;
    kept.x = std::clamp(kept.x, -std::max(widest, 0.0f), std::max(widest, 0.0f));
    return at + kept - middle;
}

void TextMove::ShowGold(float amount) {
    text->text = fmt::format("+{:.0f}", amount);
    text->color = kGoldColor;
    endScale_ = 1;
    show_ = Sequence(*this)
                .Append(tween::Scale(GetNode(), 1, 1.5f))
                .Join(tween::Field(*this, worldPoint_, worldPoint_ + kUp, 1))
                .Append(tween::Fade(*text, 0, 0.1f))
                .Join(tween::Fade(*_Gold, 0, 0.1f))
                .OnComplete([this] { IsOpen = true; });
}

void TextMove::ShowDamage(float amount, bool isHead) {
    text->text = fmt::format("- {:.0f}", amount);
    text->color = (isHead ? kHeadShotColor : kWhite).WithAlpha(0);
    endScale_ = scatter->Float(kLeastScale, kMostScale);
    // Outwards, away from the enemy, whichever side of him the number is on and whichever way the player looks.
    const float drift = scatter->Float(kLeastDrift, kMostDrift);
    show_ = Sequence(*this)
                .Append(tween::Fade(*text, 1, 0.1f))
                .Join(tween::Scale(text->GetNode(), endScale_, 0.8f))
                .Join(tween::Field(*this, place_.x, drift, 0.7f))
                .Insert(0.1f, tween::Fade(*text, 0, 1.4f).SetEase(Ease::InQuad))
                .OnComplete([this] { IsOpen = true; });
}
