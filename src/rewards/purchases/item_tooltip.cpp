/*
 * Shows the details of an item beside the pointer once a press has lasted 0.15 seconds, and hides
 * them again on release. The press starts a routine that waits, looks the item up, fills in the
 * texts and places the tooltip; the release stops that routine, so a short tap shows nothing. Both
 * share one routine handle, which keeps a single wait pending.
 */
#include "rewards/purchases/item_tooltip.h"

#include <algorithm>
#include <cmath>

#include "core/resources/resource.h"
#include "core/tables/cell_formats.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float kHoldSeconds = 0.15f;
constexpr float kHeightAbovePointer = 300;

// The text must be a whole number, since the parsed value is used without a test.
std::string TextOfKey(std::string_view number) {
    return MyGame::GetStrLanguage(static_cast<STR>(*tables::ParseNumber<int>(number)));
}

/// "103: 235" reads "Damage 235".
std::string Caption(const std::string& cell) {
    const std::size_t colon = cell.find(':');
    return TextOfKey(cell.substr(0, colon)) + cell.substr(colon + 1);
}

std::string Statistic(const ItemData& item) {
    if (item.Type == "Weapon") return Caption(item.WeaponDes);
    return item.Type == "Equip" ? Caption(item.EquipDes) : "";
}

const Sprite* IconOf(const ItemData& item) {
    const auto& sprites = Resource::Get().itemSprite;
    const auto found = std::ranges::find(sprites, item.icon, &Sprite::path);
    return found == sprites.end() ? nullptr : *found;
}

}  // namespace

void InPurchasingiTemShow::SetEquipDetail(const std::string& id, const PointerEvent& pointer) {
    enumerator.Stop();
    enumerator = Start(ShowWhenHeld(id, pointer.position));
}

void InPurchasingiTemShow::CloseEquip() {
    enumerator.Stop();
    _EquipDetail->SetActive(false);
}

// The id comes by value because the routine goes on after the caller has returned.
Routine InPurchasingiTemShow::ShowWhenHeld(std::string id, Vec2 screenPoint) {
    co_await Seconds{kHoldSeconds};
    const auto& items = Data::GetItemDatas();
    const auto item = std::ranges::find(items, id, &ItemData::ItemName);
    if (item == items.end()) co_return;

    Describe(*item);
    const Vec2 pointer = Canvas::ScreenToLocal(*_EquipDetail->Parent(), screenPoint);
    _EquipDetail->SetLocalPosition({PlaceBeside(pointer, _EquipDetail->Size().x), 0});
    _EquipDetail->SetActive(true);
}

// A box differs in two ways: its description is a text key rather than finished text, and its
// level cell is never parsed, so it shows no stars.
void InPurchasingiTemShow::Describe(const ItemData& item) {
    const bool isBox = item.Type == "Box";
    const std::vector<int> rgb = *tables::ParseList<int>(item.RGB, ",");
    _Name->text = MyGame::GetStrLanguage(static_cast<STR>(item.Name));
    _Name->color = Color::Bytes(rgb[0], rgb[1], rgb[2]);
    _lv->text = isBox ? TextOfKey(item.Des) : item.Des;
    _des->text = Statistic(item);
    _Icon->sprite = IconOf(item);

    const int stars = isBox ? 0 : *tables::ParseNumber<int>(item.Level);
    for (int star = 0; star < _Level->ChildCount(); ++star) _Level->Child(star).SetActive(star < stars);
}

Vec2 InPurchasingiTemShow::PlaceBeside(Vec2 pointer, float width) {
    const float half = width / 2;
    // A pointer right of the middle moves the tooltip left by half its width: with room enough,
    // pointer 300 and width 400 give a centre of 100. A pointer at exactly 0 counts as left.
    const float side = pointer.x > 0 ? 1 : -1;
    const float beside = pointer.x - side * half;
    const float room = kScreenCentre.x - std::abs(beside);
    return {room > half ? beside : side * (half - room), pointer.y + kHeightAbovePointer};
}
