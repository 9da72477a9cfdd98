/*
 * Sells levels of talents, armour and the main gun for gold and shows the results. Each purchase
 * follows the same path: read level and price, refuse at the cap or when gold is short, pay, raise
 * the level, then redraw the row so that it shows the next price. Levels are handed around as
 * references into the save, so raising one changes the player's data directly. Armour and gun
 * purchases share BuyLevel, which also counts towards a mission and eases the difficulty; talents
 * keep their own counters.
 */
#include <fmt/format.h>

#include "battle/weapons/weapon_data_manager.h"
#include "core/audio/audio_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "hub/main_screen/armoury_rules.h"
#include "hub/main_screen/main_panel.h"
#include "platform/particles/particle_system.h"

namespace {

constexpr int kHelmet = 1;
constexpr int kBodyArmour = 2;
/// The hit points that fill an armour's bar.
constexpr float kFullArmourBar = 200;
constexpr int kUpgradeMission = 3;

// Returns a reference into the save. Any item other than the helmet is treated as body armour.
int& ArmourLevel(int item) {
    return item == kHelmet ? SavedPlayer().HelmetLevel : SavedPlayer().ArmorLevel;
}

GunData MainGun() {
    return *Data::GetGunData(SavedPlayer().HandA);
}

// The list starts at 0 while gun ids start at 1, so gun 3 uses entry 2 and HandA must be at least
// 1. The reference belongs to the gun held at the time of the call.
int& DamageLevel() {
    return SavedPlayer().WeaponLevelDamageList[SavedPlayer().HandA - 1];
}

int& MagazineLevel() {
    return SavedPlayer().WeaponLevelBulletList[SavedPlayer().HandA - 1];
}

void ShowArmour(const UpgradeRow& row, int item) {
    const ArmorData& armour = Data::ArmorData()[item - 1];
    const int level = ArmourLevel(item);
    row.level->text = fmt::format("Lv{}", level);
    row.value->text = fmt::format("HP+{}", level * armour.Hp);
    // Clamped, so more than 200 hit points still show a full bar. Level 5 of an armour with 20 a
    // level reads HP+100 and fills half.
    row.bar->fillAmount = Clamp01(static_cast<float>(level * armour.Hp) / kFullArmourBar);
    ShowGoldPrice(*row.price, armoury::ArmourPrice(armour, level), level >= kTopArmourLevel);
}

void ShowTuning(const UpgradeRow& row, int level, int price, float base, float step) {
    const bool capped = level >= kTopTuningLevel;
    // The fraction is cut off, not rounded: base 10 with a step of 0.5 at level 3 makes 11.5 and
    // shows 11.
    row.value->text = std::to_string(static_cast<int>(base + static_cast<float>(level) * step));
    row.bar->fillAmount = Clamp01(static_cast<float>(level) / kTopTuningLevel);
    ShowGoldPrice(*row.price, price, capped);
    // Set in both cases, because the same button serves whichever gun is held and must regain its
    // colour after a capped one.
    row.button->GetNode().Get<Image>()->color = capped ? UiMainPanel::colorBanTou : kWhite;
}

void Refuse(STR reason) {
    GameMananger::Get().ShowTips(reason);
    UiBasic::PlayClik();
}

// Does not check the balance; callers compare gold with the price beforehand.
void Pay(int price) {
    GameMananger::Get().AddGold(-price);
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::Upgrade);
}

}  // namespace

void UiMainPanel::WireUpgrades() {
    for (int talent = 0; talent < std::ssize(talentItems); ++talent) {
        // The index is captured by value, since the loop variable is gone by the time of a tap.
        talentItems[talent].btn_LevelUp->onClick.Add(*this, [this, talent] { TalentLevelUp(talent); });
    }

    const auto onPress = [this](Button& button, std::function<void()> action) {
        // The button is held by reference and has to outlive the handler, while the action is
        // owned by it.
        button.onClick.Add(*this, [&button, action = std::move(action)] {
            if (!GameMananger::Get().CanClick) return;
            GameMananger::Get().ItemDoScale(button.GetNode());
            action();
        });
    };
    onPress(*HelmetDataObj.button, [this] { EquipLevelUp(kHelmet); });
    onPress(*ArmorDataObj.button, [this] { EquipLevelUp(kBodyArmour); });
    // Level and price are looked up at the moment of the press, so they fit the gun then in hand
    // and its current level.
    onPress(*damage.button, [this] { UpgradeMainGun(DamageLevel(), armoury::DamagePrice(MainGun(), DamageLevel())); });
    onPress(*size.button,
            [this] { UpgradeMainGun(MagazineLevel(), armoury::MagazinePrice(MainGun(), MagazineLevel())); });
}

