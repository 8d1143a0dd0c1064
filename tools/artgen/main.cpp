// artgen OUTPUT_FOLDER [OVERRIDE_FOLDER]: paints <name>.png for every sprite of
// the game's sprite table and the particle star, then lets any PNG in the
// override folder replace the generated file of the same name.
#include <exception>
#include <filesystem>
#include <iostream>

#include "tools/artgen/art_writer.hpp"
#include "tools/artgen/overrides.hpp"
#include "tools/artgen/text.hpp"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: artgen OUTPUT_FOLDER [OVERRIDE_FOLDER]\n";
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        artgen::writeArt(argv[1]);
        if (argc == 3)
            for (const auto& name : artgen::applyOverrides(argv[1], argv[2]))
                std::cout << "artgen: " << name << " replaced by the hand-made file\n";
    } catch (const std::exception& e) {
        std::cerr << "artgen: " << e.what() << '\n';
        return 1;
    }
    artgen::releaseFontCaches();
    return 0;
}
