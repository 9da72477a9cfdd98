/*
 * Pays money and cards into the save and decides when the player sees them. Granting and showing
 * are separate steps that share heldBack_: the quiet methods change the save at once and note the
 * gain there, and ShowGrantedAmount takes it off again when it is presented. AddDiamond and
 * AddCash do both steps in a row, while AddGold bypasses heldBack_. ShowAllGranted drops whatever
 * is still held back and refreshes the displays together. The remaining methods keep stamina,
 * boxes and item ranks.
 */
#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/rules/equipment.h"
#include "core/rules/saturating.h"
#include "core/save/player_info.h"
#include "core/text/game_state_help.h"
#include "platform/time/wall_clock.h"

using ClassEnum::AwaredType;

namespace {

constexpr double kMinutesPerStamina = 5;

// Saturates, so a very large reward cannot wrap a total round to a negative number.
void Add(int& total, int amount) {
    total = SaturatingAdd(total, amount);
}

void Grant(PlayerInfo& player, const CardTypeData& card) {
    switch (card.awaredType) {
    case AwaredType::Weapon: return Add(player.OwnWeapon(card.id).count, card.count);
    case AwaredType::Diamond: return Add(player.diamond, card.count);
    case AwaredType::Gold: return Add(player.gold, card.count);
    case AwaredType::Equip: return equipment::Grant(player, card.id, card.count);
    }
}

}  // namespace

void GameMananger::AddGold(int gold, int equipNum) {
    // Nothing paid is not a payment: no refresh, and no power pop-up with an unchanged value.
    if (gold == 0) return;
    Add(playerInfo->gold, gold);
    GiveEquipNum = equipNum;
    EventManager::Broadcast(UIButtonEvent::FreshMainGold);
    if (gold > 0) {
        ShowGain(kGoldReward, gold);
    } else {
        // Spending gold raises the power by the same amount. With gold at -200 and a power of
        // 1000, the subtraction gives 1000 - (-200) = 1200.
        const int before = playerInfo->fighting;
        playerInfo->fighting = SaturatingSubtract(before, gold);
        ShowPower(before, playerInfo->fighting);
        EventManager::Broadcast(UIButtonEvent::FreshMainFight);
    }
    EventManager::Broadcast(UIButtonEvent::GoldAndDiamondAndCash, true);
}

void GameMananger::AddDiamond(int diamond) {
    GrantQuietly(kDiamondReward, diamond);
    ShowGrantedAmount(kDiamondReward, diamond);
}

void GameMananger::GrantQuietly(Reward kind, int amount) {
    switch (kind) {
    case kGoldReward: Add(playerInfo->gold, amount); break;
    case kDiamondReward: Add(playerInfo->diamond, amount); break;
    case kCashReward: Add(playerInfo->cash, amount); break;
    case kNoReward: return;
    }
    // Only gains are held back; a negative amount is taken from the save and leaves the note
    // unchanged.
    if (amount > 0) Add(heldBack_.at(kind), amount);
}

void GameMananger::ShowGrantedAmount(Reward kind, int amount) {
    // The inner max keeps a payment from raising the held amount, and the outer one stops it at
    // zero: with 50 held and 80 shown, 0 remains rather than -30.
    heldBack_.at(kind) = std::max(heldBack_.at(kind) - std::max(amount, 0), 0);
    switch (kind) {
    case kGoldReward:
        // Clears the number an earlier AddGold may have left, before the refresh goes out.
        GiveEquipNum = 0;
        EventManager::Broadcast(UIButtonEvent::FreshMainGold);
        break;
    case kDiamondReward: EventManager::Broadcast(UIButtonEvent::FreshMainDiamond); break;
    case kCashReward: EventManager::Broadcast(UIButtonEvent::FreshMainCash); break;
    case kNoReward: return;
    }
    if (amount > 0) ShowGain(kind, amount);
    EventManager::Broadcast(UIButtonEvent::GoldAndDiamondAndCash, true);
}

void GameMananger::AddCash(int cash) {
    GrantQuietly(kCashReward, cash);
    ShowGrantedAmount(kCashReward, cash);
}

void GameMananger::ShowGain(Reward kind, int amount) {
    // Both fields are filled before the panel opens, so that it can find the kind and the amount.
    WhitchRewardShow = kind;
    NeedShowMoney = amount;
    UiMananger::Get().OpenUi(ClassEnum::UIType::UIMoneyPanel);
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::GetMoney);
}

