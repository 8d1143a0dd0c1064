/*
 * Checks what the ad services record in an AdLog. Two services and the engine's own ads are all
 * given the same log, so their calls come back as one sequence across the three. Numbers are
 * recorded as text, while identifiers are reduced to whether they were set or empty.
 */
#include <gtest/gtest.h>

#include "engine/platform/ads.hpp"

namespace engine::test {
namespace {

using engine::AdCall;
using engine::AdLog;
using engine::AdOperation;
using engine::AdService;

TEST(Ads, LogKeepsEveryCallInOrder) {
    AdLog log;
    engine::FirstAdService first(log);
    engine::SecondAdService second(log);
    engine::EngineAds engineAds(log);

    first.setup("unit-one");
    first.addBanner("unit-one", 1);
    // An empty identifier must read "(empty)" and not "(set)", so the log shows that it is
    // missing.
    first.setup("");
    first.loadInterstitial();
    first.moveBanner(36, 1170);
    second.setup("app", "signature");
    second.cacheInterstitial();
    second.cacheMoreApps();
    second.cacheRewardedVideo();
    engineAds.enable(100, 1200, 0);
    first.showInterstitial();
    second.showInterstitial();

    // Matches the twelve calls above one for one, including the order in which the services
    // alternate.
    const std::vector<AdCall> expected = {
        {AdService::First, AdOperation::Setup, {"(set)"}},
        {AdService::First, AdOperation::AddBanner, {"(set)", "1"}},
        {AdService::First, AdOperation::Setup, {"(empty)"}},
        {AdService::First, AdOperation::LoadInterstitial, {}},
        {AdService::First, AdOperation::MoveBanner, {"36", "1170"}},
        {AdService::Second, AdOperation::Setup, {"(set)", "(set)"}},
        {AdService::Second, AdOperation::CacheInterstitial, {}},
        {AdService::Second, AdOperation::CacheMoreApps, {}},
        {AdService::Second, AdOperation::CacheRewardedVideo, {}},
        {AdService::Engine, AdOperation::Enable, {"100", "1200", "0"}},
        {AdService::First, AdOperation::ShowInterstitial, {}},
        {AdService::Second, AdOperation::ShowInterstitial, {}},
    };
    EXPECT_EQ(log.calls(), expected);
}

TEST(Ads, IdentifiersNeverReachTheLog) {
    // Both identifiers logged below begin with 0123, so searching for those four characters finds
    // a full copy as well as one cut short.
    const std::string secret = "0123456789abcdef01234567";
    AdLog log;
    engine::FirstAdService first(log);
    engine::SecondAdService second(log);
    first.setup(secret);
    first.addBanner(secret, 1);
    second.setup(secret, secret + "89abcdef0123456");

    // Without this check an empty log would pass, because the loops would have nothing to look at.
    ASSERT_EQ(log.calls().size(), 3u);
    for (const AdCall& call : log.calls())
        for (const std::string& argument : call.arguments)
            EXPECT_EQ(argument.find("0123"), std::string::npos) << argument;
}

// Holds only where currentOs() reports Other, so the same test built for Android or iOS would
// fail.
TEST(Ads, ThisBuildIsNeitherAndroidNorIos) {
    EXPECT_EQ(engine::currentOs(), engine::OperatingSystem::Other);
}

}  // namespace

}  // namespace engine::test
