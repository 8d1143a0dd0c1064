#include "scan/move_scan.hpp"

#include <array>

#include "scan/line_rule.hpp"

namespace game {
namespace {

struct DirectionStep {
    MoveDirection direction;
    int rowStep, columnStep;
};

constexpr std::array<DirectionStep, 4> scanOrder{{
    {MoveDirection::up, -1, 0},
    {MoveDirection::down, 1, 0},
    {MoveDirection::left, 0, -1},
    {MoveDirection::right, 0, 1},
}};

// The far pair, the two side pairs and the flank pair around the target cell.
// The two lines through the target that use the unit's own cell are left out:
// that cell is the one being moved away.
int pairHits(const Grid& grid, TargetCell target, const DirectionStep& step, int kind) {
    const int r = target.row;
    const int c = target.column;
    const int alongRow = step.rowStep;
    const int alongColumn = step.columnStep;
    const int acrossRow = step.columnStep;  // a quarter turn of the move; its sign does not matter
    const int acrossColumn = step.rowStep;
    const bool pairs[] = {
        pairHolds(grid, r + alongRow, c + alongColumn, r + 2 * alongRow, c + 2 * alongColumn, kind),
        pairHolds(grid, r - acrossRow, c - acrossColumn, r - 2 * acrossRow, c - 2 * acrossColumn,
                  kind),
        pairHolds(grid, r + acrossRow, c + acrossColumn, r + 2 * acrossRow, c + 2 * acrossColumn,
                  kind),
        pairHolds(grid, r - acrossRow, c - acrossColumn, r + acrossRow, c + acrossColumn, kind),
    };
    int hits = 0;
    for (const bool holds : pairs) hits += holds ? 1 : 0;
    return hits;
}

}  // namespace

MoveScanResult scanMoves(const Grid& grid, int row, int column, int kind, bool guardHolds) {
    MoveScanResult result;
    if (!guardHolds) return result;
    for (const DirectionStep& step : scanOrder) {
        const TargetCell target{row + step.rowStep, column + step.columnStep};
        if (!onBoard(target.row, target.column)) continue;
        result.lastTarget = target;
        result.hits = pairHits(grid, target, step, kind);
        if (result.hits > 0) {
            result.firstHitDirection = step.direction;
            return result;
        }
    }
    return result;
}

}  // namespace game