int GameMananger::GetCashNum() const {
    return playerInfo->cash;
}

std::string GameMananger::GetCashStr() const {
    return GameStateHelp::INTTOFloatStr(playerInfo->cash);
}

void GameMananger::AddGun(const CardTypeData& cardTypeData, bool isShow, bool isweapon, bool isEquip) {
    Grant(*playerInfo, cardTypeData);
    if (isShow) ShowAllGranted(isweapon, isEquip);
}

void GameMananger::GrantCardsQuietly(std::span<const CardTypeData> cards) {
    for (const CardTypeData& card : cards) {
        Grant(*playerInfo, card);
        // Cards with no positive count still go through Grant but add nothing to the held amounts.
        // Weapons and equipment have no entry there at all.
        if (card.count <= 0) continue;
        if (card.awaredType == AwaredType::Gold) Add(heldBack_.at(kGoldReward), card.count);
        if (card.awaredType == AwaredType::Diamond) Add(heldBack_.at(kDiamondReward), card.count);
    }
}

void GameMananger::ShowAllGranted(bool isweapon, bool isEquip) {
    // Emptied before the broadcasts, so that listeners refresh with nothing held back any more.
    heldBack_ = {};
    EventManager::Broadcast(UIButtonEvent::GoldAndDiamondAndCash, false);
    if (isEquip) {
        ShowEquipRed = true;
        EventManager::Broadcast(UIButtonEvent::SetEquipShop, true);
    }
    if (isweapon) EventManager::Broadcast(UIButtonEvent::ResetWeapon);
    if (equipment::IsFull(playerInfo->GridList)) ShowTips(STR::EquipFull);
    EventManager::Broadcast(UIButtonEvent::AddItem);
}

void GameMananger::ReduceTiLi() {
    playerInfo->tili = std::max(playerInfo->tili - 1, 0);
    // Recovery times queue up. Two points spent at 12:00 move the time to 12:05 and then to 12:10,
    // while a stored time that has already passed is replaced by the present as the starting
    // point.
    const DateTime from = std::max(wall_clock::UtcNow(), calendar::Read(playerInfo->RecoverTime));
    playerInfo->RecoverTime = from.AddMinutes(kMinutesPerStamina).ToString();
}

void GameMananger::SynBoxData() {
    // The views and the saved boxes may differ in number, so only positions present in both are
    // copied.
    for (std::size_t i = 0; i < std::min(boxobjs.size(), playerInfo->boxDatas.size()); ++i) {
        const BoxSlot* view = boxobjs[i];
        // A position without a view keeps its saved data.
        if (!view) continue;
        // The present time is stored with a box so that the time since can be worked out later; ID
        // 0 marks an empty slot, which gets no time.
        playerInfo->boxDatas[i] = {.Id = view->ID,
                                   .Min = view->Min,
                                   .SecondsTime = view->secondsTime,
                                   .nowTime = view->ID != 0 ? calendar::UtcNowText() : "",
                                   .index = view->inedx};
    }
}

void GameMananger::ClearBox(int index) {
    for (ClassEnum::Box& slot : playerInfo->boxDatas) {
        // Matches the index stored in the slot, not its position in the list, and clears every
        // slot that carries it.
        if (slot.index == index) slot = {};
    }
}

int GameMananger::GetIndex(int id) {
    // An id that is no item gets rank 0, the same as the lowest rank.
    return equipment::IsItem(id) ? equipment::RankOf(id) : 0;
}

bool GameMananger::GetIsReset(int newid, int resetid) {
    // Integer division groups the ranks into blocks of kKindCount, and only a higher block counts.
    // If there were 4 kinds, rank 8 would beat rank 7 (2 against 1), but rank 7 would not beat
    // rank 4 (1 against 1).
    return GetIndex(resetid) / equipment::kKindCount < GetIndex(newid) / equipment::kKindCount;
}

Color GameMananger::IntJieGetColor(int jie) {
    switch (jie) {
    case 2: return Color::Bytes(95, 187, 50);
    case 3: return Color::Bytes(61, 129, 179);
    case 4: return Color::Bytes(209, 175, 112);
    default: return kWhite;
    }
}
