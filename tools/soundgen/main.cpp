// soundgen OUTPUT_FOLDER: writes <name>.wav for every sound of the game's
// sound table, the same bytes on every run.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "common/sounds.hpp"
#include "tools/soundgen/recipes.hpp"
#include "tools/soundgen/wav_writer.hpp"

namespace {

// Stops at the first file that cannot be written and leaves the earlier ones in place. The loop
// index serves both as the table row and as the game::Sound value, so the two must keep the same
// order.
bool writeAll(const std::filesystem::path& folder) {
    const engine::SoundTable& table = game::soundTable();
    for (int id = 0; id < table.size(); ++id) {
        const std::filesystem::path path = folder / (std::string(table[id].name) + ".wav");
        if (!soundgen::writeWav(path, soundgen::renderSound(static_cast<game::Sound>(id)))) {
            std::cerr << "soundgen: cannot write " << path << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        // A folder that already exists is accepted. A failure here throws and ends in exit code 1,
        // like a failed write; 2 is kept for wrong usage.
        std::filesystem::create_directories(argv[1]);
        return writeAll(argv[1]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "soundgen: " << e.what() << '\n';
        return 1;
    }
}
