/*
 * Shows the player's hit points as a figure, a pair of bars and rising damage numbers, next to the
 * hit flash and the low-health vignette. ShowPalyerHp handles a change: it moves the bars,
 * measures the loss against `showHp` and hands it to ShowReduceText. So `showHp` has to be set, as
 * ShowStartingHp does, before the first change arrives.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "battle/hud/hud.h"
#include "battle/player/player_body.h"
#include "core/rules/equipment.h"
#include "core/save/save_manager.h"
#include "platform/ui/ui_tweens.h"

namespace {

constexpr float kBarSeconds = 0.4f;
constexpr Color kMissColor = Color::Bytes(66, 255, 77);
constexpr float kNumberRestSeconds = 0.4f;
constexpr float kNumberRiseSeconds = 1;
constexpr float kNumberRise = 60;
/// Numbers that show at the same time stand side by side, each in a lane of its own wide enough for "MISS".
constexpr std::array kNumberLanes{0.0f, 140.0f, -140.0f, 280.0f};

}  // namespace

void UICon::GetEquipInfo() {
    hpEquipAdd = equipment::EquippedBonus(SavedPlayer(), equipment::Kind::HitPoints);
}

void UICon::ShowStartingHp() {
    const float hp = PlayerMove::playerMove->GetMhp();
    HpText->text = fmt::format("{:.0f}", hp);
    showHp = static_cast<int>(hp);
}

void UICon::ShowHpTip(float a) {
    _HpzTip_image->color = kWhite.WithAlpha(Clamp01(a));
}

void UICon::PlayerHit() {
    playerHitTween.Kill();
    playerHitTween = Sequence(*this)
                         .Append(tween::Fade(*playerHitImage, 1, 0.2f))
                         .AppendInterval(0.3f)
                         .Append(tween::Fade(*playerHitImage, 0, 0.2f));
}

void UICon::ShowPalyerHp(float hp, float ration) {
    // Completed, not killed: both bars jump to the last goal, so that quick hits do not leave the
    // trailing bar behind.
    playerBarTween_.Complete();
    playerBarTween_ = Sequence(*this)
                          .Append(tween::Fill(*playerHpSlider, ration, kBarSeconds))
                          .Append(tween::Fill(*playerHpSlider2, ration, kBarSeconds));
    playerBarTween_.SetUnscaled();

    const int whole = static_cast<int>(hp);
    // Whole points are compared: from 57.6 to 55.2 is 57 - 55 = 2, while from 57.6 to 57.1 is 0
    // and shows as a miss.
    const int lost = std::exchange(showHp, whole) - whole;
    // The blow that takes the last fraction of a point is no miss.
    ShowReduceText(hp == 0 ? std::max(lost, 1) : lost);
    // Rounded up, so that a player with 0.3 points left reads 1 and not 0.
    HpText->text = fmt::format("{:.0f}", std::ceil(hp));
}

void UICon::ShowReduceText(int damage) {
    // The x can be compared exactly, as a number on show got it from the table of lanes, and the
    // rise moves the parent node instead.
    const auto laneOf = [](Node& shown) { return shown.At<Text>("Text").GetNode().LocalPosition().x; };
    const auto free = std::ranges::find_if(kNumberLanes, [&](float lane) {
        return std::ranges::none_of(WordPool->Children(),
                                    [&](Node& shown) { return shown.ActiveSelf() && laneOf(shown) == lane; });
    });
    // With every lane taken, the oldest number makes way: the pool's children are in the order they were shown.
    Node* oldest = nullptr;
    if (free == kNumberLanes.end()) {
        for (Node& shown : WordPool->Children()) {
            if (shown.ActiveSelf() && !oldest) oldest = &shown;
        }
        // With all four lanes taken there is an active number, so `oldest` is set. Its old
        // sequence has to go, or it would switch the node off in the middle of the new showing.
        tween::KillAll(*oldest);
    }
    const float lane = oldest ? laneOf(*oldest) : *free;
    Node& node = oldest ? *oldest : FreeDamageNumber();
    Text& number = node.At<Text>("Text");
    number.GetNode().SetLocalPosition({lane, 0, 0});
    number.text = damage == 0 ? "MISS" : std::to_string(-damage);
    number.color = damage == 0 ? kMissColor : kWhite;

    node.SetLocalPosition({0, 0, 0});
    node.SetActive(true);
    // Puts the newest number last among the children, the order that the search for the oldest
    // relies on.
    node.MoveToFront();
    Sequence(node)
        .AppendInterval(kNumberRestSeconds)
        .Append(tween::LocalMoveY(node, kNumberRise, kNumberRiseSeconds).SetEase(Ease::OutQuart))
        .Join(tween::Fade(number, 0, kNumberRiseSeconds))
        .OnComplete([&node] { node.SetActive(false); });
}

Node& UICon::FreeDamageNumber() {
    for (Node& number : WordPool->Children()) {
        if (!number.ActiveSelf()) return number;
    }
    return WordPool->Instantiate(text_MoveText);
}
