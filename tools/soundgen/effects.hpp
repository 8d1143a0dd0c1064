#pragma once
#include "tools/soundgen/signal.hpp"

// The game's sound effects, each a mono signal exactly `samples` long.
namespace soundgen {

// impacts.cpp
Signal renderDes(int samples);           // soft pop of a destroyed unit
Signal renderClick(int samples);         // selection click
Signal renderThunderhit(int samples);    // electric crack of a lightning blast
Signal renderBombeffect(int samples);    // low boom

// vanish_chimes.cpp: one timbre per kind
Signal renderSun(int samples);
Signal renderMoon(int samples);
Signal renderWater(int samples);
Signal renderThunder(int samples);
Signal renderWind(int samples);
Signal renderWood(int samples);
Signal renderFire(int samples);

// ui_sounds.cpp
Signal renderPause(int samples);
Signal renderButtomplay(int samples);
Signal renderExit(int samples);
Signal renderRestart(int samples);
Signal renderMenustage(int samples);
Signal renderPlay(int samples);
Signal renderLevelcomplete(int samples);  // short fanfare

}  // namespace soundgen
