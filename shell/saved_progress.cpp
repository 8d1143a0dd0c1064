#include "shell/saved_progress.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/game.hpp"
#include "common/services.hpp"
#include "engine/platform/ini_file.hpp"

namespace game {
namespace {

constexpr std::string_view progressSection = "0";
constexpr std::string_view levelKey = "level";
constexpr std::string_view scoresSection = "Level";
constexpr std::string_view highscoreKey = "highscore";

using Report = std::function<void(std::string_view line)>;

// Scores are whole and never negative; above 2^53 a double no longer holds every
// whole number, so nothing the game makes comes near that bound.
constexpr double maxScore = 9007199254740992.0;

std::int64_t wholeScore(double value) {
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, 0.0, maxScore)));
}

int wholeLevel(double value) {
    return static_cast<int>(std::trunc(std::clamp(value, 0.0, double{maxLoadedLevel})));
}

// The level a key of section "Level" names, written as the game writes it: digits
// only, no leading zero. Any other key is no level of ours.
std::optional<int> levelOfKey(std::string_view key, int highest) {
    // Nine digits at most cannot overflow an int.
    if (key.empty() || key.size() > 9 || key.front() == '0') return std::nullopt;
    int level = 0;
    for (const char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        level = level * 10 + (c - '0');
    }
    if (level > highest) return std::nullopt;
    return level;
}

// The player is told nothing, but a full disk or a read-only folder needs a person
// to act, so the line names the file.
void reportUnsaved(const Report& report, const std::string& file, bool unreadable) {
    report(unreadable
               ? "match3: progress not saved: " + file + " could not be read, so it is not written over"
               : "match3: progress not saved: could not write " + file);
}

// A number of the save file that a won level changes.
struct SavedNumber {
    std::string_view section;
    std::string key;
    std::int64_t value;
};

// The save's file work, on the save folder's worker: the file is read there, the
// numbers merged into what it holds and the whole written back, so the frame that
// ends the level waits for none of it. A failure is reported from the worker, as
// soon as it is known, even when the game is ending and no frame follows.
void saveInBackground(const Services& services, std::vector<SavedNumber> numbers) {
    const auto job = [numbers = std::move(numbers),
                      report = services.report](const engine::SaveFolder::BackgroundFile& save) {
        engine::IniText progress = engine::IniText::parse(save.read(engine::IniText::maxBytes));
        for (const SavedNumber& number : numbers)
            progress.writeNumber(number.section, number.key, number.value);
        const std::optional<std::string> text = progress.text();
        if (!text || !save.writeAtomically(*text))
            reportUnsaved(report, save.path().string(), progress.unreadable());
    };
    services.saves.workInBackground(saveFileName, job);
}

}  // namespace

std::int64_t bestScore(const Globals& g, int level) {
    const auto at = static_cast<std::size_t>(level);
    return level > 0 && at < g.keepscore.size() ? g.keepscore[at] : 0;
}

void setBestScore(Globals& g, int level, std::int64_t score) {
    const auto at = static_cast<std::size_t>(level);
    if (at >= g.keepscore.size()) g.keepscore.resize(at + 1, 0);
    g.keepscore[at] = score;
}

void progressLoad(Game& game) {
    Globals& g = game.g;
    const engine::SaveFolder& saves = game.services.saves;

    engine::IniFile scores = engine::IniFile::open(saves, std::string(scoresFileName));
    g.highscore = wholeScore(scores.readReal(progressSection, highscoreKey, 0));
    scores.close();

    engine::IniFile save = engine::IniFile::open(saves, std::string(saveFileName));
    g.level = wholeLevel(save.readReal(progressSection, levelKey, 0));
    g.keepscore.assign(1, 0);
    // Only the keys that exist: a huge `level` costs nothing beyond what the file holds.
    for (const std::string& key : save.keys(scoresSection)) {
        if (const auto level = levelOfKey(key, g.level))
            setBestScore(g, *level, wholeScore(save.readReal(scoresSection, key, 0)));
    }
    save.close();
}

void progressSave(Game& game) {
    Globals& g = game.g;
    std::string levelText = std::to_string(g.levelp);
    std::vector<SavedNumber> changed;
    if (g.level < g.levelp) {
        g.level = g.levelp;
        setBestScore(g, g.levelp, g.score);
        changed.push_back({progressSection, std::string(levelKey), g.levelp});
        changed.push_back({scoresSection, std::move(levelText), g.score});
    } else if (bestScore(g, g.levelp) < g.score) {
        setBestScore(g, g.levelp, g.score);
        changed.push_back({scoresSection, std::move(levelText), g.score});
    }
    if (!changed.empty()) saveInBackground(game.services, std::move(changed));
}

}  // namespace game
