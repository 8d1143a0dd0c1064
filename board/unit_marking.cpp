// Match marking: a unit at rest finds the lines of three of its kind through its cell.
#include "scan/line_rule.hpp"
#include "board/unit.hpp"

namespace game {

void Unit::matchMarking() {
    if (g.gamestart != 1 || g.moveon != 0 || move != 0 || movestep != 0 || checkon != 1 ||
        destroy != 0 || g.cre != 0 || g.unitcre > 0)
        return;
    const int lines = linePairs(g.grid, uv, uh, unitid);
    for (int line = 0; line < lines; ++line) {
        sprite = vanishSprite();
        setImageSpeed(ims);
        ++g.destroycount;
        g.destroyon = 1;
        destroy = 1;
        ++ides;
    }
}

}  // namespace game
