#pragma once

#include <string>

#include "platform/ui/text.h"

/// The figure of a price, which reads whether what the player holds pays it: in its own colour while it does, in
/// `tooDear` while it does not, and back as soon as it does again, however the amount held changed. Words in place
/// of a figure ("MAX", "FREE") ask for nothing.
class PriceTag : public Component {
public:
    enum class PaidIn { Gold, Diamonds };

    PriceTag(Text& label, PaidIn paidIn, Color tooDear)
        : label_(label), paidIn_(paidIn), payable_(label.color), tooDear_(tooDear) {}

    /// `shown` is how the figure is written, when not plainly.
    void Ask(int price, std::string shown = {});
    void Ask(PaidIn paidIn, int price, std::string shown = {});
    void AskNothing(std::string words);

    bool IsPaid() const;

private:
    void OnAnimate() override;

    Ref<Text> label_;
    PaidIn paidIn_;
    Color payable_, tooDear_;
    int price_ = 0;
};