void UiMainPanel::ShowTalentInfo(int index) {
    const TalentData& talent = Data::TalentData()[index];
    const int level = SavedPlayer().TalentLevelList[index];
    std::string& caption = talentItems[index].text_Level->text;
    // Keeps the part before the first colon as the name, so "Power: +10%" becomes "Power: +12%"
    // and bonuses do not pile up. On the first call there is no colon, find returns npos and
    // substr takes the whole text.
    caption = fmt::format("{}: +{}%", caption.substr(0, caption.find(':')), armoury::TalentBonus(talent, index, level));
    ShowGoldPrice(*talentItems[index].text_Money, armoury::TalentPrice(talent, level));
}

void UiMainPanel::TalentLevelUp(int index) {
    PlayerInfo& player = SavedPlayer();
    const TalentData& talent = Data::TalentData()[index];
    int& level = player.TalentLevelList[index];
    const int price = armoury::TalentPrice(talent, level);
    // The cap is tested before the gold, so a finished talent gives the limit tip even to a player
    // who has no gold.
    if (level >= talent.LevelLimit) return Refuse(STR::Tip_TalentMax);
    if (player.gold < price) {
        // Short gold opens a panel here, whereas armour and guns answer with a tip.
        UiMananger::Get().OpenUi(ClassEnum::UIType::UIGetGoldPanel);
        return PlayClik();
    }

    Pay(price);
    ++level;
    ShowTalentInfo(index);
    LevelUpPar->PlayAt(talentItems[index].btn_LevelUp->GetNode().Position());
    ++player.UpgradeTalent;
    ++player.Task_TodayUpgradeTalentCount;
    GameMananger::Get().ComputeMissison();
}

void UiMainPanel::ShowEquipInfo(int item) {
    // Item 0 refreshes both rows, 1 the helmet alone and 2 the body armour alone.
    if (item != kBodyArmour) ShowArmour(HelmetDataObj, kHelmet);
    if (item != kHelmet) ShowArmour(ArmorDataObj, kBodyArmour);
}

void UiMainPanel::EquipLevelUp(int i) {
    int& level = ArmourLevel(i);
    const int price = armoury::ArmourPrice(Data::ArmorData()[i - 1], level);
    // At the top level the press ends without a tip or sound, unlike the gun upgrades.
    if (level >= kTopArmourLevel) return;
    if (SavedPlayer().gold < price) return Refuse(STR::Tip_MoneyNotEnough);

    ParticleSystem& sparkle = *(i == kHelmet ? HelmetDataObj : ArmorDataObj).sparkle;
    // Quick presses let a running sparkle finish instead of restarting it.
    if (!sparkle.IsPlaying()) sparkle.Play();
    BuyLevel(level, price);
    ShowEquipInfo(i);
}

void UiMainPanel::ShowMainGun() {
    const GunData gun = MainGun();
    ShowTuning(damage, DamageLevel(), armoury::DamagePrice(gun, DamageLevel()), gun.Damage, gun.DamageAdd);
    // Bar and price from this call stay; the value text is replaced just below.
    ShowTuning(size, MagazineLevel(), armoury::MagazinePrice(gun, MagazineLevel()), static_cast<float>(gun.BulletCount),
               gun.BulletAdd);
    // As many rounds as the fight loads, with the talent and the equipment.
    size.value->text = std::to_string(WeaponDataMnanger::Get().M_GetGunData(gun.ID, false).bulletcount);
    Show3DWeaponCon->Show(gun.HeroesName);
    // The figures of a gun just given a star may still be up beside the bench.
    if (const auto* shown = SavedPlayer().FindWeapon(weaponShowObj.gunId); shown && weaponPanel->ActiveSelf())
        weaponShowObj.Refresh(*shown);
}

// Takes the level by reference, so BuyLevel raises the saved one. The price must have been worked
// out from the level before the rise.
void UiMainPanel::UpgradeMainGun(int& level, int price) {
    if (level >= kTopTuningLevel) return Refuse(STR::Tip_LevelMax);
    if (SavedPlayer().gold < price) return Refuse(STR::Tip_MoneyNotEnough);
    BuyLevel(level, price);
    LightPar->Play();
    ShowMainGun();
}

void UiMainPanel::BuyLevel(int& level, int price) {
    Pay(price);
    ++level;
    const int upgradesToday = ++SavedPlayer().UpgradeTime;
    // The count already includes this purchase. With a target of 5, the fifth upgrade sets the
    // entry to 1, and later ones set it to 1 again.
    if (upgradesToday >= Data::MissionData()[kUpgradeMission].Target) GameMananger::Get().miss[kUpgradeMission] = 1;
    ReduceDiff();
}

void UiMainPanel::ReduceDiff() {
    // A reference, so the eased value replaces the one in GameMananger, and each further purchase
    // starts from the last result.
    float& difficulty = GameMananger::Get().InitDiff;
    difficulty = armoury::EasedDifficulty(difficulty, *Data::GetDiffData(1));
}
