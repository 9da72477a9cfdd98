/*
 * Reads bundle files in the background and hands out their assets by name. LoadAB runs ReadBundle
 * on another thread and, if that gives a bundle, creates the AssetLoader; until then the
 * forwarding methods of SingleAssetLoader log an error and return nothing. AssetLoader keeps the
 * open bundle in currentAB and the cached assets in ht, so that the bundle can be closed without
 * losing the cache. Handles are shared, so an asset lives on while anyone holds it, even after
 * DisposeAll.
 */
#include "core/levels/asset_bundle.h"

#include <future>

#include "platform/log.h"
#include "platform/storage/files.h"

namespace ABFrameWork {

namespace PathTools {

std::string GetPlatfromPath() {
    return files::AssetFolder().string();
}

std::string GetABOutPath() {
    return GetPlatfromPath() + "/AssetBundles";
}

std::string GetWWWPath() {
    return "file://" + GetABOutPath();
}

std::string GetABResourcesPath() {
    // Starts beside the asset folder, not inside it: assets in /game/Assets give
    // /game/ResourcesPrefab/Prefab.
    return (files::AssetFolder().parent_path() / AB_ResourcesPath).string();
}

std::string GetPlatfromName() {
    return "Windows";
}

}  // namespace PathTools

namespace {

// Tells three outcomes apart: not complete means there was no text to read, complete without a
// bundle means the text could not be understood, and complete with a bundle is success.
struct Download {
    bool complete = false;
    std::optional<Bundle> bundle;
};

template <typename Layout>
Bundle AsBundle(const std::map<std::string, Layout>& layouts) {
    return {layouts.begin(), layouts.end()};
}

Download ReadBundle(const std::string& file, bool holdsWaves) {
    Download download;
    try {
        const auto text = files::Read(file);
        if (!text) return download;
        // Set before parsing, so that a damaged file still counts as complete and LoadAB still
        // calls `done`.
        download.complete = true;
        download.bundle =
            holdsWaves ? AsBundle(layouts::ReadWaveBundle(*text)) : AsBundle(layouts::ReadPlayerBundle(*text));
    } catch (const std::exception&) {
        // Errors end here as an empty bundle; otherwise the future would throw them again in
        // LoadAB.
        download.bundle.reset();
    }
    return download;
}

}  // namespace

AssetHandle AssetLoader::LoadAsset(const std::string& assetName, ClassEnum::ResourceType resourceType, bool isCache) {
    // The cache comes first, so a cached asset can still be had after Dispose has emptied
    // currentAB.
    if (const auto cached = ht.find(assetName); cached != ht.end()) return cached->second;

    const auto stored = currentAB.find(assetName);
    if (stored == currentAB.end()) {
        logging::Error("AssetLoader/LoadRes<T>/tmpRes == null,please check!");
        return nullptr;
    }
    // The handle owns a copy, so it does not depend on currentAB, and two uncached requests for
    // one name give two separate objects.
    AssetHandle asset = std::make_shared<Asset>(stored->second);
    if (isCache && resourceType != ClassEnum::ResourceType::Audio) ht[assetName] = asset;
    return asset;
}

bool AssetLoader::UnLoadAsset(const AssetHandle& asset) {
    if (!asset) {
        logging::Error("AssetLoader/UnLoadAsset/asset == null,please check!");
        return false;
    }
    // Compares the object, not its content. An asset that was never cached removes nothing and
    // still gives true, and handles held elsewhere stay valid.
    std::erase_if(ht, [&](const auto& entry) { return entry.second == asset; });
    return true;
}

std::vector<std::string> AssetLoader::RetriveAllAssetName() const {
    std::vector<std::string> names;
    for (const auto& [name, asset] : currentAB) names.push_back(name);
    return names;
}

std::vector<AssetHandle> AssetLoader::LoadAllPrefab() {
    std::vector<AssetHandle> assets;
    // Names already cached give their cached object; the others are created fresh and are not
    // added to the cache.
    for (const auto& [name, asset] : currentAB) assets.push_back(LoadAsset(name, ClassEnum::ResourceType::One, false));
    return assets;
}

void AssetLoader::DisposeAll() {
    Dispose();
    ht.clear();
}

SingleAssetLoader::SingleAssetLoader(std::string abName, DelLoadComplete loadComplete)
    : ABName(std::move(abName)),
      ABDownLoadPath(PathTools::GetWWWPath() + "/" + ABName),
      loadCompleteHandle(std::move(loadComplete)) {}

Routine SingleAssetLoader::LoadAB(std::function<void()> done) {
    // The thread gets its own copies of the path and the flag, so it never touches this loader.
    // Any name other than the wave bundle's is read as a bundle of player paths.
    auto request = std::async(std::launch::async, ReadBundle, PathTools::GetABOutPath() + "/" + ABName,
                              ABName == PathTools::AB_WavePath);
    // The answer is always taken in the next frame, however long that has to wait, so that runs can be repeated.
    co_await NextFrame{};
    Download download = request.get();

    if (download.bundle) {
        // The loader must be in place before the callback runs, since the callback may already ask
        // it for names, as TestAB does.
        assetLoader.emplace(std::move(*download.bundle));
        if (loadCompleteHandle) loadCompleteHandle(ABName);
    } else {
        // The player hears of it when a level needs the bundle.
        logging::Error("SingleAssetLoader/ LoadAB() loadError ,please check! the{} should be null", ABDownLoadPath);
    }
    if (download.complete && done) done();
}

void SingleAssetLoader::Require(const std::string& assetName) const {
    const std::string file = std::string("AssetBundles/") + ABName;
    // The only way to return normally. After it, a file that exists is reported as damaged, so
    // this must not be called before LoadAB has finished.
    if (IsOpen() && assetLoader->Holds(assetName)) return;
    if (!files::AssetExists(file)) files::ThrowMissingAsset(file);
    files::ThrowDamagedAsset(file);
}

bool SingleAssetLoader::CheckOpen(std::string_view operation) const {
    if (!IsOpen()) logging::Error("SingleAssetLoader/{} assetLoader==null,please check!", operation);
    return IsOpen();
}

AssetHandle SingleAssetLoader::LoadAsset(const std::string& assetName, bool isCache,
                                         ClassEnum::ResourceType resourceType) {
    return CheckOpen("LoadAsset()") ? assetLoader->LoadAsset(assetName, resourceType, isCache) : nullptr;
}

void SingleAssetLoader::UnLoadAsset(const AssetHandle& asset) {
    if (CheckOpen("UnLoadAsset(Object asset)")) assetLoader->UnLoadAsset(asset);
}

std::vector<std::string> SingleAssetLoader::RetrivalAllAssetName() {
    return CheckOpen("etrivalAllAssetName()") ? assetLoader->RetriveAllAssetName() : std::vector<std::string>{};
}

void SingleAssetLoader::Dispose() {
    // Empties the bundle but keeps the AssetLoader, so IsOpen stays true and cached assets can
    // still be loaded.
    if (CheckOpen("Dispose()")) assetLoader->Dispose();
}

void SingleAssetLoader::DisposeAll() {
    if (CheckOpen("DisposeAll()")) assetLoader->DisposeAll();
}

}  // namespace ABFrameWork
