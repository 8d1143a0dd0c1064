#pragma once
#include <string>
#include <string_view>
#include <vector>

// Which set-up the second service gets depends on the system the game runs on.
#include "engine/platform/operating_system.hpp"

namespace engine {

// Local stand-ins for the ad services: no network, no display. Every call is
// appended to an AdLog, so the order of ad calls can be checked frame by frame
// (read the log's size before and after a frame). Identifiers and signatures
// are recorded only as "(set)" or "(empty)", never by value.

enum class AdService { First, Second, Engine };

enum class AdOperation {
    Setup,
    AddBanner,
    LoadInterstitial,
    MoveBanner,
    ShowInterstitial,
    CacheInterstitial,
    CacheMoreApps,
    CacheRewardedVideo,
    Enable,
};

struct AdCall {
    AdService service;
    AdOperation operation;
    std::vector<std::string> arguments;

    bool operator==(const AdCall&) const = default;
};

class AdLog {
public:
    void record(AdCall call) { calls_.push_back(std::move(call)); }
    const std::vector<AdCall>& calls() const { return calls_; }

private:
    std::vector<AdCall> calls_;
};

// The banner-and-interstitial service.
class FirstAdService {
public:
    explicit FirstAdService(AdLog& log) : log_(&log) {}

    void setup(std::string_view adUnitId);
    void addBanner(std::string_view adUnitId, int sizeCode);
    void loadInterstitial();
    void moveBanner(int x, int y);
    void showInterstitial();

private:
    AdLog* log_;
};

// The interstitial network that also offers a more-apps page and rewarded videos.
class SecondAdService {
public:
    explicit SecondAdService(AdLog& log) : log_(&log) {}

    void setup(std::string_view appId, std::string_view signature);
    void cacheInterstitial();
    void cacheMoreApps();
    void cacheRewardedVideo();
    void showInterstitial();

private:
    AdLog* log_;
};

// The engine's own ad display.
class EngineAds {
public:
    explicit EngineAds(AdLog& log) : log_(&log) {}

    void enable(int x, int y, int slot);

private:
    AdLog* log_;
};

}  // namespace engine
