#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/grid.hpp"
#include "engine/fields.hpp"

namespace game {

// The state the board, its units and the screens share, under the names the game
// gives it. Members of one struct, so `time`, `select` and the global `cre`,
// `movestep` and `unit` never clash with C functions or with objects' own fields.
struct Globals {
    // board dealing and refill
    Grid grid{};
    int nameunit = 0, vline = 0, hline = 0, numberunit = 0;
    int gamestart = 0, cre = 0, unitcre = 0;
    // selection and swap; the slots are indexed 1 and 2
    int select = 0, newselect = 0, unit = 0;
    std::array<double, 3> unit_x{}, unit_y{};
    std::array<int, 3> unit_v_line{}, unit_h_line{};
    int moveon = 0, checkre = 0, reon = 1, p1 = 0, p2 = 0, p2id = 0, playon = 0;
    // destruction and falling
    int destroycount = 0, destroyon = 0, movestep = 0;
    std::int64_t textup = 0;
    // scan cycle and reshuffle
    int loopcheckmove = 0, unitcheckmove = 0, countmove = 0, movecheckall = 0;
    int unitre = 0, unitdesre = 0;
    // the level
    int levelp = 0, time = 99;
    std::int64_t target = 0, score = 0;
    // the shell
    int level = 0;
    std::vector<std::int64_t> keepscore{0};  // by level number; element 0 unused
    int next = 1, draw = 1, chooselevel = 0, puase = 0, play = 0, restart = 0, exits = 0;
    int sd_use = 21;
    std::int64_t highscore = 0;
    std::string BANNER_ID, BANNER_ID2;

    void describeFields(engine::FieldVisitor& visitor) const;
};

}  // namespace game
