/*
 * Runs the tutorial's steps from table rows. `OpenNov` chooses or ends a step, `Info` puts it on
 * the screen, and `OnFrame` keeps the hand and the bubble's tail on a target that moves. The save
 * holds which steps are done, so a finished step is not shown again. `target_` has to be set
 * before the hole, the bubble and the hand are, as they all read it.
 */
#include "hub/tutorial/novice_guide_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/events/event_manager.h"
#include "core/panels/pop_up_queue.h"
#include "core/save/save_manager.h"
#include "core/tables/constant.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "core/text/placeholders.h"
#include "hub/tutorial/guidance_masks.h"
#include "hub/tutorial/guide_report.h"
#include "hub/tutorial/tapping_hand.h"
#include "platform/scene/scenes.h"

namespace {

// In world units.
constexpr float kBubbleDistance = 20;
constexpr float kBubbleJump = 10;
constexpr float kLowestTargetAboveBubble = -11;

constexpr float kBubbleSeconds = 1;
constexpr float kTailMargin = 70;

// The reference leads into the save, so assigning to it records the step. The step must have an
// entry there, because the search result is dereferenced at once.
bool& IsDone(int step) {
    return std::ranges::find(SavedPlayer()._novDatas, step, &ClassEnum::NovData::ID)->IsNov;
}

bool IsChained(int step) {
    const NoviceGuideData* row = Data::GetNoviceGuideData(step);
    return row && row->IsNext == 1 && Data::GetNoviceGuideData(step + 1);
}

/// The hub only asks for the head of a chain. One that was left half way goes on where it stopped.
int ResumedStep(int head) {
    // With 2, 3 and 4 in a chain and 2 and 3 done, asking for 2 gives 4. The last step is not
    // chained, so the walk ends there even if it is done, and `Info` then declines to show it.
    int step = head;
    while (IsChained(step) && IsDone(step)) ++step;
    return step;
}

Vec3 ReachOf(int step) {
    return step == NoviceGuidePanel::kOpenBoxStep ? kHandReach * Vec3(-1, 1, 1) : kHandReach;
}

/// The upgrade button in a row of gun cards. Once the fragments are used up there is none, and only choosing another
/// gun ends the step.
const Node& UpgradeOrOtherCard(Node& row) {
    std::vector<const Node*> cards;
    row.Visit([&](Node& node) {
        if (node.Active() && node.Find("Upgrade")) cards.push_back(&node);
    });
    for (const Node* card : cards) {
        if (card->At("Upgrade").Active()) return card->At("Upgrade");
    }
    return cards.size() > 1 ? *cards[1] : row;
}

}  // namespace

void NoviceGuidePanel::OpenNov(int novID) {
    if (SavedPlayer()._iscloseNov) return;

    // While a chained step is current, any call completes it, whatever `novID` says.
    if (IsChained(_novId)) {
        NovExit();
    } else if (ResumedStep(novID) != _novId) {
        _novId = ResumedStep(novID);
        Info();
    } else if (noviceGuideData) {
        IsDone(_novId) = true;
        _NovComponentCon->SetActive(false);
    }
}

void NoviceGuidePanel::NovExit() {
    if (!noviceGuideData) return;

    HideHand();
    // Only the first completion is reported, for step 3 as "3.1".
    if (!std::exchange(IsDone(_novId), true)) ReportStep(".1");
    _NovComponentCon->SetActive(false);
    if (IsChained(_novId)) {
        ++_novId;
        Info();
    }
}

void NoviceGuidePanel::Info() {
    if (_novId == kChooseGunStep) EventManager::Broadcast(UIButtonEvent::SetNovWeaponItemShowPOS);
    noviceGuideData = Data::GetNoviceGuideData(_novId);
    shown_ = noviceGuideData && !IsDone(_novId);
    if (!shown_) return;

    ReportStep("");
    HideHand();
    _NovComponentCon->SetActive(true);
    // A growth tween left from the step before would otherwise undo the zero scale set next.
    tween::KillAll(*_novdesCon);
    _novdesCon->SetLocalScale(0);
    _Novdes->text = text::BreakLines(MyGame::GetStrLanguage(static_cast<STR>(noviceGuideData->Des)), '*');

    target_ = scenes::FindByTag(Tag::Nov + std::to_string(noviceGuideData->Tag));
    // Without a target the mask goes, the bubble stays at scale 0 and the hand stays hidden.
    _mask->GetNode().SetActive(target_ != nullptr);
    if (!target_) return;
    FrameTarget();
    bubbleMadeWay_ = false;
    ShowBubble();
    OnCLickMove();
}

