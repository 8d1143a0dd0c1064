#include <iterator>

#include "common/sounds.hpp"

namespace game {
namespace {

// Indexed by Sound. Lengths are in frames of 1/60 s; the sound generator renders
// every file exactly this long, so "is it playing" in the game matches what is heard.
// The music is streamed: one track plays at a time, and held whole they would be 12 MB.
constexpr engine::SoundInfo everySound[] = {
    {"sd_des", -1, 15},
    {"sd_click", -1, 6},
    {"sd_thunderhit", -1, 30},
    {"sd_bombeffect", -1, 42},
    {"sd_sun", -1, 18},
    {"sd_moon", -1, 18},
    {"sd_water", -1, 18},
    {"sd_thunder", -1, 18},
    {"sd_wind", -1, 18},
    {"sd_wood", -1, 18},
    {"sd_fire", -1, 18},
    {"sd_pause", -1, 12},
    {"sd_buttomplay", -1, 12},
    {"sd_exit", -1, 15},
    {"sd_restart", -1, 15},
    {"sd_menustage", -1, 10},
    {"sd_play", -1, 18},
    {"sd_levelcomplete", -1, 90},
    {"sd_startmusic", 18, 1200, true},  // 20 s
    {"sd_levelmusic", 19, 1440, true},  // 24 s
    {"sd_playmusic", 21, 1600, true},   // 26.7 s
};
static_assert(std::size(everySound) == sound_count, "one entry per Sound, in its order");

}  // namespace

const engine::SoundTable& soundTable() {
    static const engine::SoundTable table{everySound};
    return table;
}

}  // namespace game
