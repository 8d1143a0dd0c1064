// The controller's swap reset and its input-open rule.
#include "board/obj_control.hpp"
#include "board/obj_select.hpp"
#include "engine/world.hpp"

namespace game {

void obj_control::swapReset() {
    // A marker ends itself on seeing p1 and p2 both at 1, so they may drop to 0 only after both
    // markers are gone.
    if (g.p1 != 1 || g.p2 != 1 || world().exists(obj_select2::objectKind) ||
        world().exists(obj_select::objectKind))
        return;
    g.reon = 1;
    g.checkre = 0;
    g.p1 = 0;
    g.p2 = 0;
    g.p2id = 0;
}

void obj_control::inputOpen() {
    if (g.gamestart == 1 && g.moveon == 0 && g.destroyon == 0 && g.movestep == 0 && g.p1 == 0 &&
        g.p2 == 0 && g.cre == 0 && g.playon == 0)
        g.playon = 1;
}

}  // namespace game
