#pragma once

#include <string>

#include "core/levels/asset_bundle.h"
#include "platform/scene/node.h"

/// Keeps the two level bundles open for the whole run, and hands their layouts out as templates.
class LoadPlayerWaveAb : public Component {
public:
    static LoadPlayerWaveAb& Get();

    /// Starts opening both bundles. Later calls change nothing.
    void Info();

    /// "Player7" or "Wave7", built by the current `Resource`. Empty when the bundle holds no such layout.
    Template LoadPlayerObj(const std::string& name,
                           ClassEnum::ResourceType resourceType = ClassEnum::ResourceType::player);
    Template LoadWaveObj(const std::string& name);
    /// Throws FatalError, naming the bundle and the level, unless both layouts can be had and the level can be played
    /// to its end.
    void RequireLevel(int level, const std::string& waveName, const std::string& playerName);

private:
    static inline Ref<LoadPlayerWaveAb> instance_;
    ABFrameWork::SingleAssetLoader playerLoader_{ABFrameWork::PathTools::AB_PlayerPath};
    ABFrameWork::SingleAssetLoader waveLoader_{ABFrameWork::PathTools::AB_WavePath};
    bool requested_ = false;
};
