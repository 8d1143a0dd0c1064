/*
 * Hands the second ad service the identifier and signature that the settings hold for the running
 * system, then asks for its three caches.
 */
#include "shell/obj_quintel.hpp"

#include "common/services.hpp"
#include "engine/platform/operating_system.hpp"

namespace game {

void obj_quintel::onCreate() {
    engine::SecondAdService& ads = game.services.secondAds;
    const engine::Settings& settings = game.services.settings;
    switch (engine::currentOs()) {
        case engine::OperatingSystem::Android:
            ads.setup(settings.value(androidAppIdKey), settings.value(androidSignatureKey));
            break;
        case engine::OperatingSystem::Ios:
            ads.setup(settings.value(iosAppIdKey), settings.value(iosSignatureKey));
            break;
        case engine::OperatingSystem::Other:
            break;  // no app of ours there; the caches below still go out
    }
    // Comes after setup, so on Android and iOS the service has its identifiers before anything is
    // cached.
    ads.cacheInterstitial();
    ads.cacheMoreApps();
    ads.cacheRewardedVideo();
}

}  // namespace game
