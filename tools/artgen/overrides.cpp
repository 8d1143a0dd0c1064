/*
 * Copies the PNG files lying directly in one folder over another, one at a time; a copy that fails
 * throws and ends the run there.
 */
#include "tools/artgen/overrides.hpp"

#include <algorithm>

namespace artgen {

std::vector<std::string> applyOverrides(const std::filesystem::path& generated,
                                        const std::filesystem::path& overrides) {
    namespace fs = std::filesystem;
    std::vector<std::string> copied;
    if (!fs::is_directory(overrides)) return copied;
    for (const fs::directory_entry& entry : fs::directory_iterator(overrides)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        fs::copy_file(entry.path(), generated / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
        copied.push_back(entry.path().filename().string());
    }
    // Directories are read in no set order, so sorting keeps the list steady.
    std::sort(copied.begin(), copied.end());
    return copied;
}

}  // namespace artgen
