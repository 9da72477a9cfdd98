#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/levels/level_layout.h"
#include "core/tables/class_enum.h"
#include "platform/scene/routine.h"

/// Reads the level bundles, which are files among the assets. Every failure is logged and gives an empty result.
namespace ABFrameWork {

namespace PathTools {

inline constexpr char AB_ResourcesPath[] = "ResourcesPrefab/Prefab";
inline constexpr char AB_PlayerPath[] = "playerprefab/playerprefab.ab";
inline constexpr char AB_WavePath[] = "waveprefab/waveprefab.ab";
inline constexpr char AB_AudioPath[] = "audioclip/audioclip.ab";

/// The folder of the assets.
std::string GetPlatfromPath();
/// The folder of the bundles, as a path and as a "file://" address.
std::string GetABOutPath();
std::string GetWWWPath();
std::string GetABResourcesPath();
/// Every desktop goes by this one name.
std::string GetPlatfromName();

}  // namespace PathTools

using Asset = std::variant<WaveLayout, PlayerPath>;
using AssetHandle = std::shared_ptr<const Asset>;
using Bundle = std::map<std::string, Asset>;

/// An open bundle, and the assets already taken from it.
class AssetLoader {
public:
    explicit AssetLoader(Bundle bundle) : currentAB(std::move(bundle)) {}

    /// With `isCache`, later requests for the name get the same object, unless it is audio.
    AssetHandle LoadAsset(const std::string& assetName, ClassEnum::ResourceType resourceType, bool isCache);
    bool UnLoadAsset(const AssetHandle& asset);
    std::vector<std::string> RetriveAllAssetName() const;
    bool Holds(const std::string& assetName) const { return currentAB.contains(assetName) || ht.contains(assetName); }
    std::vector<AssetHandle> LoadAllPrefab();
    /// Closes the bundle and keeps what was taken from it.
    void Dispose() { currentAB.clear(); }
    void DisposeAll();

private:
    Bundle currentAB;
    std::map<std::string, AssetHandle> ht;  ///< The cache.
};

/// One bundle file: empty until `LoadAB` has opened it.
class SingleAssetLoader {
public:
    using DelLoadComplete = std::function<void(const std::string& abName)>;

    explicit SingleAssetLoader(std::string abName, DelLoadComplete loadComplete = {});

    /// Reads the file in the background. `done` runs whether or not it held a bundle, but not when there is no file.
    Routine LoadAB(std::function<void()> done = {});
    bool IsOpen() const { return assetLoader.has_value(); }
    /// Throws FatalError, naming the file, when the bundle is missing, damaged, or lacks that asset.
    void Require(const std::string& assetName) const;

    AssetHandle LoadAsset(const std::string& assetName, bool isCache, ClassEnum::ResourceType resourceType);
    void UnLoadAsset(const AssetHandle& asset);
    std::vector<std::string> RetrivalAllAssetName();
    void Dispose();
    void DisposeAll();

    const std::string ABName;
    const std::string ABDownLoadPath;

private:
    /// Logs that `operation` came too early.
    bool CheckOpen(std::string_view operation) const;

    std::optional<AssetLoader> assetLoader;
    DelLoadComplete loadCompleteHandle;
};

}  // namespace ABFrameWork
