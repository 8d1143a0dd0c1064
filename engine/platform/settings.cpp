/*
 * Resolves the named settings once, in load(), into a map that value() then only searches, so
 * later changes to the environment or file go unseen.
 */
#include "engine/platform/settings.hpp"

#include <cstdlib>

#include "engine/platform/ini_file.hpp"

namespace engine {

Settings Settings::load(const SaveFolder& folder, std::span<const SettingName> names) {
    Settings settings;
    const IniFile file = IniFile::open(folder, std::string(fileName));
    for (const SettingName& name : names) {
        // getenv needs a terminating null, which a string_view does not promise, hence the copy.
        const char* overriding = std::getenv(std::string(name.environmentVariable).c_str());
        settings.values_[std::string(name.key)] =
            (overriding != nullptr && overriding[0] != '\0')
                ? std::string(overriding)
                : file.readText(section, name.key, "");
    }
    return settings;
}

std::string Settings::value(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

}  // namespace engine
