#include "battle/weapons/showcase.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/resources/resource_manager.h"
#include "core/save/save_manager.h"
#include "core/text/my_game.h"
#include "core/text/placeholders.h"
#include "platform/time/game_time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float kDegreesPerSecond = 100;

struct Unlock {
    int level;
    GunType gun;
    const Sprite* name;
};

}  // namespace

void LevelGunShowMananager::OnFirstFrame() {
    // A box opened on the hub can bring the gun on offer.
    EventManager::AddEvent(UIButtonEvent::ResetWeapon, *this, [this] { ShowNextGun(); });
    ShowNextGun();
}

void LevelGunShowMananager::ShowNextGun() {
    const Unlock unlocks[] = {{10, GunType::AK47, _AK47}, {20, GunType::AWM, _AWM}, {30, GunType::MG34, _MG34}};
    const PlayerInfo& player = SavedPlayer();
    // A gun that a box or a gift has brought already is no prize to win.
    const Unlock* next =
        std::ranges::find_if(std::ranges::lower_bound(unlocks, player.wave, {}, &Unlock::level), std::end(unlocks),
                             [&](const Unlock& unlock) { return !player.FindWeapon(GunId(unlock.gun)); });
    if (next == std::end(unlocks)) return GetNode().SetActive(false);

    _name->sprite = next->name;
    _des->text = text::Fill(MyGame::GetStrLanguage(STR::LevelGun_Uplock), next->level);
    _icon->sprite = ResourceMananger::GetWeaponIconSprite(next->gun);
}

void Rotate::OnFrame() {
    angle.y += kDegreesPerSecond * game_time::Delta();
    GetNode().SetAngles(angle);
}
