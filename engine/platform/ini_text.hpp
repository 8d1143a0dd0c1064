#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/save_folder.hpp"

namespace engine {

// The entries of an ini file in memory: parsed from the file's contents and
// written back as its whole text.
//
// Error policy: nothing here throws for what is in the file. A value that is not a
// plain number reads as the caller's default. Contents that cannot be trusted
// (unreadable, not text, over maxBytes) give no entries and are flagged; flagged
// entries give no text, so nothing made from them ever replaces progress that
// could not be read. Writing a section, key or text that could not be read back as
// written (a line break, '=' in a key, ']' in a section, spaces at either end) is a
// caller's bug and throws std::invalid_argument.
class IniText {
public:
    static constexpr std::size_t maxBytes = std::size_t{1} << 20;

    // A missing file gives no entries, and is not flagged.
    static IniText parse(const SaveFolder::Contents& contents);

    IniText(IniText&&) noexcept;
    IniText& operator=(IniText&&) noexcept;
    ~IniText();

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

    // Whether anything was written since the parse, or since the text was last saved.
    bool changed() const { return changed_; }
    // The whole text of the entries; nothing when they are flagged unreadable.
    std::optional<std::string> text() const;

protected:
    void markSaved() { changed_ = false; }

private:
    struct Entries;
    IniText();

    std::unique_ptr<Entries> entries_;
    bool unreadable_ = false;
    bool changed_ = false;
};

}  // namespace engine
