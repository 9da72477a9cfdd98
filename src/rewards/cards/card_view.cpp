/*
 * Shows one card: Info lays it face down with its reward, Invite pulses its back, Turn reveals the
 * face and FlyAway sends it to the hub. The panel decides when each of these happens. Turn reads
 * the `cardTypeData` and `par` that Info sets, so Info has to run first for every new reward;
 * `moveRoot` comes from the panel and is read when the flight starts.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/resources/resource.h"
#include "core/resources/resource_manager.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "core/text/shown_names.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/cards/card_panel.h"

using ClassEnum::AwaredType;

namespace {

constexpr float kIconScale = 1.44f;
constexpr float kGunIconScale = 2;
constexpr Vec3 kEdgeOn{0, 90, 0};
constexpr float kHalfTurnSeconds = 0.1f;

constexpr float kInvitingScale = 1.06f;
constexpr float kInvitingSeconds = 0.45f;

constexpr float kFlyingScale = 1.0f / 3;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kJumpHeight = 10;
constexpr float kJumpSeconds = 0.5f;
constexpr float kVanishSeconds = 0.1f;

DBMusic SoundOf(AwaredType kind) {
    switch (kind) {
    case AwaredType::Gold: return DBMusic::level2card;
    case AwaredType::Diamond: return DBMusic::level3card;
    default: return DBMusic::OpenCard;
    }
}

}  // namespace

void CardPanel::CardData::Info(const CardTypeData& reward) {
    const Resource& resource = Resource::Get();
    const AwaredType kind = reward.awaredType;
    const bool isGun = kind == AwaredType::Weapon;
    cardTypeData = reward;
    isopencard = false;
    // The effect is looked up by the kind's enum name, so the card's node needs a child of that
    // name for each kind that can be drawn.
    par = GetNode().At<ParticleSystem>(EnumName(kind));

    mask->SetActive(true);
    // The entry found is read straight away, so `cardSprites` must hold one for each kind.
    bg->sprite = std::ranges::find(resource.cardSprites, kind, &CardSprite::awaredType)->sprite;
    icon->GetNode().SetLocalScale(isGun ? kGunIconScale : kIconScale);
    fragment->SetActive(isGun);
    levelMark->SetActive(kind == AwaredType::Equip);
    count->text = fmt::format("{}{}", isGun ? "  " : "", reward.count);

    switch (kind) {
    case AwaredType::Weapon: {
        const GunType gun = Data::GetGunData(reward.id)->gunType;
        return ShowFace(ResourceMananger::GetWeaponIconSprite(gun), text::GunName(gun));
    }
    case AwaredType::Equip: {
        const std::string& item = Data::GetEquipData(reward.id)->EquipName;
        return ShowFace(ResourceMananger::GetEquipSprites(item), ParseEquipName(item));
    }
    case AwaredType::Diamond: return ShowFace(resource.ColdDiaSprites[1], MyGame::GetStrLanguage(STR::DIAMONDS));
    case AwaredType::Gold: return ShowFace(resource.ColdDiaSprites[0], MyGame::GetStrLanguage(STR::COIN));
    }
}

void CardPanel::CardData::ShowFace(const Sprite* picture, std::string title) {
    icon->sprite = picture;
    name->text = std::move(title);
}

std::string CardPanel::CardData::ParseEquipName(const std::string& equipName) {
    return text::ItemName(equipName, text::NameLength::Short);
}

Tween CardPanel::CardData::Turn() {
    isopencard = true;
    AudioMananger::GetAudioMananger().SoundPlay(SoundOf(cardTypeData.awaredType));
    par->Play();
    // Turns to 90 degrees, where the card is edge-on and the change from back to face can't be
    // seen, then returns to 0. The two halves take 0.2 seconds together, and linear easing keeps
    // the speed even across the change.
    return Sequence(*this)
        .Append(tween::LocalRotate(GetNode(), kEdgeOn, kHalfTurnSeconds).SetEase(Ease::Linear))
        .AppendCallback([this] { mask->SetActive(false); })
        .Append(tween::LocalRotate(GetNode(), Vec3(0), kHalfTurnSeconds).SetEase(Ease::Linear));
}

void CardPanel::CardData::Invite(float delay) {
    invitation_.Kill();
    mask->SetLocalScale(1);
    // Scales the back alone, so it doesn't disturb LayOut, which scales the card's own node. Yoyo
    // runs every second loop backwards, so one full pulse takes 0.9 seconds.
    invitation_ = tween::Scale(*mask, kInvitingScale, kInvitingSeconds)
                      .SetEase(Ease::InOutSine)
                      .SetDelay(delay)
                      .SetLoops(kForever, Loop::Yoyo);
}

void CardPanel::CardData::StopInviting() {
    invitation_.Kill();
    // A killed tween leaves the scale wherever it was, up to 1.06, so it is put back.
    mask->SetLocalScale(1);
}

Tween CardPanel::CardData::FlyAway() {
    Node& node = GetNode();
    // With no `moveRoot` the card jumps on the spot. The steps below take 0.2 + 0.5 + 0.1 = 0.8
    // seconds.
    const Vec3 goal = moveRoot ? moveRoot->Position() : node.Position();
    return Sequence(*this)
        .Append(tween::Scale(node, kFlyingScale, kShrinkSeconds))
        .Append(tween::Jump(node, goal, kJumpHeight, 1, kJumpSeconds))
        .Append(tween::Scale(node, 0, kVanishSeconds))
        .AppendCallback([] { AudioMananger::GetAudioMananger().SoundPlay(DBMusic::Buy); });
}
