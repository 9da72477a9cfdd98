/*
 * Loads scenes the way the game does and checks what arrives: the hub after the boot scene, a
 * level after the loading screen, and the layouts taken from the level bundles. The larger part
 * damages one level file per case and expects one outcome: the player is in the hub, reads the tip
 * to reinstall and has lost no progress. The macros build the JSON for those files, and each
 * Damage row tells what to put in place and what the log must say.
 */
#include "content/scenes.h"
#include "core/events/event_manager.h"
#include "core/levels/bundle_probe.h"
#include "core/levels/level_bundles.h"
#include "core/resources/resource.h"
#include "core/save/record_json.h"
#include "core/scenes/load_scene.h"
#include "core/scenes/start_load.h"
#include "core/tables/constant.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "support/core_test.h"
#include "support/damaged_assets.h"

namespace {

using SceneLoading = CoreTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(SceneLoading, TheBootSceneLeadsToTheHubAndSaysSoBeforeThatExists) {
    application.emplace();
    scenes::Register({"StartScene", [](Node&) {}});
    RegisterScenes();
    LoadSceneNow(kBootScene);

    std::string announcedIn;
    // The name is read at the moment the event fires, so it shows which scene was still current
    // then.
    EventManager::AddEvent(UIButtonEvent::OnLoadingEnd, Game(), [&] { announcedIn = scenes::CurrentName(); });
    EXPECT_TRUE(WaitForScene("StartScene"));
    EXPECT_EQ(announcedIn, kBootScene);
    EXPECT_TRUE(GameMananger::_instance);
}

TEST_F(SceneLoading, TheLoadingScreenCountsToAHundredAndStartsTheLevelAfresh) {
    bareScenes = {"Desert"};
    Start();
    // The same event must stay silent on the way to a level, so hearing it fails the test.
    EventManager::AddEvent(UIButtonEvent::OnLoadingEnd, Game(), [] { ADD_FAILURE() << "Only for the hub."; });
    Game().SceneIndex = 1;
    // Sets both flags and a count as an earlier run could leave them. Without this the checks at
    // the end would pass on a fresh state even if loading reset nothing.
    Game()._IsResurgence = Game().IsSetting = true;
    Game().SetHeadCount(true);

    LoadScene::CutScene("LoadScene");
    ASSERT_TRUE(WaitForScene("LoadScene"));
    const Ref<Text> percent = scenes::Root().GetInChildren<LoadScene>()->text_Percent;
    // The label goes away with its scene, so the reference is tested before its text is read.
    EXPECT_TRUE(WaitUntil([&] { return percent && percent->text == "100%"; }));
    EXPECT_TRUE(WaitForScene("Desert"));
    EXPECT_FALSE(Game()._IsResurgence || Game().IsSetting);
    EXPECT_EQ(Game().GetGameData().killCount, 0);
}

TEST_F(SceneLoading, ALateLevelIsPlacedWithTheLayoutOfItsRow) {
    Start();
    std::string place;
    // Replacing the builders lets the test see which layout was chosen without building any
    // enemies or paths.
    Resource::Get().buildWaves = [&](Node&, const WaveLayout& layout) { place = layout.place; };
    Resource::Get().buildPlayerPath = [](Node&, const PlayerPath&) {};
    Game().SceneIndex = 130;

    Node& level = scenes::Root().AddChild("Level");
    level.Add<StartLoad>();
    // Scene 130 lies beyond the 55 layouts in the bundle, so the scene's number cannot pick one.
    // The row's WaveID does, and the path's node is named after it.
    const SceneData& row = *Data::GetSceneData(130);
    EXPECT_EQ(place, row.SceneName);
    EXPECT_NE(level.Find("Player" + std::to_string(row.WaveID)), nullptr);
    // One past the last layout: the loader has to answer with an empty result and not throw.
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

// One way to damage one file. The first `kept` bytes of the real file are followed by `content`: 0
// with some text replaces the whole file, and 40 with no text cuts it short.
struct Damage {
    const char* name;
    const char* file;
    /// Of the real file's bytes, this many are kept; none at all takes the file away.
    std::optional<std::size_t> kept;
    const char* content = "";
    const char* said = "";  ///< Besides the file's name.
    /// A FIFO with no writer stands in the file's place.
    bool fifo = false;
};

// Level files that read well but describe a level that cannot be played to its end.
#define POINT(stop, x) R"({"ActiveWave":)" #stop R"(,"PlayerRunType":0,"heading":0,"position":[)" #x R"(,0,0]})"
// The # operator pastes the arguments in as text, and the neighbouring literals join into one
// string, so plain numerals have to be passed. The single step of the path lies where the enemy
// already stands.
#define ENEMY(x, movetype)                                                                                   \
    R"({"heading":0,"position":[)" #x R"(,0,-12],"path":[{"eluderange":0,"heading":0,"movetype":)" #movetype \
    R"(,"position":[)" #x R"(,0,-12]}]})"
// The two enemies stand 4 apart, so they do not share a post, and a case built from whole waves is
// refused for their number alone.
#define WAVE R"({"enemies":[)" ENEMY(-19, 1) "," ENEMY(-15, 1) "]}"
// A place's look with every colour, both ends of the fog and the way to the sun as given.
#define LOOK(colour, fogStart, fogEnd, toSun)                                                              \
    R"({"fogColor":)" colour R"(,"fogEnd":)" fogEnd R"(,"fogStart":)" fogStart R"(,"groundLight":)" colour \
    R"(,"skyGround":)" colour R"(,"skyHorizon":)" colour R"(,"skyLight":)" colour R"(,"skyTop":)" colour   \
    R"(,"sunColor":)" colour R"(,"toSun":)" toSun "}"
constexpr const char* kWaves = "AssetBundles/waveprefab/waveprefab.ab";
constexpr const char* kPaths = "AssetBundles/playerprefab/playerprefab.ab";

// GoogleTest finds this function by the type of its argument. Without it a failure would print the
// struct as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.file;
}

class DamagedInstall : public SceneLoading, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedInstall, ALevelWithADamagedFileGivesWayToTheHubWithATipAndLeavesTheSaveAlone) {
    const Damage& damage = GetParam();
    DamagedAssets assets;
    // Read before the replacement, since a cut file begins with the real one's bytes.
    const std::string real = assets.Real(damage.file);
    assets.Replace(damage.file,
                   damage.kept ? std::optional(real.substr(0, *damage.kept) + damage.content) : std::nullopt);
    // The rows with a FIFO set no `kept`, so the call above has already removed the file and its
    // place is free.
    if (damage.fifo) assets.ReplaceWithFifo(damage.file);
    Given(R"({"wave": 8, "_iscloseNov": true, "gold": 500})");
    Start();
    // The hub is opened first, so that there is a scene to remain in or return to when the level
    // is refused.
    LoadSceneNow(Constant::StartSceneName);
    Wait(0.3f);
    // Every write also takes in what the run holds outside the record, which goes on changing with time: the online
    // award counting up and the moment of writing. The rest must stay as it was.
    const auto progress = [] {
        // Works on a copy; clearing the fields on the live player would change the very save under
        // test.
        PlayerInfo record = Player();
        record.DifGold = 0;
        record.dateTime.clear();
        record.LatestUtc.clear();
        return IOhelper::ObjToString(record);
    };
    // Taken after the hub has run for a moment, so that changes made by starting up do not count
    // as damage to the save.
    const std::string before = progress();

