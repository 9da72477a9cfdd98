/*
 * Opens the bundle of player paths on the first frame and, once it has been read, places Player1
 * if the bundle holds it.
 */
#include "core/levels/bundle_probe.h"

#include "core/resources/resource.h"

void TestAB::OnFirstFrame() {
    Start(loader_.LoadAB([this] { PlaceFirstPath(); }));
}

void TestAB::PlaceFirstPath() {
    const std::string name = "Player1";
    const ABFrameWork::AssetHandle asset = loader_.LoadAsset(name, true, ClassEnum::ResourceType::player);
    const auto* path = std::get_if<PlayerPath>(asset.get());
    // The builder captures the asset as well, because `path` points into it and would dangle once
    // the last handle was gone.
    if (path)
        GetNode().Instantiate({name, [asset, path](Node& root) { Resource::Get().buildPlayerPath(root, *path); }});
}
