/*
 * Walks through the places on the hub that give something away and takes what is ready. A tap goes
 * through `TryTap`, which says whether it could be made, so a button that is not there is passed
 * over and is no error. After a tap that may bring a reward it waits for the display and clears
 * the pop-ups, which would otherwise be in the way of the next tap.
 */
#include "playtest/campaign/collecting.h"

#include "core/game_manager/game_manager.h"
#include "core/save/save_manager.h"
#include "playtest/screen.h"
#include "playtest/usher.h"
#include "rewards/shop/shop_rules.h"

namespace {

/// Less than this is not worth the taps.
constexpr float kWorthwhileOnlineGold = 300;
constexpr int kLegendaryBoxPrice = 100;
/// A panel's slowest button has come, and a box has flown to where it opens.
constexpr float kShowSeconds = 2;

class Collector {
public:
    explicit Collector(Driver& driver) : driver_(driver), usher_(driver) {}

    void OpenBoxes() {
        // `Take` does all the work; the loop ends when there is no box left to tap.
        while (Take("Open")) {
        }
    }

    void TakeFrom(std::string_view panelButton, std::string_view rewardButton) {
        if (!usher_.TryTap(panelButton)) return;
        driver_.Wait(kShowSeconds);
        usher_.TryTap(rewardButton);
        usher_.ClearPopUps();
    }

    /// Each visit takes one reward, and the red dot stays until the last is taken or none is within reach.
    void TakeWhileMarked(const std::string& panelButton, std::string_view rewardButton) {
        // The dot is looked for anew before each visit. The limit of three ends the loop even if
        // the dot never goes out.
        for (int visits = 0; visits < 3 && !screen::Find(panelButton + "/Red").empty(); ++visits) {
            TakeFrom(panelButton, rewardButton);
        }
    }

    void VisitShop() {
        // A reference, so `hasGold` and `hasBox` see what the last tap changed, while
        // `hasDiamonds` is settled on arrival.
        const PlayerInfo& player = SavedPlayer();
        const auto hasGold = [&] { return player.FreeGoldTime < shop::_maxFreeGoldNum; };
        const auto hasBox = [&] { return !player.HaveOpenBigBox || player.diamond >= kLegendaryBoxPrice; };
        const bool hasDiamonds = shop::CanClaim(shop::kFreeDiamonds, player);
        if (!(hasGold() || hasBox() || hasDiamonds) || !usher_.TryTap("ShopTab")) return;

        // Diamonds come before the box because they may pay for it. With 80 in hand and the free
        // box already opened, a claim of 20 or more brings the box within reach.
        if (hasDiamonds) Take("ClaimDiamonds");
        if (hasGold()) Take("ClaimGold");
        if (hasBox()) Take("BuyLegendaryBox");
        usher_.ReachStart();
    }

private:
    // True means that the button was tapped, not that a reward came of it.
    bool Take(std::string_view button) {
        if (!usher_.TryTap(button)) return false;
        driver_.Wait(kShowSeconds);
        usher_.ClearPopUps();
        return true;
    }

    Driver& driver_;
    Usher usher_;
};

}  // namespace

void CollectRewards(Driver& driver) {
    Collector collector(driver);
    collector.OpenBoxes();
    if (GameMananger::Get().GetSetAwared() >= kWorthwhileOnlineGold) collector.TakeFrom("OnlineAward", "CollectOnce");
    collector.TakeWhileMarked("SignIn", "SignInOnce");
    collector.TakeWhileMarked("Wheel", "FreeSpin");
    collector.TakeWhileMarked("Tasks", "Claim");
    collector.VisitShop();
}
