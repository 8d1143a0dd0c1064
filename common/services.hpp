#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/ads.hpp"
#include "engine/platform/save_folder.hpp"
#include "engine/platform/settings.hpp"

namespace game {

// What the game needs from outside the engine's world: its save folder, the
// settings supplied with the build, the screen picture, the ad services and a line
// of text for a person to act on. The game binary wires the real screenshot; tests
// keep the default (an empty file, written in the background as the real picture
// is), and may catch the reported lines instead of stderr.
class Services {
public:
    explicit Services(const std::filesystem::path& saveFolder);

    engine::SaveFolder saves;
    engine::Settings settings;
    engine::AdLog adLog;
    engine::FirstAdService firstAds{adLog};
    engine::SecondAdService secondAds{adLog};
    engine::EngineAds engineAds{adLog};
    std::function<void(const std::string& fileName)> saveScreenshot;
    // The player is never shown these: they go to stderr, one line each, and never
    // hold a setting (the ad identifiers are secrets). A save that fails is reported
    // from the save folder's worker, so a report function must be safe to call from
    // any thread, also while another calls it; the default writes each line whole.
    std::function<void(std::string_view line)> report;
};

// The settings' keys in "settings.ini" and the environment variables that override them.
inline constexpr std::string_view bannerIdKey = "banner_id";
inline constexpr std::string_view bannerId2Key = "banner_id2";
inline constexpr std::string_view androidAppIdKey = "android_app_id";
inline constexpr std::string_view androidSignatureKey = "android_app_signature";
inline constexpr std::string_view iosAppIdKey = "ios_app_id";
inline constexpr std::string_view iosSignatureKey = "ios_app_signature";

}  // namespace game
