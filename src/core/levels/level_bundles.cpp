/*
 * Holds the wave bundle and the player path bundle, and turns their layouts into templates that
 * scenes can instantiate. Info starts both loads, which must have finished before RequireLevel is
 * called. RequireLevel checks a level's two layouts together and throws a FatalError that names
 * the file at fault, so that a broken level is stopped with a clear message.
 */
#include "core/levels/level_bundles.h"

#include <fmt/format.h>

#include "core/long_lived.h"
#include "core/resources/resource.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace {

template <typename Layout>
Template AsTemplate(const std::string& name, ABFrameWork::AssetHandle asset,
                    std::function<void(Node&, const Layout&)> build) {
    // Covers a null handle as well as an asset of the other kind, since get_if gives null for
    // both.
    if (!std::get_if<Layout>(asset.get())) {
        logging::Error("没有包含次AB  {}", name);
        return {};
    }
    // The template shares ownership of the asset, so it can still build after the cache has let
    // go. The check above means std::get finds the right type.
    return {name, [asset, build](Node& root) { build(root, std::get<Layout>(*asset)); }};
}

}  // namespace

LoadPlayerWaveAb& LoadPlayerWaveAb::Get() {
    return LongLived(instance_, "LoadPlayerWaveAb");
}

void LoadPlayerWaveAb::Info() {
    // Later calls return here, so the files are requested only once.
    if (std::exchange(requested_, true)) return;
    Start(playerLoader_.LoadAB());
    Start(waveLoader_.LoadAB());
}

Template LoadPlayerWaveAb::LoadPlayerObj(const std::string& name, ClassEnum::ResourceType resourceType) {
    return AsTemplate(name, playerLoader_.LoadAsset(name, true, resourceType), Resource::Get().buildPlayerPath);
}

Template LoadPlayerWaveAb::LoadWaveObj(const std::string& name) {
    return AsTemplate(name, waveLoader_.LoadAsset(name, true, ClassEnum::ResourceType::One),
                      Resource::Get().buildWaves);
}

void LoadPlayerWaveAb::RequireLevel(int level, const std::string& waveName, const std::string& playerName) {
    waveLoader_.Require(waveName);
    playerLoader_.Require(playerName);
    // Loaded with caching, so that a later LoadWaveObj or LoadPlayerObj of the same name gets the
    // very object that was checked here.
    const auto waves = waveLoader_.LoadAsset(waveName, true, ClassEnum::ResourceType::One);
    const auto path = playerLoader_.LoadAsset(playerName, true, ClassEnum::ResourceType::player);
    const auto* wavesLayout = std::get_if<WaveLayout>(waves.get());
    const auto* pathLayout = std::get_if<PlayerPath>(path.get());
    if (!wavesLayout || !pathLayout) return;  // Told of by the loaders; the level places nothing.

    // Both layouts are judged in one call, as a fault may lie in how they fit together and not in
    // one file alone.
    const auto fault = layouts::FaultOf(*wavesLayout, *pathLayout);
    if (!fault) return;
    const auto inFolder = [](const std::string& file) {
        return (files::AssetFolder() / "AssetBundles" / file).string();
    };
    // Starts from the wave file and is corrected below. A fault in the path replaces both texts,
    // and one that may lie in either file lists both, so that names such as Wave3 and Player3
    // become "Wave3, Player3".
    std::string damaged = inFolder(waveLoader_.ABName), names = waveName;
    if (fault->file == LevelFault::Path) {
        damaged = inFolder(playerLoader_.ABName);
        names = playerName;
    } else if (fault->file == LevelFault::Either) {
        damaged += " or " + inFolder(playerLoader_.ABName);
        names += ", " + playerName;
    }
    throw FatalError(
        fmt::format("{} is damaged: level {} ({}) cannot be played, as {}. Build or install the game again.", damaged,
                    level, names, fault->what));
}
