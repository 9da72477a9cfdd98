#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/sdk/attribution.h"

/// Starts the attribution service, and turns the cash features on for a player who came through an advertisement. It
/// lasts for the whole run.
class AttributionStarter : public Component {
public:
    bool startManually = false;
    attribution::Options options;
    std::string AppName = "Trevanok";

private:
    void OnCreate() override;
    Routine CheckAdClick(std::string ifa);
};
