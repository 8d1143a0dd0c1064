#pragma once
#include <optional>

#include "common/grid.hpp"

namespace game {

// The directions a unit's move scan tries, in the order it tries them.
enum class MoveDirection { up, down, left, right };

struct TargetCell {
    int row;
    int column;
    bool operator==(const TargetCell&) const = default;
};

struct MoveScanResult {
    int hits = 0;  // 0..4, all from the first direction that had any
    // The target cell of the last direction tested; none when no direction was
    // tested, so that the unit's uvcm and uhcm keep their old values.
    std::optional<TargetCell> lastTarget;
    std::optional<MoveDirection> firstHitDirection;

    bool operator==(const MoveScanResult&) const = default;
};

// The pair tests of one unit's move scan: for each direction whose target cell
// is on the board, until one has a hit, the lines of three of `kind` that the
// target cell would complete without the unit's own cell. `guardHolds` says
// whether the unit and the board allow a scan at all. Neither the unit's cell
// nor a target cell is read.
MoveScanResult scanMoves(const Grid& grid, int row, int column, int kind, bool guardHolds);

}  // namespace game
