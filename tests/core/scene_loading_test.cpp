#include "content/scenes.h"
#include "core/events/event_manager.h"
#include "core/levels/bundle_probe.h"
#include "core/levels/level_bundles.h"
#include "core/resources/resource.h"
#include "core/scenes/load_scene.h"
#include "core/scenes/start_load.h"
#include "core/tables/data.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "support/core_test.h"

namespace {

using SceneLoading = CoreTest;

TEST_F(SceneLoading, TheBootSceneLeadsToTheHubAndSaysSoBeforeThatExists) {
    application.emplace();
    scenes::Register({"StartScene", [](Node&) {}});
    RegisterScenes();
    LoadSceneNow(kBootScene);

    std::string announcedIn;
    EventManager::AddEvent(UIButtonEvent::OnLoadingEnd, Game(), [&] { announcedIn = scenes::CurrentName(); });
    EXPECT_TRUE(WaitForScene("StartScene"));
    EXPECT_EQ(announcedIn, kBootScene);
    EXPECT_TRUE(GameMananger::_instance);
}

TEST_F(SceneLoading, TheLoadingScreenCountsToAHundredAndStartsTheLevelAfresh) {
    bareScenes = {"Desert"};
    Start();
    EventManager::AddEvent(UIButtonEvent::OnLoadingEnd, Game(), [] { ADD_FAILURE() << "Only for the hub."; });
    Game().SceneIndex = 1;
    Game()._IsResurgence = Game().IsSetting = true;
    Game().SetHeadCount(true);

    LoadScene::CutScene("LoadScene");
    ASSERT_TRUE(WaitForScene("LoadScene"));
    const Ref<Text> percent = scenes::Root().GetInChildren<LoadScene>()->text_Percent;
    EXPECT_TRUE(WaitUntil([&] { return percent && percent->text == "100%"; }));
    EXPECT_TRUE(WaitForScene("Desert"));
    EXPECT_FALSE(Game()._IsResurgence || Game().IsSetting);
    EXPECT_EQ(Game().GetGameData().killCount, 0);
}

TEST_F(SceneLoading, ALateLevelIsPlacedWithTheLayoutOfItsRow) {
    Start();
    std::string place;
    Resource::Get().buildWaves = [&](Node&, const WaveLayout& layout) { place = layout.place; };
    Resource::Get().buildPlayerPath = [](Node&, const PlayerPath&) {};
    Game().SceneIndex = 130;

    Node& level = scenes::Root().AddChild("Level");
    level.Add<StartLoad>();
    const SceneData& row = *Data::GetSceneData(130);
    EXPECT_EQ(place, row.SceneName);
    EXPECT_NE(level.Find("Player" + std::to_string(row.WaveID)), nullptr);
    EXPECT_FALSE(LoadPlayerWaveAb::Get().LoadWaveObj("Wave56"));
}

TEST_F(SceneLoading, TheBundleHoldsAPathForEveryLayout) {
    Start();
    Resource::Get().buildPlayerPath = [](Node&, const PlayerPath&) {};
    const TestAB& probe = scenes::Root().AddChild("Probe").Add<TestAB>();
    Step(3);
    EXPECT_EQ(probe.assetNames.size(), 55u);
    EXPECT_NE(probe.GetNode().Find("Player1"), nullptr);
}

}  // namespace
