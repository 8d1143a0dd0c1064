#pragma once
#include <cstdint>

#include "engine/pointer.hpp"
#include "engine/random.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {

// Plays the board like a person with one finger: mostly a legal move once the
// board has settled, sometimes a random neighbour, now and then a stray tap or
// a release at an odd moment. It decides the pointer for each coming frame.
class TestPlayer {
public:
    explicit TestPlayer(std::uint64_t seed) : random_(seed) {}

    // The pointer for the next frame, given the game as the last frame left it.
    engine::PointerState next(const GameFixture& f);

private:
    enum class Phase { Waiting, Pressing, Sliding, Holding };
    void plan(const GameFixture& f);
    bool findLegalMove(const GameFixture& f, int& row, int& column, int& toRow, int& toColumn);

    engine::Random random_;
    Phase phase_ = Phase::Waiting;
    int wait_ = 20;
    double fromX_ = 0, fromY_ = 0, toX_ = 0, toY_ = 0;
    int slideFrames_ = 0, slideFrame_ = 0;
    engine::PointerState pointer_;
};

// Whether swapping the units of two neighbouring cells would be kept: the
// swap check's rule, with both cells holding selection codes.
bool swapWouldBeKept(const Grid& grid, int row, int column, int toRow, int toColumn);

}  // namespace game::test
