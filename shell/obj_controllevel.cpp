/*
 * Makes the page that next names while cre is 0; a page that is turned away clears cre again.
 */
#include "shell/obj_controllevel.hpp"

#include "shell/obj_level.hpp"
#include "shell/obj_level2.hpp"

namespace game {

void obj_controllevel::onStep() {
    if (cre != 0) return;
    if (g.next == 1) create<obj_level>(0, 0);
    else if (g.next == 2) create<obj_level2>(0, 0);
    cre = 1;
}

void obj_controllevel::describeFields(engine::FieldVisitor& v) { v.field("cre", cre); }

}  // namespace game
