/*
 * Turns a product code into rewards. A product of the diamond type adds diamonds and is done; any
 * other goes through currencies and boxes first, then equipment and guns, and ends with the light
 * show. Amounts are read from the product's table row.
 */
#include "rewards/purchases/purchaser_manager.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/rules/saturating.h"
#include "core/save/save_manager.h"
#include "core/tables/cell_formats.h"
#include "core/tables/data.h"
#include "platform/log.h"
#include "rewards/purchases/purchase_panel.h"

using ClassEnum::AwaredType;
using ClassEnum::UIType;

namespace {

void GrantQuietly(const CardTypeData& reward) {
    GameMananger::Get().AddGun(reward, false, false, false);
}

void GrantWealth(const PurchasingData& pack) {
    if (pack.DiaCount != 0) {
        GrantQuietly({AwaredType::Diamond, pack.DiaCount});
        logging::Info("{}   钻石", pack.DiaCount);
    }
    if (pack.SeniorBox != 0) {
        int& boxes = SavedPlayer()._purchasingBoxCount;
        // The reference points into the save, so the assignment changes the player's box count;
        // the sum saturates instead of overflowing.
        boxes = SaturatingAdd(boxes, pack.SeniorBox);
        EventManager::Broadcast(UIButtonEvent::ResetStoreBoxShow);
        logging::Info("{}   宝箱", pack.SeniorBox);
    }
    if (pack.GoldCount != 0) {
        GrantQuietly({AwaredType::Gold, pack.GoldCount});
        logging::Info("{}   金币", pack.GoldCount);
    }
}

void GrantItemsAndGuns(const PurchasingData& pack) {
    const std::vector<tables::PackItem> items = *tables::ParsePackItems(pack.EquipID);
    for (const auto& [id, level] : items) {
        GrantQuietly({AwaredType::Equip, level, id});
        logging::Info("{}   装备等级{}", id, level);
    }
    const std::vector<tables::PackItem> guns = *tables::ParsePackItems(pack.GunID);
    for (const tables::PackItem& gun : guns) {
        // Compares addresses, which works because the loop variable refers to the vector's own
        // element. Three guns pass false, false, true, even if two of them are equal.
        const bool isLast = &gun == &guns.back();
        GameMananger::Get().AddGun({AwaredType::Weapon, gun.amount, gun.id}, isLast, true, !items.empty());
        logging::Info("{}   枪数量{}", gun.id, gun.amount);
    }
}

}  // namespace

void PurchaserManager::PurchaserEvent(std::string_view code) {
    // Runs before the lookup, so the gift bag panel closes and the sound plays for an unknown code
    // too.
    UiMananger::Get().ClosePanel(UIType::UIStoreGiftBags);
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::BoxOpen);

    const auto& products = Data::GetPurchasers();
    const auto product = std::ranges::find(products, code, &PurchasingData::Code);
    if (product == products.end()) return;

    // The row's other reward columns are not read for this type.
    if (product->PurchasinType == ClassEnum::PurchasinType::Dia) {
        GameMananger::Get().AddDiamond(product->DiaCount);
        EventManager::Broadcast(UIButtonEvent::GoldAndDiamondAndCash, true);
        return;
    }
    GrantWealth(*product);
    GrantItemsAndGuns(*product);
    // The rewards are already granted here, so a panel that fails to open costs the player just
    // the show.
    if (auto* panel = UiMananger::Open<PurchasingShowPanel>(UIType::PurchasingShowPanel)) panel->Info(code);
    EventManager::Broadcast(UIButtonEvent::GoldAndDiamondAndCash, false);
}
