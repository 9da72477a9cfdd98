#include "core/levels/level_bundles.h"

#include "core/long_lived.h"
#include "core/resources/resource.h"
#include "platform/log.h"

namespace {

template <typename Layout>
Template AsTemplate(const std::string& name, ABFrameWork::AssetHandle asset,
                    std::function<void(Node&, const Layout&)> build) {
    if (!std::get_if<Layout>(asset.get())) {
        logging::Error("没有包含次AB  {}", name);
        return {};
    }
    return {name, [asset, build](Node& root) { build(root, std::get<Layout>(*asset)); }};
}

}  // namespace

LoadPlayerWaveAb& LoadPlayerWaveAb::Get() {
    return LongLived(instance_, "LoadPlayerWaveAb");
}

void LoadPlayerWaveAb::Info() {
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

void LoadPlayerWaveAb::RequireLevel(const std::string& waveName, const std::string& playerName) const {
    waveLoader_.Require(waveName);
    playerLoader_.Require(playerName);
}
