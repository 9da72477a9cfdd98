/*
 * Checks that a price in the hub turns red when the money held falls short and back to the text
 * colour when it suffices. A table pairs a way to reach a price with the label's path and the
 * player's field that pays it. One loop then opens the place, reads the figure off the label and
 * moves the held sum around it, a frame at a time. The fixture's helpers reach the places that
 * take more than a save and a tab.
 */
#include <charconv>
#include <functional>

#include <fmt/format.h>

#include "content/kit/palette.h"
#include "core/panels/ui_manager.h"
#include "core/rules/calendar.h"
#include "core/tables/constant.h"
#include "platform/ui/text.h"
#include "playtest/screen.h"
#include "support/hub_test.h"

namespace {

using ClassEnum::UIType;

class Prices : public HubTest {
protected:
    // The box is written while another scene is loaded, so the hub finds the slot filled when it
    // comes back.
    void EnterWithABox() {
        Enter(R"({"wave": 4})");
        LoadSceneNow(Constant::LoadSceneName);
        Player().boxDatas[0] = {.Id = 3, .Min = 15, .index = 1};
        Return();
        Tap("BoxSlot_100/Con/LvBg");
        // Its price for diamonds comes up a while after the slot is chosen.
        Wait(3.6f);
    }
    void OpenEffects(int row) {
        Enter(R"({"wave": 12})");
        UiMananger::Get().OpenUi(UIType::UIParShopPanel);
        Wait(0.3f);
        Tap(std::to_string(row));
    }
};

/// The figure at the end of a price: "120", "X 120".
int FigureOf(std::string_view text) {
    // For "X 120" the last other character is at 1, so the figure starts at 2. For "120" there is
    // none, and npos + 1 wraps round to 0.
    const auto start = text.find_last_not_of("0123456789") + 1;
    // Stays -1 when the text does not end in a digit, which the caller's check for a price above 0
    // then reports.
    int figure = -1;
    std::from_chars(text.data() + start, text.data() + text.size(), figure);
    return figure;
}

TEST_F(Prices, EveryPriceReadsWhetherWhatIsHeldPaysItAndTurnsBackWhenItDoes) {
    using Held = int PlayerInfo::*;
    struct Case {
        std::string_view what;
        std::function<void()> open;
        std::string_view price;
        Held held;
    };
    // The returned function keeps views, not copies, of the save and the tab, so both must outlive
    // the table; string literals do.
    const auto hub = [this](std::string_view save, std::string_view tab) {
        return [this, save, tab] {
            Enter(save);
            if (!tab.empty()) Tap(tab);
        };
    };
    constexpr std::string_view kArmoury = R"({"wave": 12, "_iscloseNov": true, "FirstOpenEquip": true, "HandA": 8,
                                              "weaponDatas": [{"id": 8, "lv": 3, "count": 5, "grade": 3}]})";
    // Whatever way a case opens its place, it goes through Enter first, so no case builds on the
    // save of the one before.
    const Case kCases[] = {
        {"a gun's next star", hub(kArmoury, ""), "Upgrade/Text", &PlayerInfo::gold},
        {"the main gun's damage", hub(kArmoury, ""), "UpgradeDamage/Text", &PlayerInfo::gold},
        {"the main gun's magazine", hub(kArmoury, ""), "UpgradeMagazine/Text", &PlayerInfo::gold},
        {"a talent", hub(kArmoury, "TalentsTab"), "LevelUpButton/Text", &PlayerInfo::gold},
        {"armour", hub(kArmoury, "EquipmentTab"), "StrongButton/Text", &PlayerInfo::gold},
        {"the shop's gold", hub(R"({"wave": 4})", "ShopTab"), "BuyGold/Text", &PlayerInfo::diamond},
        {"the shop's legendary box, once the free one is taken",
         [this] {
             // The free box is marked as taken today after the save is entered and before the tab
             // opens, so that the label shows a price.
             Enter(R"({"wave": 4})");
             Player().HaveOpenBigBox = true;
             Player()._StoreBoxDate = calendar::NowText();
             Tap("ShopTab");
         },
         "BuyLegendaryBox/Text", &PlayerInfo::diamond},
        {"stamina",
         [this] {
             Enter(R"({"wave": 4, "tili": 2})");
             UiMananger::Get().OpenUi(UIType::UIAddTiLiPanel);
             Wait(0.3f);
         },
         "Buy/Text", &PlayerInfo::diamond},
        {"a box opened now", [this] { EnterWithABox(); }, "BoxSlot_100/Con/Diamond/Text", &PlayerInfo::diamond},
        {"a gun effect for gold", [this] { OpenEffects(2); }, "Cost/Text", &PlayerInfo::gold},
        {"a gun effect for diamonds", [this] { OpenEffects(4); }, "Cost/Text", &PlayerInfo::diamond},
        {"a gun effect's row, for gold", [this] { OpenEffects(2); }, "2/Unlock/Price/Text", &PlayerInfo::gold},
        {"a gun effect's row, for diamonds", [this] { OpenEffects(4); }, "4/Unlock/Price/Text", &PlayerInfo::diamond},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        c.open();
        // Plenty of the other money, so that a price that reads the wrong one is seen.
        Player().gold = Player().diamond = 1'000'000;
        const std::vector<Node*> labels = screen::Find(c.price);
        // A missing label fails its own case only, and the loop goes on to the others.
        if (labels.empty()) {
            ADD_FAILURE() << "no price is in sight";
            continue;
        }
        const Text& label = *labels.front()->Get<Text>();
        const int price = FigureOf(label.text);
        EXPECT_GT(price, 0) << label.text;
        // With a price of 120 the sums are 119, 120, 119 and 121. Exactly the price must pay, and
        // the colour must change in both directions, not just once.
        for (const auto& [held, colour] :
             {std::pair{price - 1, kit::kRed}, {price, kit::kText}, {price - 1, kit::kRed}, {price + 1, kit::kText}}) {
            // Written to the save with no word to the panel, as some rewards are.
            Player().*c.held = held;
            // A single frame has to be enough for the label to notice the new sum.
            Step();
            EXPECT_EQ(label.color, colour) << label.text << " with " << held;
        }
    }
}

}  // namespace
