/*
 * Puts the ad network, its adapter and the ad manager on one node, and attribution on another. The
 * adapter is given the network and starts disabled.
 */
#include "content/ads/ad_services.h"

#include "services/ads/ad_manager.h"
#include "services/ads/ad_network_manager.h"
#include "services/attribution/attribution_starter.h"

void AddAdServices(Node& scene) {
    Node& ads = scene.AddChild("AdManager");
    AdNetwork& network = ads.Add<AdNetwork>(Template("AdCard", BuildAdCard));
    ads.Add<AdNetworkManager>(network).SetEnabled(false);
    ads.Add<AdManager>();

    scene.AddChild("Attribution").Add<AttributionStarter>();
}
