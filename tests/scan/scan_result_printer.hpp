#pragma once
#include <ostream>

#include "scan/move_scan.hpp"

namespace game {

// Lets failure messages show a scan result instead of its bytes.
inline void PrintTo(const MoveScanResult& result, std::ostream* out) {
    static constexpr const char* directionNames[] = {"up", "down", "left", "right"};
    *out << "{hits " << result.hits << ", last target ";
    if (result.lastTarget)
        *out << "(" << result.lastTarget->row << ", " << result.lastTarget->column << ")";
    else
        *out << "none";
    *out << ", first hit "
         << (result.firstHitDirection ? directionNames[static_cast<int>(*result.firstHitDirection)]
                                      : "none")
         << "}";
}

}  // namespace game
