/*
 * Switches the hub between its gun, talent, armour and store pages. A change can start from a tab,
 * a button or a bus event, and the paths meet in ShowPage, which records the page in equipType and
 * sets what is visible. LoadEquipData and OpenTalentPanel compare equipType with the wanted page
 * first, so a page already open is not built again. Red dots are put out on the way in, through
 * flags shared with GameMananger.
 */
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/tween_help.h"
#include "core/panels/ui_manager.h"
#include "core/save/save_manager.h"
#include "hub/main_screen/main_panel.h"
#include "platform/ui/ui_tweens.h"
#include "services/attribution/attribution_event_manager.h"
#include "services/server/log_server_manager.h"

using ClassEnum::EquipType;

namespace {

constexpr float kShineFadeSeconds = 0.1f;
constexpr float kShineSweepSeconds = 0.15f;

}  // namespace

void UiMainPanel::WireTabs() {
    const auto whenChosen = [this](Toggle& tab, std::function<void()> action) {
        // A switch also reports the tab that goes off; ignoring that keeps the action to the tab
        // just chosen.
        tab.onChanged.Add(*this, [action = std::move(action)](bool on) {
            if (on) action();
        });
    };
    whenChosen(*ToggleweaponA, [this] {
        ShineMove();
        PlayClik();
        LoadEquipData(EquipType::WeaponA);
    });
    whenChosen(*ToggleweaponB, [this] { OutOpenTalent(); });
    whenChosen(*ToggleArmor, [this] {
        if (!SavedPlayer()._equipClickHit) GameMananger::Get().ShowTips(STR::Hitp);
        OutOpenEquip();
    });
    whenChosen(*ToggleStore, [this] {
        ShowPage(EquipType::Store);
        // Must be set before XuSetStoreRed, which derives the dot from this flag.
        SavedPlayer().IsCliksStore = true;
        XuSetStoreRed();
        OpenStore();
    });
}

// Everything that differs between the tabs is set here, so that no page depends on the one before it.
void UiMainPanel::ShowPage(EquipType page) {
    equipType = page;
    const auto show = [page](EquipType kind, Toggle& tab, Node& content) {
        content.SetActive(page == kind);
        // Turns on the tab of the shown page, which matters when the page was opened from
        // elsewhere than its tab. The other tabs are not switched off here.
        if (page == kind) tab.SetOn(true, false);
    };
    show(EquipType::WeaponA, *ToggleweaponA, *WeaponCon);
    show(EquipType::Talent, *ToggleweaponB, *TalentCon);
    show(EquipType::Armor, *ToggleArmor, *armourPage);
    show(EquipType::Store, *ToggleStore, *shopPage);

    const bool fillsScreen = page == EquipType::Armor || page == EquipType::Store;
    home->SetActive(!fillsScreen);
    backdrop->SetActive(fillsScreen);
    // Sent for each page other than armour, whether or not the equipment panel was open, so
    // listeners must cope with a close they did not expect.
    if (page != EquipType::Armor) EventManager::Broadcast(UIButtonEvent::OutCloseEquipPanel);
}

void UiMainPanel::LoadEquipData(EquipType weaponType) {
    // Any type but Armor leads to the gun page. The scroll position is set even when that page is
    // already showing.
    if (weaponType != EquipType::Armor) {
        if (equipType != EquipType::WeaponA) {
            ShowPage(EquipType::WeaponA);
            ResetGun();
        }
        SetScrollPos();
    } else if (equipType != EquipType::Armor) {
        ShowPage(EquipType::Armor);
        ShowEquipInfo(0);
        UiMananger::Get().OpenUi(ClassEnum::UIType::UIEquipPanel);
        if (std::exchange(GameMananger::Get().ShowEquipRed, false)) SetEquipShop(false);
    }
}

void UiMainPanel::OpenTalentPanel() {
    // Precedes the early return, so the dot goes out even if the talent page is already open.
    if (std::exchange(GameMananger::Get().ShowTalentRed, false)) SetTalentShop(false);
    if (equipType == EquipType::Talent) return;
    for (int talent = 0; talent < std::ssize(talentItems); ++talent) ShowTalentInfo(talent);
    ShowPage(EquipType::Talent);
}

void UiMainPanel::OpenStore() {
    LogServerManager::LogStringEvent("商店入口");
    AttributionEventManager::EventNoPram(AttributionEventType::StoreButton);
    CutStoreToggle();
}

void UiMainPanel::CutStoreToggle() {
    // Shows nothing by itself: the page change is left to the handler that WireTabs put on this
    // toggle.
    ToggleStore->SetOn(true);
}

void UiMainPanel::CutTooggle() {
    // Goes through the toggle, so the handler may show its equipment hint first; calling
    // OutOpenEquip directly skips that hint.
    ToggleArmor->SetOn(true);
}

void UiMainPanel::OutOpenTalent() {
    ShineMove();
    PlayClik();
    OpenTalentPanel();
}

void UiMainPanel::OutOpenEquip() {
    PlayClik();
    LoadEquipData(EquipType::Armor);
}

void UiMainPanel::ShineMove() {
    Node& shine = ShineImage->GetNode();
    // Half the shine plus half the screen puts it just past the edge. A shine 200 wide on a screen
    // 1080 wide travels from -640 to 640.
    const float reach = (shine.Size().x + kScreenSize.x) / 2;
    // An earlier sweep must end before the shine is moved back, or it would keep pulling it along
    // its old path.
    shineTween.Kill();
    shine.SetLocalPosition({-reach, shine.LocalPosition().y, 0});
    // Moves for 0.15 seconds while fading in during the first 0.1, then fades out for 0.1 once the
    // move is over.
    shineTween = Sequence(shine)
                     .Append(TweenHelp::AddTweenKillEase(tween::LocalMoveX(shine, reach, kShineSweepSeconds)))
                     .Join(tween::Fade(*ShineImage, 1, kShineFadeSeconds))
                     .Append(tween::Fade(*ShineImage, 0, kShineFadeSeconds));
}
