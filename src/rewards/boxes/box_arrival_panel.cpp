/*
 * Plays the arrival of a won box and decides between a slot and the offer to open it at once.
 * WaitInfo draws a kind, TakeSlot looks for a free slot, and an animation leads to Deliver, which
 * drops the box into the slot or opens the dialog. The slot is covered from the start, and
 * OnDisable uncovers it, so leaving the panel early can't leave it looking empty. The dialog's
 * video reports back through the VideoOpen event, which runs OpenBox.
 */
#include "rewards/boxes/box_arrival_panel.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/resources/resource.h"
#include "platform/random.h"
#include "platform/time/game_time.h"
#include "platform/ui/ui_tweens.h"
#include "rewards/boxes/box_rules.h"
#include "rewards/boxes/timed_box.h"
#include "rewards/cards/card_panel.h"

namespace {

constexpr int kRolls = 100;
constexpr float kBoxScale = 1.44f;
constexpr float kLightScale = 2.5f;
constexpr float kGrowSeconds = 0.4f;
constexpr Vec3 kLightTurn{0, 0, 40};
constexpr float kLightSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kJumpHeight = 10;
constexpr float kJumpSeconds = 0.2f;
constexpr float kDialogSeconds = 0.1f;

}  // namespace

void BoxShow::OnEnable() {
    // The panel is reused, so what the last showing left is undone: an endless spin, a light faded
    // to 0, and images hidden by the dialog. Scale 0 is where the growth in WaitInfo starts.
    spin_.Kill();
    for (Image* image : {box.Get(), light.Get()}) {
        image->color.a = 1;
        image->GetNode().SetLocalPose({}, kNoRotation, Vec3(0));
        image->GetNode().SetActive(true);
    }
    openboxPanel->SetActive(false);
}

void BoxShow::OnDisable() {
    // The exchange empties slot_ as well, so a later showing can't uncover a slot it doesn't hold.
    if (slot_) std::exchange(slot_, nullptr)->Cover(false);
}

void BoxShow::OnFirstFrame() {
    EventManager::AddEvent(UIButtonEvent::VideoOpen, *this, &BoxShow::OpenBox);
    Yes->onClick.Add(*this, [] { GameMananger::Get().ShowRewardAd(AdPlace::OpenBoxAtOnce); });
    No->onClick.Add(*this, [this] {
        PlayClik();
        game_time::SetScale(1);
        Close();
    });
}

void BoxShow::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::VideoOpen);
}

void BoxShow::WaitInfo() {
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::obtaiBox);
    ThisId = boxes::ArrivingKind(rng::Int(0, kRolls));
    GameMananger& game = GameMananger::Get();
    // A box already waiting keeps its place; the new draw fills in when there is none.
    if (game.boxID == boxes::kNone) game.boxID = ThisId;
    // Must come before the sprite is chosen, as it settles whether the slot's kind replaces the
    // drawn one.
    TakeSlot();
    // The slot takes the box that was waiting, which a day's big prize may have set, and that is the one shown on its
    // way in. With the slots full, the dialog offers the one drawn now.
    if (slot_) ThisId = slot_->ID;
    // Kinds count from 1 and sprites from 0, so kind 3 uses sprite 2. A kind of 0 would be out of
    // range.
    box->sprite = Resource::Get().boxSprite.at(ThisId - 1);

    Sequence(*this)
        .Append(tween::Scale(box->GetNode(), kBoxScale, kGrowSeconds).SetEase(Ease::InQuad))
        .Join(tween::Scale(light->GetNode(), kLightScale, kGrowSeconds).SetEase(Ease::InQuad))
        .AppendCallback([this] {
            // Adds 40 degrees each 0.2 seconds, which is 200 degrees a second, with no jump
            // between loops.
            spin_ = tween::Spin(light->GetNode(), kLightTurn, kLightSeconds);
            spin_.SetEase(Ease::Linear).SetLoops(kForever, Loop::Incremental).SetUnscaled();
        })
        .Append(tween::Fade(*light, 0, kLightSeconds).SetEase(Ease::Linear))
        .SetUnscaled()
        .OnComplete([this] { Deliver(); });
}

void BoxShow::TakeSlot() {
    const auto& slots = GameMananger::Get().Getboxobjs();
    const auto freeSlot =
        std::ranges::find_if(slots, [](const Ref<BoxSlot>& slot) { return slot && slot->ID == boxes::kNone; });
    // No free slot, or one that isn't a BoxObj, leaves slot_ empty, and that sends Deliver to the
    // dialog.
    slot_ = freeSlot != slots.end() ? dynamic_cast<BoxObj*>(freeSlot->Get()) : nullptr;
    if (!slot_) return;
    EventManager::Broadcast(UIButtonEvent::UiMainShowBox);
    // Covered after the broadcast, so that whatever its listeners make the slot show is hidden
    // until the box lands.
    slot_->Cover(true);
}

void BoxShow::Deliver() {
    if (slot_) {
        DropInto(*slot_);
    } else {
        OpenBoxInfo(ThisId);
    }
}

void BoxShow::DropInto(BoxObj& slot) {
    Node& node = box->GetNode();
    tween::Scale(node, 0, kShrinkSeconds).SetEase(Ease::Linear).SetUnscaled();
    // The jump takes 0.2 seconds and the shrinking 0.25, so the panel closes while the box is
    // still a little visible, at the moment it reaches the slot.
    tween::Jump(node, slot.GetNode().Position(), kJumpHeight, 1, kJumpSeconds).SetUnscaled().OnComplete([this] {
        Close();
    });
}

void BoxShow::OpenBoxInfo(int id) {
    box->GetNode().SetActive(false);
    light->GetNode().SetActive(false);
    m_box->sprite = Resource::Get().boxSprite.at(id - 1);
    openboxPanel->SetActive(true);
    openboxPanel->SetLocalScale(0);
    tween::Scale(*openboxPanel, 1, kDialogSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

void BoxShow::OpenBox() {
    // The game may have been slowed or stopped behind the dialog; both ways out of it set normal
    // speed again.
    game_time::SetScale(1);
    CardPanel::OpenBox(ThisId);
    Close();
}
