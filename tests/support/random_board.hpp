#pragma once
#include <random>

#include "common/grid.hpp"

namespace game::test {

// A board of empty cells, kinds 1 to 6 and selection codes, drawn mostly of one
// kind so that long lines, crossings and broken lines all come up often.
inline Grid randomMixedBoard(std::mt19937& random) {
    constexpr int highestKind = 6;
    std::uniform_int_distribution<int> anyCell(secondSelected, highestKind);
    std::bernoulli_distribution common(0.6);
    const int commonKind = std::uniform_int_distribution<int>(1, highestKind)(random);
    Grid grid;
    for (auto& row : grid)
        for (int& cell : row) cell = common(random) ? commonKind : anyCell(random);
    return grid;
}

}  // namespace game::test
