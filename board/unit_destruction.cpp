// How a unit leaves the board: at the end of its vanish animation (matched or
// dissolving in a reshuffle) or at once when a blast overlaps it at rest.
#include "board/unit.hpp"
#include "effects/blasts.hpp"
#include "effects/obj_effect.hpp"
#include "effects/obj_textup.hpp"
#include "effects/scr_powerup.hpp"
#include "engine/world.hpp"

namespace game {

void Unit::reshuffleDissolve() {
    if (g.unitre != 1) return;
    // Setting the sprite again keeps the image index, so the dissolve runs to its end.
    sprite = vanishSprite();
    setImageSpeed(ims);
}

std::span<const engine::ObjectKind* const> Unit::collisionKinds() const {
    static constexpr const engine::ObjectKind* blasts[] = {
        &obj_bomb9::objectKind, &obj_desvline::objectKind, &obj_deshline::objectKind};
    return blasts;
}

void Unit::onCollision(engine::Instance&) {
    if (movestep != 0) return;  // between two cells of a fall: spared this frame
    ++g.destroycount;
    ++ides;
    g.destroyon = 1;
    if (!info_.burstsWhenDestroyed) create<obj_effect>(x, y);
    Instance::destroy();
}

void Unit::onAnimationEnd() {
    if (sprite != vanishSprite()) return;
    if (!audio().isPlaying(info_.vanishSound)) audio().play(info_.vanishSound);
    Instance::destroy();
}

void Unit::onDestroy() {
    g.grid[uv][uh] = 0;
    const bool reshuffling = g.unitre == 1;
    if (!reshuffling) {
        ++g.unitcre;
        g.destroycount -= ides;
    } else {
        ++g.unitdesre;
    }
    g.textup = 10 * g.unitcre;
    create<obj_textup>(x, y);
    if (info_.burstsWhenDestroyed) create<obj_effect>(x, y);
    g.score += 10 * g.unitcre;
    if (!audio().isPlaying(sd_des)) audio().play(sd_des);
    // A dissolving unit sets off nothing: blasts during a reshuffle would add
    // marks that nothing takes back, and the level could never end.
    if (!reshuffling) scr_powerup(game, powerup, x, y);
}

}  // namespace game
