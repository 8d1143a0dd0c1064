/*
 * Copies the two ad unit ids from the settings into the globals, then sets up the first ad service
 * with them.
 */
#include "shell/obj_velora.hpp"

#include "common/services.hpp"

namespace game {
namespace {
constexpr int bannerSizeCode = 1;
}  // namespace

void obj_velora::onCreate() {
    g.BANNER_ID = game.services.settings.value(bannerIdKey);
    g.BANNER_ID2 = game.services.settings.value(bannerId2Key);
    engine::FirstAdService& ads = game.services.firstAds;
    ads.setup(g.BANNER_ID);
    ads.addBanner(g.BANNER_ID, bannerSizeCode);
    ads.setup(g.BANNER_ID2);
    ads.loadInterstitial();
    // Whole-number arithmetic: a 720 by 1280 view gives the point (36, 1170).
    ads.moveBanner(ads_x * 5 / 100, ads_y - 110);
}

void obj_velora::describeFields(engine::FieldVisitor& v) {
    v.field("ads_x", ads_x);
    v.field("ads_y", ads_y);
}

}  // namespace game
