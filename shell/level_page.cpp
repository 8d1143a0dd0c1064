/*
 * Makes level buttons in the step and draws the picture, then the stars over it. Both walk the
 * same four columns, but c, xx and yy persist, so a step goes on where the last one stopped, while
 * xxx, yyy and d start afresh in every draw. Once next names another page, this one destroys
 * itself and clears the controller's cre, which lets the controller make the new page.
 */
#include "shell/level_page.hpp"

#include "common/depths.hpp"
#include "engine/world.hpp"
#include "shell/obj_chooselevel.hpp"
#include "shell/obj_controllevel.hpp"
#include "shell/saved_progress.hpp"

namespace game {
namespace {

constexpr double firstX = 145, lastX = 580, firstStarY = 205;
constexpr double columnStep = 145, rowStep = 175;

}  // namespace

int levelStarImage(int d, std::int64_t b) {
    const std::int64_t level = d;
    // Highest mark first: for level 2 the marks are 2000, 2500 and 3000, so a best score of 2600
    // gives image 1.
    if (b >= 1500 + 750 * level) return 2;
    if (b >= 1500 + 500 * level) return 1;
    if (b >= 1500 + 250 * level) return 0;
    return -1;
}

void LevelPage::onCreate() {
    depth = depthLevelPage;
    // Each new button raises this counter before taking it, so the first one gets firstLevel and
    // the numbers keep step with c.
    g.chooselevel = layout_.firstLevel - 1;
    c = layout_.firstLevel;
}

void LevelPage::onStep() {
    // A page that is no longer shown makes nothing: its buttons would stand over the next page.
    if (endIfTurned()) return;
    while (c <= g.level + 1 && c <= layout_.lastLevel && g.level > 0) {
        makeButton();
        // Columns fall at 145, 290, 435 and 580; 580 is not below lastX, so the fifth button
        // starts a new row.
        if (xx < lastX) {
            xx += columnStep;
        } else {
            xx = firstX;
            yy += rowStep;
        }
        ++c;
    }
    afterButtons();
}

void LevelPage::makeButton() { create<obj_chooselevel>(xx, yy); }

bool LevelPage::endIfTurned() {
    if (g.next == layout_.page) return false;
    destroy();
    if (auto* controller = static_cast<obj_controllevel*>(world().first(obj_controllevel::objectKind)))
        controller->cre = 0;
    return true;
}

void LevelPage::onDraw(engine::Canvas& canvas) {
    canvas.drawSprite(layout_.picture, 0, 0, 0, 1, 1, 0, engine::white, 1);
    drawStars(canvas);
}

void LevelPage::drawStars(engine::Canvas& canvas) {
    xxx = firstX;
    yyy = firstStarY;
    d = g.draw + layout_.firstLevel - 1;
    while (d <= g.level) {
        const int image = levelStarImage(d, bestScore(g, d));
        if (image >= 0) canvas.drawSprite(spr_starlevel, image, xxx, yyy, 1, 1, 0, engine::white, 1);
        if (xxx < lastX) {
            xxx += columnStep;
        } else {
            xxx = firstX;
            yyy += rowStep;
        }
        if (d >= layout_.lastLevel) break;
        ++d;
    }
}

void LevelPage::describeFields(engine::FieldVisitor& v) {
    v.field("c", c);
    v.field("xx", xx);
    v.field("yy", yy);
    v.field("xxx", xxx);
    v.field("yyy", yyy);
    v.field("d", d);
}

}  // namespace game
