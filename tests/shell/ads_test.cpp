/*
 * Compares the log of advertising calls with the exact sequence expected at start-up and at each
 * place in the game that makes them. The start-up tests look at the whole log. The site tests
 * first bring the game to the brink of a site, note the log's length, run the site and compare
 * only what was added since.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/operating_system.hpp"
#include "shell/obj_buttompuse.hpp"
#include "shell/obj_exit1.hpp"
#include "tests/platform/scoped_environment.hpp"
#include "tests/shell/shell_steps.hpp"

namespace game::test {

using engine::test::ScopedEnvironment;
namespace {

using engine::AdCall;
using engine::AdOperation;
using engine::AdService;

// Returns a copy of the calls from index mark on, empty when nothing was added. The mark must come
// from the same fixture's log and be no greater than its size.
std::vector<AdCall> callsSince(const GameFixture& f, std::size_t mark) {
    const auto& calls = f.services.adLog.calls();
    return {calls.begin() + static_cast<std::ptrdiff_t>(mark), calls.end()};
}

// The arguments are the words the log shows for the two banner identifiers, "(set)" or "(empty)",
// not the identifiers themselves. The order counts, as the result is compared element by element.
std::vector<AdCall> startUpCalls(const std::string& banner, const std::string& banner2) {
    std::vector<AdCall> calls = {
        {AdService::First, AdOperation::Setup, {banner}},
        {AdService::First, AdOperation::AddBanner, {banner, "1"}},
        {AdService::First, AdOperation::Setup, {banner2}},
        {AdService::First, AdOperation::LoadInterstitial, {}},
        {AdService::First, AdOperation::MoveBanner, {"36", "1170"}},
    };
    // Only a phone system has an app of ours to set the second service up with.
    if (engine::currentOs() != engine::OperatingSystem::Other)
        calls.push_back({AdService::Second, AdOperation::Setup, {"(empty)", "(empty)"}});
    // Expected on every system, even where the second service has no Setup call before them.
    for (AdOperation cache : {AdOperation::CacheInterstitial, AdOperation::CacheMoreApps,
                              AdOperation::CacheRewardedVideo})
        calls.push_back({AdService::Second, cache, {}});
    calls.push_back({AdService::Engine, AdOperation::Enable, {"100", "1200", "0"}});
    return calls;
}

// Shared by the pause screen and the end of a level. The first service loads its next interstitial
// straight after showing one.
const std::vector<AdCall> overlayCalls = {
    {AdService::First, AdOperation::ShowInterstitial, {}},
    {AdService::First, AdOperation::LoadInterstitial, {}},
    {AdService::Second, AdOperation::ShowInterstitial, {}},
};

TEST(Ads, StartUpSetsBothServicesUpOnceThenSwitchesTheEnginesOn) {
    GameFixture f;
    startGame(f);
    EXPECT_EQ(f.services.adLog.calls(), startUpCalls("(empty)", "(empty)"));
    f.runFrames(30);
    // The contents were compared above, so the length is enough to show that 30 more frames add no
    // call.
    EXPECT_EQ(f.services.adLog.calls().size(), startUpCalls("(empty)", "(empty)").size());
}

TEST(Ads, IdentifiersComeFromTheSettingsAndStayOutOfTheLog) {
    const std::string secret = "ca-app-pub-0000000000000000/1111111111";
    // Both variables are declared before the fixture, so they are in place when the game is built
    // and outlive it.
    ScopedEnvironment banner("MATCH3_BANNER_ID", secret.c_str());
    ScopedEnvironment banner2("MATCH3_BANNER_ID2", nullptr);
    GameFixture f;
    startGame(f);
    EXPECT_EQ(f.g.BANNER_ID, secret);
    EXPECT_EQ(f.g.BANNER_ID2, "");
    // The game holds the real identifier, yet the log tells only that one was given.
    EXPECT_EQ(f.services.adLog.calls(), startUpCalls("(set)", "(empty)"));
}

struct SiteCase {
    const char* name;
    std::function<void(GameFixture&)> before;  // leads up to the site
    std::function<void(GameFixture&)> site;    // runs the frames that make the calls
    std::vector<AdCall> calls;
};

// The level is captured by value because the returned function runs long after this one has ended.
std::function<void(GameFixture&)> enterWithLevel(int level) {
    return [level](GameFixture& f) {
        f.g.level = level;
        enterLevelSelect(f);
    };
}

class AdSite : public ::testing::TestWithParam<SiteCase> {};

TEST_P(AdSite, MakesExactlyItsCalls) {
    const SiteCase& c = GetParam();
    GameFixture f;
    startGame(f);
    c.before(f);
    // Taken after the lead-up, so calls made by the start and by before do not count as the
    // site's.
    const std::size_t mark = f.services.adLog.calls().size();
    c.site(f);
    EXPECT_EQ(callsSince(f, mark), c.calls);
}

const AdCall cacheSecond{AdService::Second, AdOperation::CacheInterstitial, {}};
const AdCall showSecond{AdService::Second, AdOperation::ShowInterstitial, {}};
const auto nothing = [](GameFixture&) {};

// The level select shows an interstitial from level 2 on; with 0 or 1 it only caches one.
// LevelSelectAgain enters twice with level 7 and expects the same two calls the second time, so
// they are not made once per run.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdSite,
    ::testing::Values(
        SiteCase{"LevelSelectWithNoLevel", nothing, enterWithLevel(0), {cacheSecond}},
        SiteCase{"LevelSelectWithOneLevel", nothing, enterWithLevel(1), {cacheSecond}},
        SiteCase{"LevelSelectWithTwoLevels", nothing, enterWithLevel(2), {cacheSecond, showSecond}},
        SiteCase{"LevelSelectAgain", enterWithLevel(7), enterWithLevel(7), {cacheSecond, showSecond}},
        SiteCase{"PlayRoomStart", nothing, [](GameFixture& f) { f.startPlay(3); }, {cacheSecond}},
        SiteCase{"PauseScreen", [](GameFixture& f) { playDealt(f, 3); },
                 [](GameFixture& f) { tap(f, *find<obj_buttompuse>(f)); }, overlayCalls},
        SiteCase{"LevelEnd",
                 [](GameFixture& f) {
                     playDealt(f, 3);
                     // Only sets the clock; the level ends in the frames that runUntilOverlay
                     // runs, after the mark.
                     f.g.time = 0;
                 },
                 runUntilOverlay, overlayCalls},
        SiteCase{"BackToTheLevelSelect",
                 [](GameFixture& f) {
                     // Any level above 1 makes the return show an interstitial as well as cache
                     // one.
                     f.g.level = 4;
                     endLevel(f, 3, 0);
                 },
                 [](GameFixture& f) {
                     tap(f, *find<obj_exit1>(f));
                     // The room changes a few frames after the press, so the calls come only once
                     // these have run.
                     f.runFrames(5);
                 },
                 {cacheSecond, showSecond}}),
    CaseName());

}  // namespace
}  // namespace game::test
