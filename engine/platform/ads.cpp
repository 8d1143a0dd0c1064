/*
 * Turns each ad call into one AdCall entry, tagged with its service and operation and carrying its
 * arguments as text. The services hold nothing but a pointer to the log, so those built over one
 * AdLog share a single sequence in call order, and that log must outlive them. No order is
 * enforced here: showing an interstitial that was never loaded is recorded like any other call.
 */
#include "engine/platform/ads.hpp"

namespace engine {
namespace {

// What the log keeps of an identifier: whether one was given, never its value.
std::string presence(std::string_view identifier) {
    return identifier.empty() ? "(empty)" : "(set)";
}

}  // namespace

void FirstAdService::setup(std::string_view adUnitId) {
    log_->record({AdService::First, AdOperation::Setup, {presence(adUnitId)}});
}

void FirstAdService::addBanner(std::string_view adUnitId, int sizeCode) {
    log_->record({AdService::First, AdOperation::AddBanner,
                  {presence(adUnitId), std::to_string(sizeCode)}});
}

void FirstAdService::loadInterstitial() {
    log_->record({AdService::First, AdOperation::LoadInterstitial, {}});
}

void FirstAdService::moveBanner(int x, int y) {
    // Coordinates go in unchecked, negatives included: (-5, 10) is recorded as {"-5", "10"}.
    log_->record({AdService::First, AdOperation::MoveBanner,
                  {std::to_string(x), std::to_string(y)}});
}

void FirstAdService::showInterstitial() {
    log_->record({AdService::First, AdOperation::ShowInterstitial, {}});
}

void SecondAdService::setup(std::string_view appId, std::string_view signature) {
    // Position tells the two apart: an empty appId with a given signature gives {"(empty)",
    // "(set)"}.
    log_->record({AdService::Second, AdOperation::Setup,
                  {presence(appId), presence(signature)}});
}

void SecondAdService::cacheInterstitial() {
    log_->record({AdService::Second, AdOperation::CacheInterstitial, {}});
}

void SecondAdService::cacheMoreApps() {
    log_->record({AdService::Second, AdOperation::CacheMoreApps, {}});
}

void SecondAdService::cacheRewardedVideo() {
    log_->record({AdService::Second, AdOperation::CacheRewardedVideo, {}});
}

void SecondAdService::showInterstitial() {
    log_->record({AdService::Second, AdOperation::ShowInterstitial, {}});
}

void EngineAds::enable(int x, int y, int slot) {
    log_->record({AdService::Engine, AdOperation::Enable,
                  {std::to_string(x), std::to_string(y), std::to_string(slot)}});
}

}  // namespace engine
