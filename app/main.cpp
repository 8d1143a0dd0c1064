// The game binary: reads its options and runs the game.
#include <exception>
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/options.hpp"
#include "app/session.hpp"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Decoded images are megabytes each and freed once their texture stands.
    // glibc raises its mmap threshold past every large block freed, so later
    // ones would come from the heap and stay with the process when freed; a
    // fixed threshold gives each back to the system as it goes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const auto parsed = game::app::parseOptions(argc, argv);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "match3: " << *error << "\n" << game::app::usage();
        return 2;
    }
    const auto& options = std::get<game::app::Options>(parsed);
    if (options.help) {
        std::cout << game::app::usage();
        return 0;
    }
    try {
        return game::app::runGame(options);
    } catch (const std::exception& e) {
        std::cerr << "match3: " << e.what() << '\n';
        return 1;
    }
}
