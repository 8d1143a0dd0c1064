#pragma once
#include <string>

#include "engine/platform/ini_text.hpp"
#include "engine/platform/save_folder.hpp"

namespace engine {

// An ini file of the save folder, read whole at open and written whole at close.
//
// Error policy: that of its entries (IniText). A file flagged unreadable is never
// overwritten, so a save never wipes progress it could not read; a close that
// fails leaves the file as it was.
class IniFile : public IniText {
public:
    // A missing file opens empty; the first close after a write creates it.
    // The folder must outlive the file.
    static IniFile open(const SaveFolder& folder, std::string name);

    // True when the file now holds everything written (trivially so when nothing
    // was); false when the write failed or the file was flagged unreadable. Only
    // this saves: a file that goes unclosed writes nothing.
    bool close();

private:
    IniFile(IniText entries, const SaveFolder& folder, std::string name);

    const SaveFolder* folder_;
    std::string name_;
};

}  // namespace engine
