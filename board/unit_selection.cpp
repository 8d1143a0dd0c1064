// Selection by drag: the held touch picks the first unit, sliding onto a
// neighbour in its row or column picks the second and starts the swap.
#include "board/obj_select.hpp"
#include "board/unit.hpp"
#include "engine/motion.hpp"
#include "engine/world.hpp"

namespace game {

void Unit::onHeld() {
    if (movestep != 0 || move != 0 || g.moveon != 0 || g.destroyon != 0 || g.movestep != 0 ||
        g.p1 != 0 || g.p2 != 0 || g.cre != 0 || g.playon != 1 || checkok != 1)
        return;
    if (g.select == 0) {
        if (firt != 0 || imageSpeed() != 0 || second != 0 || world().exists(obj_select::objectKind)) return;
        g.grid[uv][uh] = firstSelected;
        g.unit = 1;
        create<obj_select>(x, y);
        g.unit_x[1] = x;
        g.unit_y[1] = y;
        g.unit_v_line[1] = uv;
        g.unit_h_line[1] = uh;
        g.select = 1;
        firt = 1;
        g.newselect = 0;  // a pending clear must not drop the new selection
        xb = x;
        yb = y;
        return;
    }
    // Within 120 px of the first unit's cell lie only its four orthogonal neighbours.
    const bool sameRow = g.unit_y[1] == y && g.unit_x[1] != x;
    const bool sameColumn = g.unit_x[1] == x && g.unit_y[1] != y;
    if (g.moveon != 0 || g.unit != 1 || engine::pointDistance({g.unit_x[1], g.unit_y[1]}, {x, y}) > 120 ||
        !(sameRow || sameColumn) || imageSpeed() != 0 || world().exists(obj_select2::objectKind))
        return;
    g.grid[uv][uh] = secondSelected;
    g.p2id = unitid;
    create<obj_select2>(x, y);
    move = 1;
    g.moveon = 1;
    second = 1;
    unit = g.unit;
    g.unit = 2;
    g.unit_x[2] = x;
    g.unit_y[2] = y;
    g.unit_v_line[2] = uv;
    g.unit_h_line[2] = uh;
    uvn = g.unit_v_line[1];
    uhn = g.unit_h_line[1];
    xb = x;
    yb = y;
    xm = g.unit_x[1];
    ym = g.unit_y[1];
}

void Unit::onGlobalRelease() {
    if (movestep != 0 || move != 0 || g.moveon != 0 || g.destroyon != 0) return;
    g.select = 0;
    firt = 0;
    second = 0;
    move = 0;
    g.unit = 0;
    g.grid[uv][uh] = unitid;
    g.newselect = 1;
}

void Unit::selectionReset() {
    if (g.newselect != 1 || move != 0 || g.movestep != 0 || g.destroyon != 0 || g.moveon != 0) return;
    g.grid[uv][uh] = unitid;
    firt = 0;
    second = 0;
    g.unit = 0;
    g.select = 0;
    g.newselect = 0;
}

}  // namespace game
