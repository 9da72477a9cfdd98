/*
 * Measures how fast the game starts, draws and computes, by playing it twice from the same save.
 * The first run draws and times the first frame, the hub and a battle; the second fights the
 * battle without drawing, which leaves the cost of the logic. `Measure` does the timing by hooking
 * itself around the driver's frames while a callback plays. Both runs keep their data in a
 * temporary folder, and the player's own folder is set again after the last one has quit.
 */
#include "playtest/benchmark.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <vector>

#include <fmt/format.h>
#include <sys/resource.h>

#include "battle/player/gun_controller.h"
#include "core/save/save_file.h"
#include "core/tables/constant.h"
#include "platform/storage/files.h"
#include "platform/window/window.h"
#include "playtest/fighter.h"
#include "playtest/saved_record.h"
#include "playtest/script.h"
#include "playtest/temporary_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kHubSeconds = 4;
constexpr float kBattleSeconds = 40;
/// Frames in which shaders are compiled and meshes uploaded, once in a run, are drawn but not counted.
constexpr float kWarmUpSeconds = 0.5f;

/// What it took to load the program and its libraries: until then the process only computed.
const double kMillisecondsBeforeMain = 1000.0 * std::clock() / CLOCKS_PER_SEC;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The list must not be empty, here and in `Percentile`.
double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / values.size();
}

// Sorts a copy, so the caller's frames stay in the order they were played. The rank is rounded
// down: for 1000 values and a share of 0.99 it is 989.01, which picks index 989.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * (values.size() - 1))];
}

// The peak over the whole life of the process, so it covers both runs. Linux gives `ru_maxrss` in
// kilobytes.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The two numbers in `most` are raised separately and may come from different frames. They stay as
// they began when nothing is drawn.
struct Measurements {
    std::vector<double> frames;  ///< In milliseconds.
    DrawStatistics most;
};

enum class Drawing { Off, On };

/// Times every frame that `play` runs.
Measurements Measure(Driver& driver, Drawing drawing, const std::function<void()>& play) {
    Measurements taken;
    // The hook refers to `taken`, which lives only as long as this call, so it is taken off again
    // before the return.
    driver.aroundFrame = [&](const std::function<void()>& frame) {
        const Clock::time_point start = Clock::now();
        frame();
        if (drawing == Drawing::On) {
            const auto [drawCalls, triangles] = driver.GetWindow().Draw();
            // Inside the timed stretch, because `Draw` may return while the graphics card is still
            // at work, and the clock would then miss part of the frame's cost.
            driver.GetWindow().Finish();
            taken.most = {std::max(taken.most.drawCalls, drawCalls), std::max(taken.most.triangles, triangles)};
        }
        taken.frames.push_back(MillisecondsSince(start));
    };
    play();
    driver.aroundFrame = {};
    return taken;
}

/// From the hub.
Measurements MeasureBattle(Driver& driver, Drawing drawing) {
    driver.Tap("Modes/Start");
    driver.WaitUntil([] { return PlayerCon::_instance != nullptr; });
    Fighter fighter(driver);
    const auto over = [] { return !PlayerCon::_instance; };
    // What the warm-up measures is dropped, and the same fighter carries on into the stretch that
    // counts. Either stretch also ends when the player is gone, so a short battle gives fewer
    // frames.
    Measure(driver, drawing, [&] { fighter.FightUntil(over, kWarmUpSeconds); });
    return Measure(driver, drawing, [&] { fighter.FightUntil(over, kBattleSeconds); });
}

// Every gun from 1 to 20 is owned at level 30, among them number 8, which is in hand. The doubled
// braces come out as single ones.
void GiveLateSave(int level) {
    std::vector<std::string> guns;
    for (int id = 1; id <= 20; ++id) guns.push_back(fmt::format(R"({{"id": {}, "lv": 30}})", id));
    saved_record::Give(fmt::format(
        R"({{"wave": {}, "gold": 250000, "HandA": 8, "weaponDatas": [{}], "TalentLevelList": [60, 20, 40, 40, 0, 60]}})",
        level, fmt::join(guns, ",")));
}

/// The save and the key-value store of a player, for a run that must leave theirs as it was.
void CopyPlayersSave(const files::Path& playersFolder, const files::Path& folder) {
    const files::Path save = IOhelper::SaveFile(playersFolder);
    // The save itself is required, while the key-value store may be missing and is then passed
    // over.
    if (!IOhelper::GetIsFileExists(save))
        throw PlayFailure(fmt::format("there is no save in {}", playersFolder.string()));
    for (const files::Path& file : {save, playersFolder / "prefs.json"}) {
        if (!IOhelper::GetIsFileExists(file)) continue;
        // The second run copies into the same folder as the first, so the files that the first one
        // left there have to be replaced.
        std::filesystem::copy_file(file, folder / file.filename(), std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace

std::string RunBenchmark(Script& script, std::optional<int> level) {
    script.Quit();
    // Has to be read before the data folder is changed, both to copy from it and to set it back at
    // the end.
    const files::Path playersFolder = files::DataFolder();
    const TemporaryFolder scratch;
    const auto giveSave = [&] { level ? GiveLateSave(*level) : CopyPlayersSave(playersFolder, scratch.Path()); };
    // Comes before `giveSave`, as `saved_record::Give` is not told which folder to write to.
    files::SetDataFolder(scratch.Path());
    giveSave();

    // The clock starts once the save is in place, so preparing it does not count towards the first
    // frame.
    const Clock::time_point start = Clock::now();
    Driver& driver = script.Play();
    driver.GetWindow().Draw();
    driver.GetWindow().Finish();
    const double firstFrame = kMillisecondsBeforeMain + MillisecondsSince(start);

    driver.WaitFor(Constant::StartSceneName);
    // A player's save says which level is fought.
    const std::string fought = saved_record::Field("wave");
    Measure(driver, Drawing::On, [&] { driver.Wait(kWarmUpSeconds); });
    const Measurements hub = Measure(driver, Drawing::On, [&] { driver.Wait(kHubSeconds); });
    const Measurements battle = MeasureBattle(driver, Drawing::On);
    script.Quit();

    // The first battle may have changed the save, and the two battles can be compared only if they
    // start alike.
    giveSave();
    script.Play().WaitFor(Constant::StartSceneName);
    driver.Wait(kWarmUpSeconds);
    const Measurements logic = MeasureBattle(driver, Drawing::Off);
    script.Quit();

    // Only after `Quit`, so that whatever the game writes on its way out still lands in the
    // temporary folder.
    files::SetDataFolder(playersFolder);
    return fmt::format(R"({{"level":{},"first_frame_ms":{:.0f},"battle_frame_ms":{:.2f},"hub_frame_ms":{:.2f},)"
                       R"("battle_frame_p99_ms":{:.2f},"logic_frame_ms":{:.3f},"draw_calls":{},"triangles":{},)"
                       R"("rss_mb":{:.0f}}})",
                       fought, firstFrame, Mean(battle.frames), Mean(hub.frames), Percentile(battle.frames, 0.99),
                       Mean(logic.frames), battle.most.drawCalls, battle.most.triangles, PeakMegabytes());
}
