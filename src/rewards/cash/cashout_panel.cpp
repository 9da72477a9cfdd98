/*
 * Fills the cards of the cash-out screen when it is created and refreshes the balance whenever it
 * is activated. Closing it also lets the hub's pop-ups go on, if they were waiting for it.
 */
#include "rewards/cash/cashout_panel.h"

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/text/game_state_help.h"
#include "platform/log.h"
#include "rewards/cash/cash_reward_manager.h"

void CashoutCard::Init(const Sprite* icon, std::string price, std::function<void()> buttonEvent) {
    img_cardIcon->sprite = icon;
    text_price->text = std::move(price);
    // Clearing first keeps a second Init from leaving two handlers on the button.
    btn_cashout->onClick.Clear();
    btn_cashout->onClick.Add(*this, std::move(buttonEvent));
}

void UiCashoutPanel::OnCreate() {
    FillCards();
    btn_close->onClick.Add(*this, [this] { Close(); });
}

void UiCashoutPanel::FillCards() {
    // The three lists are read by the same index. If their lengths differ, no card is filled.
    if (sp_allCards.size() != all_cards.size() || int_allCardsNum.size() != all_cards.size()) {
        return logging::Error("cashout cards config error : count is not match.");
    }
    for (std::size_t i = 0; i < all_cards.size(); ++i) {
        all_cards[i]->Init(sp_allCards[i], GameStateHelp::INTTOFloatStr(int_allCardsNum[i]),
                           [] { GameMananger::Get().ShowTips(STR::Cashout); });
    }
}

void UiCashoutPanel::Active() {
    UiBasic::Active();
    text_cashNum->text = GameMananger::Get().GetCashStr();
}

void UiCashoutPanel::Close() {
    UiBasic::Close();
    // The flag is cleared as it is read, so one request sends NextNov once.
    if (std::exchange(*CashRewardManager::NeedShowNextNov, false)) EventManager::Broadcast(UIButtonEvent::NextNov);
}
