#pragma once
#include "engine/sound.hpp"

namespace game {

// Every sound the game names, in the order of the sound table. The three music
// tracks are picked by number: 18 start, 19 level select, 21 play.
enum Sound : engine::SoundId {
    sd_des, sd_click, sd_thunderhit, sd_bombeffect,
    // the kinds' vanish sounds, kinds 1 to 7
    sd_sun, sd_moon, sd_water, sd_thunder, sd_wind, sd_wood, sd_fire,
    // buttons and screens
    sd_pause, sd_buttomplay, sd_exit, sd_restart, sd_menustage, sd_play, sd_levelcomplete,
    // music
    sd_startmusic, sd_levelmusic, sd_playmusic,
    sound_count
};

const engine::SoundTable& soundTable();

}  // namespace game
