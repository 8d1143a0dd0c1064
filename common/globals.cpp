/*
 * Presents the shared state to a visitor as named values, with the grid as a table and the arrays
 * as spans. It is const and changes nothing, and the visitor receives the fields in the order
 * written here.
 */
#include "common/globals.hpp"

namespace game {

void Globals::describeFields(engine::FieldVisitor& v) const {
    // The rows lie one after another in memory, so the cell at row 2, column 3 is element 2 *
    // boardSize + 3.
    v.table("grid", std::span<const int>(&grid[0][0], boardSize * boardSize), boardSize);
    v.field("nameunit", nameunit);
    v.field("vline", vline);
    v.field("hline", hline);
    v.field("numberunit", numberunit);
    v.field("gamestart", gamestart);
    v.field("cre", cre);
    v.field("unitcre", unitcre);
    v.field("select", select);
    v.field("newselect", newselect);
    v.field("unit", unit);
    // In these four arrays index 1 belongs to the first selected unit and index 2 to the second.
    v.field("unit_x", std::span<const double>(unit_x));
    v.field("unit_y", std::span<const double>(unit_y));
    v.field("unit_v_line", std::span<const int>(unit_v_line));
    v.field("unit_h_line", std::span<const int>(unit_h_line));
    v.field("moveon", moveon);
    v.field("checkre", checkre);
    v.field("reon", reon);
    v.field("p1", p1);
    v.field("p2", p2);
    v.field("p2id", p2id);
    v.field("playon", playon);
    // Counts marks, not units: a unit on two lines adds 2 and takes its ides, also 2, off when
    // destroyed.
    v.field("destroycount", destroycount);
    v.field("destroyon", destroyon);
    v.field("movestep", movestep);
    v.field("textup", textup);
    v.field("loopcheckmove", loopcheckmove);
    v.field("unitcheckmove", unitcheckmove);
    v.field("countmove", countmove);
    v.field("movecheckall", movecheckall);
    v.field("unitre", unitre);
    v.field("unitdesre", unitdesre);
    v.field("levelp", levelp);
    v.field("time", time);
    v.field("target", target);
    v.field("score", score);
    v.field("level", level);
    v.field("keepscore", std::span<const std::int64_t>(keepscore));
    v.field("next", next);
    v.field("draw", draw);
    v.field("chooselevel", chooselevel);
    v.field("puase", puase);
    v.field("play", play);
    v.field("restart", restart);
    v.field("exits", exits);
    v.field("sd_use", sd_use);
    v.field("highscore", highscore);
    // The ad identifiers are settings and stay out of every output.
}

}  // namespace game
