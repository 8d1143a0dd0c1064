#pragma once
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/save_folder.hpp"

namespace engine {

// Where one setting comes from: its key in the settings file, and the environment
// variable that overrides it.
struct SettingName {
    std::string_view key;
    std::string_view environmentVariable;
};

// Text settings supplied with each build (such as ad identifiers), read from
// section "ads" of "settings.ini" in the save folder. An environment variable that
// is set and not empty wins over the file; a setting found nowhere is empty.
// The values are secrets: nothing here logs or prints them, and on purpose the
// set has no text form.
class Settings {
public:
    static constexpr std::string_view fileName = "settings.ini";
    static constexpr std::string_view section = "ads";

    static Settings load(const SaveFolder& folder, std::span<const SettingName> names);

    // Empty for a setting found nowhere or not named at load.
    std::string value(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
