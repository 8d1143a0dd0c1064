#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/save_folder.hpp"

namespace engine {

// An ini file of the save folder, read whole at open and written whole at close.
//
// Error policy: nothing here throws for what is in the file. A value that is not a
// plain number reads as the caller's default. A file that exists but cannot be
// trusted (unreadable, not text, over maxBytes) opens empty and is flagged; such a
// file is never overwritten, so a save never wipes progress it could not read.
// Writing a section, key or text that could not be read back as written (a line
// break, '=' in a key, ']' in a section, spaces at either end) is a caller's bug
// and throws std::invalid_argument.
class IniFile {
public:
    static constexpr std::size_t maxBytes = std::size_t{1} << 20;

    // A missing file opens empty; the first close after a write creates it.
    // The folder must outlive the file.
    static IniFile open(const SaveFolder& folder, std::string name);

    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;
    ~IniFile();  // writes nothing: only close() saves

    bool unreadable() const { return unreadable_; }

    // Plain decimal only: optional sign, digits, optional fraction, spaces around.
    // Exponents, hex, nan, inf and out-of-range values read as dflt.
    double readReal(std::string_view section, std::string_view key, double dflt) const;
    std::string readText(std::string_view section, std::string_view key,
                         std::string_view dflt) const;
    // The keys of a section in the order they stand in the file (written ones after
    // them); none for a section that is absent. Lets a reader visit only what exists.
    std::vector<std::string> keys(std::string_view section) const;

    void writeNumber(std::string_view section, std::string_view key, std::int64_t value);
    void writeText(std::string_view section, std::string_view key, std::string_view value);

    // True when the file now holds everything written (trivially so when nothing
    // was); false when the write failed or the file was flagged unreadable.
    bool close();

private:
    struct Entries;
    IniFile(const SaveFolder& folder, std::string name);

    const SaveFolder* folder_;
    std::string name_;
    std::unique_ptr<Entries> entries_;
    bool unreadable_ = false;
    bool changed_ = false;
};

}  // namespace engine
