#include "shell/obj_level.hpp"

namespace game {

void obj_level::afterButtons() {
    if (g.level != 0 || t != 0) return;
    t = 1;
    makeButton();  // still at the first cell: the loop makes nothing without a completed level
}

void obj_level::describeFields(engine::FieldVisitor& v) {
    LevelPage::describeFields(v);
    v.field("t", t);
}

}  // namespace game
