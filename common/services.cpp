#include "common/services.hpp"

#include <cstdio>
#include <string>

namespace game {
namespace {

constexpr engine::SettingName settingNames[] = {
    {bannerIdKey, "MATCH3_BANNER_ID"},
    {bannerId2Key, "MATCH3_BANNER_ID2"},
    {androidAppIdKey, "MATCH3_ANDROID_APP_ID"},
    {androidSignatureKey, "MATCH3_ANDROID_APP_SIGNATURE"},
    {iosAppIdKey, "MATCH3_IOS_APP_ID"},
    {iosSignatureKey, "MATCH3_IOS_APP_SIGNATURE"},
};

// One write of the whole line, which stdio makes whole among the other threads' writes.
void reportOnStderr(std::string_view line) {
    const std::string text = std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

Services::Services(const std::filesystem::path& saveFolder)
    : saves(saveFolder), settings(engine::Settings::load(saves, settingNames)),
      // Without a real screen, the picture is an empty file: its existence is what counts.
      saveScreenshot([this](const std::string& name) {
          saves.writeInBackground(name, [] { return std::string(); });
      }),
      report(reportOnStderr) {}

}  // namespace game
