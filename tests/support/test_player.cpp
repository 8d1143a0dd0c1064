/*
 * Plays the game like a restless user, one pointer state per frame. next() is a small state
 * machine: Waiting calls plan() when its time runs out, then a press, a slide and a hold follow
 * before the release. plan() picks a legal swap, a random swipe or a stray tap and leaves its path
 * and timings in the members that next() reads. Legal swaps are found by testing each neighbouring
 * pair with the line rule.
 */
#include "tests/support/test_player.hpp"

#include <algorithm>
#include <vector>

#include "scan/line_rule.hpp"

namespace game::test {

bool swapWouldBeKept(const Grid& grid, int row, int column, int toRow, int toColumn) {
    Grid during = grid;
    const int first = grid[row][column], second = grid[toRow][toColumn];
    // Empty cells and selection codes are zero or below, so they cannot be swapped.
    if (first <= 0 || second <= 0) return false;
    // The codes keep the moved units from counting at their old cells. In 1 1 2 1, swapping the
    // last two brings a 1 next to two others, while its old cell no longer counts as a 1.
    during[row][column] = firstSelected;
    during[toRow][toColumn] = secondSelected;
    return linePairs(during, toRow, toColumn, first) > 0 || linePairs(during, row, column, second) > 0;
}

bool TestPlayer::findLegalMove(const GameFixture& f, int& row, int& column, int& toRow, int& toColumn) {
    struct Move {
        int r, c, tr, tc;
    };
    std::vector<Move> moves;
    // Looking only right and down lists each pair once: 42 across and 42 down on a 7 by 7 board.
    for (int r = 0; r < boardSize; ++r)
        for (int c = 0; c < boardSize; ++c)
            for (auto [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                if (!onBoard(r + dr, c + dc)) continue;
                if (swapWouldBeKept(f.g.grid, r, c, r + dr, c + dc)) moves.push_back({r, c, r + dr, c + dc});
            }
    if (moves.empty()) return false;
    Move m = moves[static_cast<size_t>(random_.wholeInRange(0, static_cast<std::int64_t>(moves.size()) - 1))];
    if (random_.wholeInRange(0, 1) == 1) m = {m.tr, m.tc, m.r, m.c};  // drag either unit
    row = m.r;
    column = m.c;
    toRow = m.tr;
    toColumn = m.tc;
    return true;
}

void TestPlayer::plan(const GameFixture& f) {
    const std::int64_t roll = random_.wholeInRange(0, 99);
    int r = 0, c = 0, tr = 0, tc = 0;
    // With input closed or no legal move, a roll below 75 falls through to the random swipe.
    // Otherwise the shares are 75 percent moves, 17 swipes and 8 taps.
    if (roll < 75 && f.g.playon == 1 && findLegalMove(f, r, c, tr, tc)) {
        // a considered move
    } else if (roll < 92) {
        r = static_cast<int>(random_.wholeInRange(0, boardSize - 1));
        c = static_cast<int>(random_.wholeInRange(0, boardSize - 1));
        // The last two are a diagonal and a jump of two cells. Clamping at the edge can also make
        // the target the starting cell.
        const auto [dr, dc] = random_.choose({std::pair{0, 1}, std::pair{0, -1}, std::pair{1, 0}, std::pair{-1, 0},
                                              std::pair{1, 1}, std::pair{0, 2}});
        tr = std::clamp(r + dr, 0, boardSize - 1);
        tc = std::clamp(c + dc, 0, boardSize - 1);
    } else {
        // a stray tap anywhere below the HUD, where the pause button is
        fromX_ = toX_ = random_.realInRange(0, 720);
        fromY_ = toY_ = random_.realInRange(boardTop, 1280);
        // Zero slide frames tell next() to release after the press instead of sliding.
        slideFrames_ = 0;
        phase_ = Phase::Pressing;
        wait_ = static_cast<int>(random_.wholeInRange(1, 4));
        return;
    }
    fromX_ = cellX(c);
    fromY_ = cellY(r);
    toX_ = cellX(tc);
    toY_ = cellY(tr);
    slideFrames_ = static_cast<int>(random_.wholeInRange(1, 8));
    phase_ = Phase::Pressing;
    wait_ = static_cast<int>(random_.wholeInRange(1, 5));
}

engine::PointerState TestPlayer::next(const GameFixture& f) {
    switch (phase_) {
        case Phase::Waiting:
            pointer_.down = false;
            if (--wait_ <= 0) plan(f);
            // plan() has just changed the phase, so the press starts in this same frame.
            if (phase_ == Phase::Pressing) pointer_ = {true, fromX_, fromY_};
            break;
        case Phase::Pressing:
            if (--wait_ <= 0) {
                phase_ = slideFrames_ > 0 ? Phase::Sliding : Phase::Waiting;
                slideFrame_ = 0;
                if (phase_ == Phase::Waiting) {
                    pointer_.down = false;
                    wait_ = static_cast<int>(random_.wholeInRange(2, 30));
                }
            }
            break;
        case Phase::Sliding: {
            ++slideFrame_;
            // With 4 slide frames t runs 0.25, 0.5, 0.75, 1, so the slide ends exactly on the
            // target. Sliding is entered only with slideFrames_ above 0.
            const double t = static_cast<double>(slideFrame_) / slideFrames_;
            pointer_ = {true, fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t};
            if (slideFrame_ >= slideFrames_) {
                phase_ = Phase::Holding;
                wait_ = static_cast<int>(random_.wholeInRange(1, 15));
            }
            break;
        }
        case Phase::Holding:
            // Each held frame also has a 1 in 100 chance of an early release.
            if (--wait_ <= 0 || random_.wholeInRange(0, 99) == 0) {
                pointer_.down = false;
                phase_ = Phase::Waiting;
                wait_ = static_cast<int>(random_.wholeInRange(2, 40));
            }
            break;
    }
    return pointer_;
}

}  // namespace game::test
