#pragma once
#include <cstdio>
#include <cstdlib>
#include <source_location>

namespace engine {

// Error policy of the engine's numbered lookups (alarm numbers, sprite and sound
// ids): a number outside its range is a bug in the caller, never something a
// player or a file can bring about, so it is asserted. A debug build stops there,
// naming the lookup and the number. A release build goes on without undefined
// behaviour: the call does nothing or gives a neutral value, as each function
// says beside it. What a file or the player gets wrong is no bug: the platform
// layer has its own policy for that (save_folder.hpp, ini_file.hpp).

#ifdef NDEBUG
inline constexpr bool badIndexStops = false;
#else
inline constexpr bool badIndexStops = true;
#endif

// Whether index is one of 0 to count - 1; in a debug build, stops when it is not.
inline bool indexInRange(int index, int count,
                         std::source_location lookup = std::source_location::current()) {
    const bool inRange = index >= 0 && index < count;
    if (!inRange && badIndexStops) {
        std::fprintf(stderr, "%s:%u: %s: index %d is outside 0 to %d\n", lookup.file_name(),
                     static_cast<unsigned>(lookup.line()), lookup.function_name(), index, count - 1);
        std::abort();
    }
    return inRange;
}

}  // namespace engine
