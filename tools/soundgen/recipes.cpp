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
constexpr double kEffectPeak = 0.7;
constexpr double kFrequentPeak = 0.55;
constexpr double kButtonPeak = 0.6;
constexpr double kMusicPeak = 0.3;
constexpr double kTailFade = 0.03;  // s

struct Recipe {
    Signal (*render)(int samples);
    double peak;
};

// Indexed by game::Sound.
constexpr Recipe kRecipes[] = {
    {renderDes, kFrequentPeak},
    {renderClick, kButtonPeak},
    {renderThunderhit, kEffectPeak},
    {renderBombeffect, kEffectPeak},
    {renderSun, kFrequentPeak},
    {renderMoon, kFrequentPeak},
    {renderWater, kFrequentPeak},
    {renderThunder, kFrequentPeak},
    {renderWind, kFrequentPeak},
    {renderWood, kFrequentPeak},
    {renderFire, kFrequentPeak},
    {renderPause, kButtonPeak},
    {renderButtomplay, kButtonPeak},
    {renderExit, kButtonPeak},
    {renderRestart, kButtonPeak},
    {renderMenustage, kButtonPeak},
    {renderPlay, kButtonPeak},
    {renderLevelcomplete, kEffectPeak},
    {renderStartMusic, kMusicPeak},
    {renderLevelMusic, kMusicPeak},
    {renderPlayMusic, kMusicPeak},
};
static_assert(std::size(kRecipes) == game::sound_count, "one recipe per sound");

}  // namespace

Pcm renderSound(game::Sound sound) {
    const int samples = game::soundTable()[sound].lengthFrames * kSamplesPerFrame;
    const Recipe& recipe = kRecipes[sound];
    Signal signal = recipe.render(samples);
    if (signal.length() != samples)
        throw std::logic_error("sound " + std::to_string(sound) + " came out the wrong length");
    if (!signal.looped()) fadeOut(signal, kTailFade);
    return toPcm(signal, recipe.peak);
}

}  // namespace soundgen