    Game().SceneIndex = 1;
    LoadScene::CutScene(Constant::LoadSceneName);
    // The loading screen itself may be what needs the file: then the hub is never left.
    const std::string tip = MyGame::GetStrLanguage(STR::Tip_Reinstall);
    // The canvas is searched again at each try, because the scene may change while waiting, and
    // the tip may not exist yet. The text is compared too, so a different message in the same node
    // does not pass.
    ASSERT_TRUE(WaitUntil([&] {
        const Node* shown = SceneCanvas().Find("Tip");
        return shown && shown->ActiveSelf() && shown->At<Text>("Text").text == tip;
    }));

    EXPECT_EQ(scenes::CurrentName(), Constant::StartSceneName);
    // ElementsAre with a single matcher also demands that the message is logged exactly once.
    EXPECT_THAT(log.Containing("install the game again"),
                ElementsAre(testing::AllOf(HasSubstr(damage.file), HasSubstr(damage.said))));
    // The refused level must not have cost or paid anything, including the gold and the wave given
    // above.
    EXPECT_EQ(progress(), before);
}

// A row's first field becomes the name of its test, so it has to be unique and made of letters and
// digits. Rows that replace only the path are judged against the installed waves, and the other
// way round: FewerStopsThanWaves offers one stop, and MoreWavesThanStops sets four waves against
// the three stops of the installed path. PathThatStandsStill puts both its points at 0. In
// EnemiesAtOnePost both enemies stand at x = 0.
INSTANTIATE_TEST_SUITE_P(
    EachKindOfLevelFile, DamagedInstall,
    testing::Values(
        Damage{"GarbledWaves", "AssetBundles/waveprefab/waveprefab.ab", 0, "not a bundle"},
        Damage{"NoPaths", "AssetBundles/playerprefab/playerprefab.ab", std::nullopt},
        Damage{"EmptyPlace", "places/Desert.json", 0, "{}"}, Damage{"CutPlace", "places/Desert.json", 40},
        Damage{.name = "FifoForPlace", .file = "places/Desert.json", .said = "missing", .fifo = true},
        Damage{.name = "FifoForPaths", .file = kPaths, .said = "missing", .fifo = true},
        Damage{"CutPlaceModel", "models/places/Desert.glb", 1000},
        Damage{"CutFigures", "models/figures/soldier_Desert.glb", 1000},
        Damage{"OnePointPath", kPaths, 0, R"({"Player1":{"points":[)" POINT(true, 0) "]}}", "level 1"},
        Damage{"NoStop", kPaths, 0, R"({"Player1":{"points":[)" POINT(false, 0) "," POINT(false, 5) "]}}", "no stop"},
        Damage{"FewerStopsThanWaves", kPaths, 0, R"({"Player1":{"points":[)" POINT(false, 0) "," POINT(true, 5) "]}}",
               "stops for"},
        Damage{"NoWave", kWaves, 0, R"({"Wave1":{"place":"Desert","waves":[]}})", "no wave"},
        Damage{"EmptyWave", kWaves, 0, R"({"Wave1":{"place":"Desert","waves":[{"enemies":[]}]}})",
               "wave 1 has no enemy"},
        Damage{"PathThatStandsStill", kPaths, 0, R"({"Player1":{"points":[)" POINT(false, 0) "," POINT(true, 0) "]}}",
               "does not move on"},
        Damage{"PathFarFromItsEnemies", kPaths, 0,
               R"({"Player1":{"points":[)" POINT(false, 4990) "," POINT(true, 5000) "," POINT(true, 5005) "," POINT(
                   true, 5010) "]}}",
               "out of reach"},
        Damage{"UnknownWayOfWalking", kPaths, 0,
               R"({"Player1":{"points":[{"ActiveWave":false,"PlayerRunType":-1,"heading":0,)"
               R"("position":[0,0,0]},)" POINT(true, 5) "," POINT(true, 10) "," POINT(true, 15) "]}}"},
        Damage{"EnemiesAtOnePost", kWaves, 0,
               R"({"Wave1":{"place":"Desert","waves":[{"enemies":[)" ENEMY(0, 1) "," ENEMY(0, 1) "]}]}}",
               "share a post"},
        Damage{"MoreWavesThanStops", kWaves, 0,
               R"({"Wave1":{"place":"Desert","waves":[)" WAVE "," WAVE "," WAVE "," WAVE "]}}", "3 stops for 4 waves"},
        Damage{"UnknownWayOfRunningIn", kWaves, 0,
               R"({"Wave1":{"place":"Desert","waves":[{"enemies":[)" ENEMY(-19, -1) "," ENEMY(-15, 1) "]}]}}"},
        // Each of these breaks one rule of a place's look and keeps every other.
        Damage{"FogThatEndsWhereItStarts", "places/Desert.json", 0, LOOK("[0,0,0]", "20", "20", "[0,1,0]")},
        Damage{"FogThatEndsBeforeItStarts", "places/Desert.json", 0, LOOK("[0,0,0]", "200", "20", "[0,1,0]")},
        Damage{"SunInNoDirection", "places/Desert.json", 0, LOOK("[0,0,0]", "20", "200", "[0,0,0]")},
        Damage{"SunTooFarAway", "places/Desert.json", 0, LOOK("[0,0,0]", "20", "200", "[0,2,0]")},
        // A number that no other rule looks at, past any that the bake writes.
        Damage{
            "EnemyFacingBeyondAnyNumber", kWaves, 0,
            R"({"Wave1":{"place":"Desert","waves":[{"enemies":[)" ENEMY(-19,
                                                                        1) R"(,{"heading":1e300,)"
                                                                           R"("position":[-15,0,-12],"path":[]}]}]}})"},
        Damage{"PathFacingBeyondAnyNumber", kPaths, 0,
               R"({"Player1":{"points":[{"ActiveWave":false,"PlayerRunType":0,"heading":-1e300,)"
               R"("position":[0,0,0]},)" POINT(true, 5) "," POINT(true, 10) "," POINT(true, 15) "]}}"},
        Damage{"PlaceBelowBlack", "places/Desert.json", 0, LOOK("[-1,-1,-1]", "20", "200", "[0,1,0]")},
        Damage{"PlaceBeyondAnyNumber", "places/Desert.json", 0,
               LOOK("[1e308,1e308,1e308]", "1e308", "1e308", "[1e308,1e308,1e308]")},
        Damage{"PlaceWithFourNumbersToAColour", "places/Desert.json", 0,
               LOOK("[0.5,0.5,0.5,0.5]", "20", "200", "[0,1,0]")},
        Damage{"EnemyOutOfReach", kWaves, 0,
               R"({"Wave1":{"place":"Desert","waves":[{"enemies":[{"heading":0,"path":[],)"
               R"("position":[5000,0,0]}]}]}})",
               "out of reach"}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
