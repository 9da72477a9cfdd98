#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

/// One amount on the cash-out screen.
class CashoutCard : public Component {
public:
    void Init(const Sprite* icon, std::string price, std::function<void()> buttonEvent);

    Ref<Image> img_cardIcon;
    Ref<Text> text_price;
    Ref<Button> btn_cashout;
};

/// Shows the cash balance and a row of cards. The cash is play money, and that is all that a card answers.
class UiCashoutPanel : public UiBasic {
public:
    void Active() override;
    void Close() override;

    Ref<Button> btn_close;
    Ref<Text> text_cashNum;

    // One entry in each for every card.
    std::vector<Ref<CashoutCard>> all_cards;
    std::vector<const Sprite*> sp_allCards;
    std::vector<int> int_allCardsNum;  ///< In hundredths.

private:
    void OnCreate() override;
    void FillCards();
};
