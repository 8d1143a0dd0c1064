#include "shell/obj_stop.hpp"

#include <string>

#include "common/depths.hpp"
#include "common/services.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "engine/world.hpp"
#include "shell/music.hpp"
#include "shell/obj_buttomplay.hpp"
#include "shell/obj_exit1.hpp"
#include "shell/obj_exit2.hpp"
#include "shell/obj_restart.hpp"
#include "shell/obj_scoreboard.hpp"
#include "shell/saved_progress.hpp"

namespace game {

void obj_stop::onCreate() {
    depth = depthOverlay;
    game.services.saveScreenshot(std::string(pauseScreenshot));
    world().deactivateAllExcept(*this);
    showAds();
    musicPause(game);
    levelcheck = g.levelp;
    if (g.puase == 1) {
        create<obj_buttomplay>(360, 440);
        create<obj_exit2>(360, 640);
    }
    if (g.time <= 0) showResults();
}

void obj_stop::showAds() {
    game.services.firstAds.showInterstitial();
    game.services.firstAds.loadInterstitial();
    game.services.secondAds.showInterstitial();
}

void obj_stop::showResults() {
    if (g.score >= g.target) {
        audio().play(sd_levelcomplete);
        progressSave(game);  // while `levelp` still names the level just played
        ++g.levelp;
        create<obj_buttomplay>(360, 610);
    } else {
        create<obj_restart>(360, 610);
    }
    create<obj_scoreboard>(360, 640);
    create<obj_exit1>(616, 180);
}

// Independent tests: one that ends the overlay leaves the others to run, and a
// room change or restart takes effect only once this step has returned.
void obj_stop::onStep() {
    if (g.play == 1) answerPlay();
    if (g.exits == 1) answerExits();
    if (g.restart == 1) answerRestart();
}

void obj_stop::answerPlay() {
    g.play = 0;
    if (g.levelp != levelcheck) {  // the level was won: on to the next one
        levelcheck = g.levelp;
        prepareRestart();
        world().restartRoom();
    }
    musicReplay(game);
    world().activateAll();
    destroy();
}

void obj_stop::answerExits() {
    world().activateAll();
    world().gotoRoom(game.rooms.rm_level);
    g.exits = 0;
    destroy();
}

void obj_stop::answerRestart() {
    g.restart = 0;
    prepareRestart();
    world().activateAll();
    world().restartRoom();
    destroy();
}

void obj_stop::prepareRestart() {
    g.time = 99;
    g.score = 0;
    g.movecheckall = 0;
    g.unitre = 1;
    g.gamestart = 0;
}

// After the picture's own write, on the save folder's worker: a resume right
// after the pause never waits for the picture to be encoded.
void obj_stop::onDestroy() { game.services.saves.removeInBackground(pauseScreenshot); }

void obj_stop::onDraw(engine::Canvas& canvas) {
    canvas.drawSprite(background1, 0, 0, 0, 1, 1, 0, engine::white, 1);
}

void obj_stop::describeFields(engine::FieldVisitor& v) { v.field("levelcheck", levelcheck); }

}  // namespace game
