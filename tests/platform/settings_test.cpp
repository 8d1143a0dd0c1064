/*
 * Checks where Settings::load takes its values from: the ads section of settings.ini, overridden
 * by environment variables that are not empty. Each test prepares the file and the variables
 * before it loads, and then asks for values by name. A value found in neither place is an empty
 * string, not an error.
 */
#include <gtest/gtest.h>

#include "engine/platform/settings.hpp"
#include "scoped_environment.hpp"
#include "temporary_folder.hpp"

namespace engine::test {
namespace {

using engine::SaveFolder;
using engine::SettingName;
using engine::Settings;

// Each pair holds the key in the file and the variable that overrides it.
constexpr SettingName names[] = {
    {"banner", "PLATFORM_TEST_BANNER"},
    {"banner2", "PLATFORM_TEST_BANNER2"},
};

class SettingsTest : public ::testing::Test {
protected:
    TemporaryFolder temporary;
    SaveFolder folder{temporary.path()};
    // Unset for each test, so variables of the surrounding shell cannot leak in. A test that sets
    // one itself does so in a local object, which is undone before these are.
    ScopedEnvironment noBanner{"PLATFORM_TEST_BANNER", nullptr};
    ScopedEnvironment noBanner2{"PLATFORM_TEST_BANNER2", nullptr};

    void writeSettings(const std::string& text) { writeFile(folder.path("settings.ini"), text); }
};

TEST_F(SettingsTest, ReadsItsKeysFromTheAdsSection) {
    writeSettings("[other]\nbanner2 = wrong\n\n[ads]\nbanner = from-file\n");
    const Settings settings = Settings::load(folder, names);
    EXPECT_EQ(settings.value("banner"), "from-file");
    EXPECT_EQ(settings.value("banner2"), "") << "only section ads counts";
}

TEST_F(SettingsTest, EnvironmentOverridesTheFileUnlessEmpty) {
    writeSettings("[ads]\nbanner = from-file\nbanner2 = from-file-2\n");
    const ScopedEnvironment banner("PLATFORM_TEST_BANNER", "from-env");
    const ScopedEnvironment banner2("PLATFORM_TEST_BANNER2", "");
    const Settings settings = Settings::load(folder, names);
    EXPECT_EQ(settings.value("banner"), "from-env");
    EXPECT_EQ(settings.value("banner2"), "from-file-2");
}

TEST_F(SettingsTest, SettingsFoundNowhereAreEmpty) {
    const Settings settings = Settings::load(folder, names);
    EXPECT_EQ(settings.value("banner"), "");
    EXPECT_EQ(settings.value("not named"), "");
    EXPECT_FALSE(folder.exists("settings.ini")) << "loading never writes";
}

TEST_F(SettingsTest, UnreadableFileLeavesOnlyTheEnvironment) {
    // The length 27 covers 25 bytes of text and the two zero bytes. Without it the string would
    // end at the first zero and the file would be readable.
    writeSettings(std::string("[ads]\nbanner = from-file\n\0\0", 27));
    const ScopedEnvironment banner2("PLATFORM_TEST_BANNER2", "from-env");
    const Settings settings = Settings::load(folder, names);
    // The banner line itself is well formed, yet nothing from an unreadable file is used.
    EXPECT_EQ(settings.value("banner"), "");
    EXPECT_EQ(settings.value("banner2"), "from-env");
}

}  // namespace

}  // namespace engine::test
