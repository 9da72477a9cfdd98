/*
 * Hands out the gifts of the first levels and shows them in a pop-up. The finished level's entry
 * in the save decides whether a gift is due and is marked at once; the level then selects a gun, a
 * box or an item. Each kind sets its texts and ends in the same animation, which closes itself
 * unless the player closes it sooner.
 */
#include <algorithm>

#include "core/game_manager/game_manager.h"
#include "core/resources/resource_manager.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "core/text/shown_names.h"
#include "rewards/settlement/result_panel.h"

namespace {

// Compared with the scene index of the finished level, so the values are level numbers from 1 to
// 3.
enum GiftLevel { kGunLevel = 1, kBoxLevel, kItemLevel };

constexpr int kGiftGunLevel = 2;
constexpr int kGiftGunFragments = 15;

constexpr float kGunIconScale = 1.2f;
constexpr float kBoxIconScale = 1.5f;
constexpr float kItemIconScale = 3;

constexpr float kPopSeconds = 0.1f;
constexpr float kJumpSeconds = 0.3f;
constexpr float kJumpHeight = 10;
constexpr float kIconGrowSeconds = 0.4f;
constexpr float kShownSeconds = 6;

}  // namespace

void UIBalancePanel::OfferGift() {
    PlayerInfo& player = SavedPlayer();
    const int level = GameMananger::Get().GetSceneIndex();
    const auto entry = std::ranges::find(player._newWaveAwareds, level, &ClassEnum::NewWaveAwared::ID);
    // The flag is read and set in one step, so a second call for the same level stops here. The
    // end test comes first because the entry must exist to be read.
    if (entry == player._newWaveAwareds.end() || std::exchange(entry->IsGet, true)) return;

    // Only a level's first win brings its gift.
    const NewPlayerWaveAward* gift = Data::GetNewPlayerWaveAward(level);
    // After level 2, a saved wave of 3 counts as the first win. At another wave, or with no gift
    // in the table, the pop-up shows the icon already set and grants nothing.
    if (!gift || player.wave != level + 1) return ShowGift(_awardIocn->sprite, kBoxIconScale);
    switch (level) {
    case kGunLevel: return GiveGun(gift->AwardID);
    case kBoxLevel: return GiveBox(gift->AwardID);
    case kItemLevel: return GiveItem(gift->AwardID);
    }
}

void UIBalancePanel::GiveGun(int id) {
    const GunData gun = Data::GetGunData(id).value();
    PlayerInfo& player = SavedPlayer();
    // A gun the player owns keeps its level and fragments and gets no second entry; the pop-up
    // appears all the same.
    if (!player.FindWeapon(id)) {
        player.weaponDatas.push_back({.id = id, .lv = kGiftGunLevel, .count = kGiftGunFragments, .grade = gun.Grade});
    }
    _awardDes->text = MyGame::GetStrLanguage(STR::new_Weapon);
    _awardName->text = text::GunName(gun.gunType);
    ShowGift(ResourceMananger::GetWeaponIconSprite(gun.gunType), kGunIconScale);
}

void UIBalancePanel::GiveBox(int id) {
    // Grants nothing yet: just the id is left with the game manager.
    GameMananger::Get()._newAwardID = id;
    _awardDes->text = MyGame::GetStrLanguage(STR::new_Box);
    ShowGift(_mianBox, kBoxIconScale);
}

void UIBalancePanel::GiveItem(int id) {
    Data::AddEuqip(id, 1);
    _awardDes->text = MyGame::GetStrLanguage(STR::new_Equip);
    _awardDes->color = kWhite;
    ShowGift(ResourceMananger::GetEquipSprites(Data::GetEquipData(id)->EquipName), kItemIconScale);
}

void UIBalancePanel::ShowGift(const Sprite* icon, float iconScale) {
    _awardIocn->sprite = icon;
    // Has to follow the new sprite, from which the size is taken.
    _awardIocn->SetNativeSize();
    Node& picture = _awardIocn->GetNode();
    // Read before the animation moves the node, as the jump must end where it began.
    const Vec3 restingPlace = _iconCon->Position();
    for (Node* node : {_newPlayerAwardCon.Get(), _iconCon.Get(), &picture}) node->SetLocalScale(0);
    _newPlayerAwardCon->SetActive(true);

    // The steps last 0.1, 0.3, 0.4 and 6 seconds, so the pop-up closes by itself after about 6.8.
    // The handle is kept for an earlier close.
    _awardClosePanel = Sequence(*this)
                           .Append(tween::Scale(*_newPlayerAwardCon, 1, kPopSeconds))
                           .AppendCallback([this] { _getnewAwaredEffects->Play(); })
                           .Append(tween::Scale(*_iconCon, 1, kJumpSeconds))
                           .Join(tween::Jump(*_iconCon, restingPlace, kJumpHeight, 1, kJumpSeconds))
                           .Append(tween::Scale(picture, iconScale, kIconGrowSeconds).SetEase(Ease::Linear))
                           .AppendInterval(kShownSeconds)
                           .AppendCallback([this] { ClosePanel(); });
}

void UIBalancePanel::ClosePanel() {
    // Without this, the sequence would close the panel a second time after a click.
    _awardClosePanel.Kill();
    _getnewAwaredEffects->GetNode().SetActive(false);
    tween::ScaleY(*_newPlayerAwardCon, 0, kPopSeconds).OwnedBy(*this).OnComplete([this] {
        _newPlayerAwardCon->SetActive(false);
    });
}
