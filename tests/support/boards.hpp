#pragma once
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

namespace game::test {

// Boards for GameFixture::setBoard, row by row: '1'..'7' kinds, '.' empty.

// No line anywhere: kinds 2 to 5 in rows that alternate.
inline std::vector<std::string> checkerBoard() {
    std::vector<std::string> rows;
    for (int r = 0; r < 7; ++r) rows.push_back(r % 2 == 0 ? "2323232" : "4545454");
    return rows;
}

// The same board with some cells changed: (row, column, what the cell holds).
inline std::vector<std::string> withCells(std::vector<std::string> rows,
                                          std::initializer_list<std::tuple<int, int, char>> cells) {
    for (auto [r, c, k] : cells) rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = k;
    return rows;
}

// No line and no swap that would make one.
inline const std::vector<std::string> deadBoard{"1234561", "2345612", "3456123", "4561234",
                                                "5612345", "6123456", "1234561"};

}  // namespace game::test