void NoviceGuidePanel::FrameTarget() {
    // Only one controller may drive the mask, since each writes its own hole into the same image's
    // material.
    if (hole_) {
        hole_->SetEnabled(false);
        hole_->Remove();
    }
    Node& mask = _mask->GetNode();
    if (noviceGuideData->NoviceType == ClassEnum::NoviceRectType::Circle) {
        auto& circle = mask.Add<CircleGuidanceController>();
        circle.SetTarget(*target_);
        hole_ = circle;
    } else {
        auto& rect = mask.Add<RectGuidanceController>();
        rect.SetTarget(*target_);
        rect.MAwake();
        hole_ = rect;
    }
}

void NoviceGuidePanel::ShowBubble() {
    const Vec3 target = Canvas::ScreenToWorld(Canvas::ScreenRect(*target_).Centre());
    // A target at height 5 gets the bubble below it, at -15; one at -12 gets it above, at 8.
    const float side = target.y > kLowestTargetAboveBubble ? -1 : 1;
    // It grows where it is to stay and hops away from what it points at, so that at no moment of its coming it lies
    // on the hand or on the thing to tap.
    const Vec3 place{0, target.y + side * kBubbleDistance, target.z};
    _novdesCon->SetPosition(place);
    tween::Scale(*_novdesCon, 1, kBubbleSeconds);
    tween::Jump(*_novdesCon, place, side * kBubbleJump, 1, kBubbleSeconds);

    // Taking the absolute value first makes the result independent of the side the tail was on
    // before.
    tail->SetLocalPosition({0, -side * std::abs(tail->LocalPosition().y), 0});
    tail->SetLocalAngles({0, 0, side > 0 ? 0 : 180});
}

void NoviceGuidePanel::MakeWayForFlyingGold() {
    // This runs every frame, so the flag lets each branch act only when the panel comes or goes.
    if (PopUpQueue::IsShown(ClassEnum::UIType::UIMoneyPanel)) {
        if (std::exchange(bubbleMadeWay_, true)) return;
        tween::KillAll(*_novdesCon);
        _novdesCon->SetLocalScale(0);
    } else if (std::exchange(bubbleMadeWay_, false)) {
        ShowBubble();
    }
}

void NoviceGuidePanel::OnCLickMove() {
    Node& hand = Hand();
    // Starting at minus the reach makes the tap end on the parent's origin, which `OnFrame` puts
    // on the target: (33, -33) plus (-33, 33) is 0.
    hand.SetLocalPose(-ReachOf(_novId), hand.LocalRotation(), Vec3(kRestingHandScale));
    hand.SetActive(true);
    handLoop_ = TapForever(hand, ReachOf(_novId));
    OnFrame();
}

void NoviceGuidePanel::HideHand() {
    handLoop_.Kill();
    for (Node* hand : _Click_sprites) hand->SetActive(false);
}

void NoviceGuidePanel::OnFrame() {
    // `target_` is tested first: before the first step it is empty, and `Hand()` would throw on
    // index -1.
    if (!target_ || !shown_ || !Hand().Active()) return;
    MakeWayForFlyingGold();
    const Node& spot = _novId == kUpgradeGunStep ? UpgradeOrOtherCard(*target_) : *target_;
    const Vec2 point = Canvas::ScreenRect(spot).Centre();
    Hand().Parent()->SetPosition(Canvas::ScreenToWorld(point));

    // Keeps the tail off the bubble's ends: at a width of 600 it moves at most 230 to either side.
    const float farthest = _novdesCon->Size().x / 2 - kTailMargin;
    tail->SetLocalPosition({std::clamp(point.x - kScreenCentre.x, -farthest, farthest), tail->LocalPosition().y, 0});
}

void NoviceGuidePanel::ReportStep(std::string_view suffix) const {
    ReportGuideStep(fmt::format("{}{}", _novId, suffix), noviceGuideData->NovDes);
}

void NoviceGuidePanel::OnDestroy() {
    // A step that was put on the screen counts as done once the panel goes, even if it was not
    // completed.
    if (shown_) IsDone(_novId) = true;
}
