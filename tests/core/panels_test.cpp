/*
 * Opens panels through UiMananger and checks how they enter, how they close and what becomes of
 * them when their scene goes. The fixture swaps the real templates for bare roots that carry a
 * counting Probe, so the results come from the manager and the panel base class. Opening raises
 * the game's stop flag and closing clears it.
 */
#include "core/panels/ui_manager.h"
#include "core/resources/resource.h"
#include "core/resources/resource_manager.h"
#include "platform/time/game_time.h"
#include "support/core_test.h"

namespace {

using ClassEnum::UIType;

struct Probe : UiBasic {
    void WaitInfo() override { ++entrances; }

    int entrances = 0;
};

class Panels : public CoreTest {
protected:
    void SetUp() override {
        bareScenes = {"StartScene"};
        Start();
        Resource& resource = Resource::Get();
        // Emptying the list leaves UITaskPanel without a template, which the last test depends on.
        resource.UIPanelObjs.clear();
        for (const UIType kind : {UIType::UIPrizePanel, UIType::UIMoneyPanel}) {
            resource.AddPanel(kind, [](Node& root) { root.Add<Probe>(); });
        }
        ResourceMananger::Register(resource);
    }
};

TEST_F(Panels, OnePanelOfAKindPopsInAtEveryOpeningEvenWhilePaused) {
    game_time::SetScale(0);
    Probe* wheel = UiMananger::Open<Probe>(UIType::UIPrizePanel);
    const Probe* money = UiMananger::Open<Probe>(UIType::UIMoneyPanel);
    EXPECT_EQ(wheel->GetNode().LocalScale().x, 0);
    EXPECT_EQ(money->GetNode().LocalScale().x, 1);
    Wait(0.2f);

    EXPECT_EQ(UiMananger::Open<Probe>(UIType::UIPrizePanel), wheel);
    EXPECT_EQ(UiMananger::Open<Probe>(UIType::UIPrizePanel), wheel);
    Wait(0.2f);
    // Three openings make two entrances: the first has its own wait, while the second and third
    // share one and count once.
    EXPECT_EQ(std::pair(wheel->entrances, money->entrances), std::pair(2, 0));
    EXPECT_GT(wheel->GetNode().SiblingIndex(), money->GetNode().SiblingIndex());
}

TEST_F(Panels, ClosingClearsTheFlagAndRunsTheWaitingActionsOnce) {
    Probe& panel = *UiMananger::Open<Probe>(UIType::UIPrizePanel);
    EXPECT_TRUE(Game().Get_IsStopGameActivity());

    std::string ran;
    panel.SetcloseInserEvent(panel, [&] { ran += "a"; });
    panel.SetcloseInserEvent(panel, [&] {
        ran += "b";
        panel.SetcloseInserEvent(panel, [&] { ran += "late"; });
    });
    UiMananger::Get().ClosePanel(UIType::UIPrizePanel);
    // A second close runs nothing more, not even "late", which was queued while the first was
    // running the list.
    panel.Close();
    EXPECT_EQ(ran, "ab");
    EXPECT_FALSE(Game().Get_IsStopGameActivity());
}

TEST_F(Panels, AKindWithNoTemplateOpensNothingAndPanelsGoWithTheirScene) {
    EXPECT_EQ(UiMananger::Open<Probe>(UIType::UITaskPanel), nullptr);
    EXPECT_FALSE(Game().Get_IsStopGameActivity());

    UiMananger::Get().OpenUi(UIType::UIPrizePanel);
    LoadSceneNow("StartScene");
    Wait(0.2f);
    EXPECT_EQ(UiMananger::Get().GetUibasic(UIType::UIPrizePanel), nullptr);
}

}  // namespace
