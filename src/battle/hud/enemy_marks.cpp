/*
 * Draws what the HUD ties to points in the world: an enemy's health bar, floating damage and gold
 * numbers, the aiming rings and the arrow to the wave's target. The bar serves one enemy at a time
 * and lives as long as its tween, whose updates keep it over him and whose end hides it. A ray
 * through the screen's middle finds the enemy last aimed at, which decides whether a late damage
 * number still appears.
 */
#include <algorithm>
#include <cmath>

#include "battle/enemies/npc_basic.h"
#include "battle/hud/hud.h"
#include "battle/hud/kill_feed.h"
#include "battle/hud/world_marks.h"
#include "battle/objectives/objective_manager.h"
#include "battle/player/player_body.h"
#include "battle/waves/wave_manager.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui_tweens.h"

namespace {

constexpr float kBarHeight = 2;
constexpr float kLowerBarHeight = 1;
/// Up to this distance the bar has its full size.
constexpr float kBarFullSizeDistance = 9;
constexpr float kSmallestBarScale = 0.5f;
constexpr float kBarGlimpseSeconds = 0.1f;
constexpr float kBarDrainSeconds = 0.2f;

/// Beyond any enemy of a level.
constexpr float kCrosshairRange = 1000;

constexpr float kArrowFadeInSeconds = 0.3f;
constexpr float kArrowFadeOutSeconds = 0.1f;

}  // namespace

void UICon::HpShow(NpcBasic* npcBasic, float dir, bool Islower, bool IsShow) {
    if (!npcBasic) return;
    const bool hidden = HpCanvasGroup->alpha == 0;
    const bool another = std::exchange(barEnemy_, npcBasic) != npcBasic;
    barIsLower_ = Islower;

    HpSlider->fillAmount = npcBasic->GetHp();
    // A new enemy's grey bar starts level with his own, or it would drain from where the enemy
    // before him left it.
    if (another) GrayHpSlider->fillAmount = HpSlider->fillAmount;
    enemyBarTween_.Kill();
    // A glimpse asked for while the bar is up takes the other branch, so the bar keeps its size
    // and the grey part still drains. A hit on a hidden bar drains too, at the size of the last
    // glimpse.
    if (IsShow && hidden) {
        ShowEnemyBar(dir);
    } else {
        DrainEnemyBar();
    }
    enemyBarTween_.OnUpdate([this] { SliderUpdateReset(); }).OnComplete([this] { HpCanvasGroup->alpha = 0; });
    HpCanvasGroup->alpha = 1;
    SliderUpdateReset();
}

void UICon::ShowEnemyBar(float distance) {
    GrayHpSlider->fillAmount = HpSlider->fillAmount;
    // At a distance of 12 the scale is 9 / 12 = 0.75. It stays at 1 up to 9, and at 0.5 from 18
    // on.
    HpCanvasGroup->GetNode().SetLocalScale(std::clamp(kBarFullSizeDistance / distance, kSmallestBarScale, 1.0f));
    enemyBarTween_ = tween::After(*this, kBarGlimpseSeconds);
}

void UICon::DrainEnemyBar() {
    enemyBarTween_ = tween::Fill(*GrayHpSlider, HpSlider->fillAmount, kBarDrainSeconds);
}

void UICon::SliderUpdateReset() {
    if (!barEnemy_) return;
    const float height = barIsLower_ ? kLowerBarHeight : kBarHeight;
    PlaceOver(HpCanvasGroup->GetNode(), barEnemy_->GetNode().Position() + kUp * height);
}

void UICon::HpMove(float damage, Vec3 pos, bool isGold, bool ishead, Node* over, float overHalfWidth) {
    // A bullet that was still in flight when the player turned to another enemy: its number would lie across him.
    if (!isGold && over && aimedAt_ && aimedAt_.Get() != over) return;
    FreeFloatingText().Move(damage, pos, isGold, ishead, over, overHalfWidth);
}

void UICon::FollowCrosshair() {
    const Camera* eye = Camera::Main();
    if (!eye) return;
    const RayHit hit = physics::Raycast(eye->ScreenPointToRay(kScreenCentre), kCrosshairRange, 1u << kShootableLayer);
    NpcBasic* enemy = hit ? hit.collider->GetNode().GetInParents<NpcBasic>() : nullptr;
    // With no enemy under the crosshair the last one is kept, so a sweep over empty ground and
    // back to him moves no numbers.
    if (!enemy || std::exchange(aimedAt_, &enemy->GetNode()) == &enemy->GetNode()) return;
    for (Node& number : floatingTexts->Children()) number.Get<TextMove>()->MakeWayFor(&enemy->GetNode());
}

TextMove& UICon::FreeFloatingText() {
    for (Node& node : floatingTexts->Children()) {
        // `IsOpen` marks a number that can be used again; a new one is made only when there is
        // none.
        if (TextMove& number = *node.Get<TextMove>(); number.IsOpen) return number;
    }
    TextMove& made = *floatingTexts->Instantiate(hpshowPre).Get<TextMove>();
    made.scope = image_Sniper;
    made.crosshair = sightBeadImage->GetNode();
    made.readouts = &Readouts();
    return made;
}

const std::vector<Ref<Text>>& UICon::Readouts() {
    // The search runs once and its result is kept, so a text added to the HUD afterwards is not in
    // the list.
    if (!readouts_.empty()) return readouts_;
    const auto passing = [&](const Node& node) {
        for (const Node* above = &node; above; above = above->Parent()) {
            if (above == floatingTexts.Get() || above == WordPool.Get() || above == &gridPanel->GetNode() ||
                above->Get<TextMoveSpacal>()) {
                return true;
            }
        }
        return false;
    };
    for (Text* text : GetNode().GetAllInChildren<Text>()) {
        if (!passing(text->GetNode())) readouts_.emplace_back(text);
    }
    return readouts_;
}

void UICon::SpineTime(float time, Vec3 vector3) {
    SpinCdTime->Offer(time, vector3);
}

void UICon::HuoJianPaoTime(float time, Vec3 vector3) {
    HuoJianTime->Offer(time, vector3);
}

void UICon::CloseTime() {
    SpinCdTime->Hide();
    HuoJianTime->Hide();
}

void UICon::NpcPointTo() {
    const Node* target = WaveMnanger::_instance ? WaveMnanger::_instance->GetTargetObj() : nullptr;
    const bool shown = target && PlayerMove::playerMove->hp > 0;
    // This runs in every physics step, so the fade starts only when the answer changes; otherwise
    // it would begin anew each time.
    if (std::exchange(arrowShown_, shown) != shown) {
        arrowFade_.Kill();
        arrowFade_ = tween::Fade(*pointToIamge, shown ? 1 : 0, shown ? kArrowFadeInSeconds : kArrowFadeOutSeconds);
    }
    if (!shown) return;

    Node& arrow = pointToIamge->GetNode();
    const Vec2 enemy = Vec2(Camera::Main()->WorldToScreenPoint(target->Position())) - kScreenCentre;
    // From the arrow to the enemy, both measured from the screen's middle. An enemy straight to
    // the right gives (1, 0), and the angle below is atan2(-1, 0) = -90 degrees, a quarter turn
    // clockwise.
    const Vec2 way = enemy - Vec2(arrow.LocalPosition());
    const float edge = kScreenCentre.x - arrow.Size().x;
    arrow.SetLocalPosition({enemy.x > 0 ? edge : -edge, 0, 0});
    // Unturned, the arrow points up.
    arrow.SetLocalAngles({0, 0, glm::degrees(std::atan2(-way.x, way.y))});
}
