#pragma once

#include <string>
#include <vector>

#include "core/levels/asset_bundle.h"
#include "platform/scene/component.h"

/// Tries out the bundle of player paths: lists what it holds, and places the first level's path under its own node.
class TestAB : public Component {
public:
    std::vector<std::string> assetNames;

private:
    void OnFirstFrame() override;
    void PlaceFirstPath();

    ABFrameWork::SingleAssetLoader loader_{ABFrameWork::PathTools::AB_PlayerPath,
                                           [this](const std::string&) { assetNames = loader_.RetrivalAllAssetName(); }};
};
