/*
 * Fills texts and images for the current language, bobs an icon, sweeps a node across its parent,
 * and passes presses on an item to the detail view. Both animations repeat by starting their next
 * step when the last one completes.
 */
#include "core/panels/widgets.h"

#include "core/text/my_game.h"
#include "core/text/placeholders.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float kBobTop = 84.6f;
constexpr float kBobBottom = 78;
constexpr float kBobSeconds = 1.0f / 3;

constexpr float kSweepSeconds = 1;
constexpr float kSweepRestSeconds = 1;

}  // namespace

void SetTextValue::OnCreate() {
    for (const ID_Text& entry : TextK_V) {
        if (entry.text) entry.text->text = text::BreakLines(MyGame::GetStrLanguage(entry.key), '^');
    }
    for (const Image_Sprite& entry : Iamge_Sprite) {
        if (!entry.image) continue;
        // With any other language the image keeps the sprite it already has.
        if (MyGame::Language == "CH") entry.image->sprite = entry.CH;
        if (MyGame::Language == "EN") entry.image->sprite = entry.EN;
    }
}

void UpgradeIconMove::OnEnable() {
    GetNode().SetPosition(startpos);
    Bob(true);
}

void UpgradeIconMove::Bob(bool up) {
    move_ = tween::LocalMove(GetNode(), {startpos.x, up ? kBobTop : kBobBottom, startpos.z}, kBobSeconds);
    // Each half starts the opposite one, so a full bob takes two thirds of a second.
    move_.SetEase(Ease::InSine).OnComplete([this, up] { Bob(!up); });
}

void WeaponMakMove::Sweep() {
    Node& node = GetNode();
    CanvasGroup& group = node.GetOrAdd<CanvasGroup>();
    // Half of both widths takes a centred node just past the parent's edge: 300 and 100 give 200,
    // a sweep from -200 to 200.
    const float reach = (node.Parent()->Size().x + node.Size().x) / 2;

    node.SetLocalPosition({-reach, node.LocalPosition().y, node.LocalPosition().z});
    group.alpha = 1;
    move_ = tween::LocalMoveX(node, reach, kSweepSeconds).SetEase(Ease::Linear).OnComplete([this, &group] {
        group.alpha = 0;
        // The rest goes into the same handle, so `move_` holds whichever of the two is running.
        move_ = tween::After(*this, kSweepRestSeconds, [this] { Sweep(); });
    });
}

void ItemDrag::OnFirstFrame() {
    GetNode().At<Image>("").raycastTarget = true;
}

void ItemDrag::OnPointerDown(const PointerEvent& event) {
    // The node's name tells the view which item to show; without a view in the scene the press
    // does nothing.
    if (auto* view = scenes::Root().GetInChildren<ItemDetailView>()) view->SetEquipDetail(GetNode().name, event);
}

void ItemDrag::OnPointerUp(const PointerEvent&) {
    if (auto* view = scenes::Root().GetInChildren<ItemDetailView>()) view->CloseEquip();
}
