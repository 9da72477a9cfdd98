#include "core/panels/ui_manager.h"
#include "playtest/screen.h"
#include "rewards/earnings/online_award_panel.h"
#include "support/core_test.h"

namespace {

using OnlineAward = CoreTest;

// The award grows on while its panel waits for a tap and while a video plays over it: a claim pays what the panel
// showed at the tap, once or twice over, and what the award grew by meanwhile is kept for the next claim.
TEST_F(OnlineAward, AClaimPaysWhatThePanelShowedAtTheTap) {
    constexpr struct {
        const char* button;
        int times;
    } kClaims[] = {{"CollectOnce", 1}, {"CollectDouble", 2}};
    for (const auto& [button, times] : kClaims) {
        SCOPED_TRACE(button);
        Given(R"({"gold": 0})");
        Start();
        // Ten gold a second, so that a video's few seconds show.
        Game().MinAddMoney = 600;
        auto& panel = *UiMananger::Open<UIOffLinePanel>(ClassEnum::UIType::UIOffLinePanel);
        Wait(5.5f);
        const int shown = std::stoi(panel.text_Money->text);
        ASSERT_GT(shown, 0);
        EXPECT_EQ(std::stoi(panel.text_DoubleMoney->text), 2 * shown);

        play.Tap(button);
        ASSERT_TRUE(WaitUntil([] { return screen::Find("AdCard").empty() && Player().gold > 0; }));
        EXPECT_EQ(Player().gold, times * shown);
        if (times == 2) {
            EXPECT_GT(Game().GetSetAwared(), 10) << "the award of the video's seconds";
        }
        Quit();
    }
}

}  // namespace
