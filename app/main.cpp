// The game binary: reads its options and runs the game.
#include <exception>
#include <iostream>

#include "app/options.hpp"
#include "app/session.hpp"

// Turns the command line into an exit code: 2 with the usage on stderr for a bad option, 0 after
// printing the help, 1 when the run throws, and otherwise whatever runGame returns.
int main(int argc, char** argv) {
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
