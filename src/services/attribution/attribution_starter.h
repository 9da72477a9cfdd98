#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/sdk/attribution.h"
#include "services/server/exchange.h"

/// Starts the attribution service, and turns the cash features on for a player who came through an advertisement. It
/// lasts for the whole run.
class AttributionStarter : public Component {
public:
    bool startManually = false;
    attribution::Options options;
    std::string AppName = server::App_name;

private:
    void OnCreate() override;
    Routine CheckAdClick(std::string ifa);
};
