#include "tools/soundgen/recipes.hpp"

#include <iterator>
#include <stdexcept>
#include <string>

#include "tools/soundgen/effects.hpp"
#include "tools/soundgen/songs.hpp"

namespace soundgen {
namespace {

// Peaks, as a share of full scale. Effects stand out; the three music tracks
// sit well below them so the game's feedback is heard over the music; the
// destroy pop and the vanish sounds, heard at nearly every move, sit a little
// below the other effects.
constexpr double effectPeak = 0.7;
constexpr double frequentPeak = 0.55;
constexpr double buttonPeak = 0.6;
constexpr double musicPeak = 0.3;
constexpr double tailFade = 0.03;  // s

struct Recipe {
    Signal (*render)(int samples);
    double peak;
};

// Indexed by game::Sound.
constexpr Recipe everyRecipe[] = {
    {renderDes, frequentPeak},
    {renderClick, buttonPeak},
    {renderThunderhit, effectPeak},
    {renderBombeffect, effectPeak},
    {renderSun, frequentPeak},
    {renderMoon, frequentPeak},
    {renderWater, frequentPeak},
    {renderThunder, frequentPeak},
    {renderWind, frequentPeak},
    {renderWood, frequentPeak},
    {renderFire, frequentPeak},
    {renderPause, buttonPeak},
    {renderButtomplay, buttonPeak},
    {renderExit, buttonPeak},
    {renderRestart, buttonPeak},
    {renderMenustage, buttonPeak},
    {renderPlay, buttonPeak},
    {renderLevelcomplete, effectPeak},
    {renderStartMusic, musicPeak},
    {renderLevelMusic, musicPeak},
    {renderPlayMusic, musicPeak},
};
static_assert(std::size(everyRecipe) == game::sound_count, "one recipe per sound");

}  // namespace

Pcm renderSound(game::Sound sound) {
    const int samples = game::soundTable()[sound].lengthFrames * samplesPerFrame;
    const Recipe& recipe = everyRecipe[sound];
    Signal signal = recipe.render(samples);
    if (signal.length() != samples)
        throw std::logic_error("sound " + std::to_string(sound) + " came out the wrong length");
    if (!signal.looped()) fadeOut(signal, tailFade);
    return toPcm(signal, recipe.peak);
}

}  // namespace soundgen
