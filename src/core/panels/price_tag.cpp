/*
 * Writes a price into a label and colours it by whether the saved gold or diamonds cover it.
 * OnAnimate compares them afresh, so the tag needs no word when the amount changes.
 */
#include "core/panels/price_tag.h"

#include "core/save/save_manager.h"

void PriceTag::Ask(int price, std::string shown) {
    price_ = price;
    label_->text = shown.empty() ? std::to_string(price) : std::move(shown);
    OnAnimate();
}

void PriceTag::Ask(PaidIn paidIn, int price, std::string shown) {
    paidIn_ = paidIn;
    Ask(price, std::move(shown));
}

void PriceTag::AskNothing(std::string words) {
    // Zero is covered by an empty purse too.
    price_ = 0;
    label_->text = std::move(words);
    OnAnimate();
}

bool PriceTag::IsPaid() const {
    const PlayerInfo& player = SavedPlayer();
    return (paidIn_ == PaidIn::Gold ? player.gold : player.diamond) >= price_;
}

void PriceTag::OnAnimate() {
    label_->color = IsPaid() ? payable_ : tooDear_;
}
