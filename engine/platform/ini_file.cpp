/*
 * Binds parsed entries to the folder and name they came from, so that closing writes back to the
 * same file.
 */
#include "engine/platform/ini_file.hpp"

#include <optional>
#include <utility>

namespace engine {

IniFile::IniFile(IniText entries, const SaveFolder& folder, std::string name)
    : IniText(std::move(entries)), folder_(&folder), name_(std::move(name)) {}

IniFile IniFile::open(const SaveFolder& folder, std::string name) {
    IniText entries = IniText::parse(folder.read(name, maxBytes));
    return IniFile(std::move(entries), folder, std::move(name));
}

bool IniFile::close() {
    if (!changed()) return true;
    const std::optional<std::string> bytes = text();
    if (!bytes || !folder_->writeAtomically(name_, *bytes)) return false;
    // Reached only after a successful write: a failed close stays changed, so closing again
    // retries.
    markSaved();
    return true;
}

}  // namespace engine
