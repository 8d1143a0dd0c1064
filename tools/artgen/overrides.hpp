#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// Hand-made art wins over generated art: every PNG in `overrides` is copied over
// the file of the same name in `generated`. Other files are left where they are,
// and a missing `overrides` folder overrides nothing. Returns the names copied,
// in name order.
std::vector<std::string> applyOverrides(const std::filesystem::path& generated,
                                        const std::filesystem::path& overrides);

}  // namespace artgen
