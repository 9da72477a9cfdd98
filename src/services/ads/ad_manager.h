#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "services/ads/ad_adapter.h"

/// Holds the ad adapter in use, and reports what the watched ads were worth. It shares its node with an
/// `AdNetworkManager`, and lasts for the whole run.
class AdManager : public Component {
public:
    /// Null until the boot scene has made it.
    static AdManager* Instance() { return instance; }
    /// False also while there is no adapter.
    static bool IsVideoReady() { return instance && instance->AdPlayer && instance->AdPlayer->getVideo(); }
    static bool IsInChina(std::string_view str) { return str == "CN"; }

    /// Reports ten ads as a purchase priced by the player's country, and takes them off the count if that succeeds.
    void synchronousIp() { Start(ReportCountryPrice()); }
    /// Chooses the adapter by the player's country or, failing that, the language. The game does not start it.
    Routine InitAdManager();

    IAdManager* AdPlayer = nullptr;

private:
    void OnCreate() override;
    Routine ReportCountryPrice();
    void UseAdNetwork();

    static inline Ref<AdManager> instance;
};
