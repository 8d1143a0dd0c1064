/*
 * Runs whole games against the save file to check what start-up loads from it and what a finished
 * level writes back. A test puts a file in place before startGame, since the load happens there,
 * then ends levels with chosen scores or opens the level select. The results are read from the
 * game's globals and from the file itself, so a value that is right in memory but wrong on disk
 * still fails.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <optional>
#include <string>

#include "shell/obj_chooselevel.hpp"
#include "shell/saved_progress.hpp"
#include "tests/shell/shell_steps.hpp"

namespace game::test {
namespace {

// Levels 1 to 5 completed, level 3 with a best of 2500.
const std::string fiveLevels =
    "[0]\nlevel = 5\n\n[Level]\n1 = 1800\n2 = 2100\n3 = 2500\n4 = 2600\n5 = 2800\n";

// Each best lies n points above its level's target, so it differs from the bare target: level 8
// needs 3500 and is stored as 3508.
std::string fortyLevels() {
    std::string text = "[0]\nlevel = 40\n\n[Level]\n";
    for (int n = 1; n <= 40; ++n) text += std::to_string(n) + " = " + std::to_string(targetOf(n) + n) + "\n";
    return text;
}

// Every save replaces the file by a new one, so the same inode means no save ran.
std::optional<ino_t> inodeOf(const GameFixture& f) {
    // A save still under way could replace the file after the stat and go unnoticed, so pending
    // saves are waited for first.
    f.services.saves.settle(saveFileName);
    struct stat status {};
    // No file gives nullopt, and two of those compare equal. That lets the same check prove that a
    // lost first level creates no file.
    if (::stat(f.services.saves.path(saveFileName).c_str(), &status) != 0) return std::nullopt;
    return status.st_ino;
}

struct CompletionCase {
    const char* name;
    std::string before;  // the save file at start-up; empty for none
    int levelp;
    std::int64_t score;
    int level;           // the highest completed level afterwards
    std::int64_t best;   // the best score of levelp afterwards
    bool written;        // whether the file changed
};

class Completion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(Completion, SavesWhatTheLevelEarned) {
    const CompletionCase& c = GetParam();
    GameFixture f;
    if (!c.before.empty()) writeSaveFile(f, c.before);
    startGame(f);
    // Both are taken after start-up, so the later comparison covers only what ending the level
    // did.
    const std::string before = saveFileBytes(f);
    const std::optional<ino_t> file = inodeOf(f);

    endLevel(f, c.levelp, c.score);

    EXPECT_EQ(f.g.level, c.level);
    EXPECT_EQ(bestScore(f.g, c.levelp), c.best);
    // These cases return early because savedNumber yields nothing for an absent file or key, which
    // would not equal the 0 expected in memory. After the lost level 6, for example, the file has
    // no key 6.
    if (!c.written) {
        EXPECT_EQ(saveFileBytes(f), before);
        EXPECT_EQ(inodeOf(f), file) << "not even rewritten with the same text";
        return;
    }
    EXPECT_EQ(savedNumber(f, "0", "level"), c.level);
    EXPECT_EQ(savedNumber(f, "Level", std::to_string(c.levelp)), c.best);
}

// Level 3's target is 2250, so the lower winning replay completes the level yet stays under the
// stored 2500. Level 6 needs 3000 and gets 2999, one point short.
INSTANTIATE_TEST_SUITE_P(
    SavedProgress, Completion,
    ::testing::Values(
        CompletionCase{"FirstCompletionAtExactlyTheTarget", "", 1, targetOf(1), 1, targetOf(1), true},
        CompletionCase{"FirstCompletionAboveTheTarget", "", 1, targetOf(1) + 50, 1, targetOf(1) + 50, true},
        CompletionCase{"ReplayWithAHigherScore", fiveLevels, 3, 2700, 5, 2700, true},
        CompletionCase{"ReplayWithAnEqualScore", fiveLevels, 3, 2500, 5, 2500, false},
        CompletionCase{"ReplayWithALowerWinningScore", fiveLevels, 3, targetOf(3), 5, 2500, false},
        CompletionCase{"LostLevel", fiveLevels, 6, targetOf(6) - 1, 5, 0, false},
        CompletionCase{"LostFirstLevelWithNoFile", "", 1, 0, 0, 0, false},
        CompletionCase{"Level41After40", fortyLevels(), 41, targetOf(41), 41, targetOf(41), true}),
    CaseName());

TEST(SavedProgress, AReplayWritesOnlyTheLevelsScore) {
    GameFixture f;
    writeSaveFile(f, fiveLevels);
    startGame(f);
    endLevel(f, 3, 2700);
    // The replayed level lies below the highest completed one, which must stay at 5 and not fall
    // back to 3.
    EXPECT_EQ(savedNumber(f, "0", "level"), 5);
    for (const auto& [key, score] : std::map<std::string, double>{{"1", 1800}, {"2", 2100}, {"4", 2600}, {"5", 2800}})
        EXPECT_EQ(savedNumber(f, "Level", key), score) << key;
}

struct LoadCase {
    const char* name;
    // Unset means that no file exists, which is not the same as a file without content.
    std::optional<std::string> file;
    int level;
    std::map<int, std::int64_t> best;  // level -> best score, for the levels checked
};

// The level text is pasted in as it stands, so it need not be a number. Scores for levels 1 to 3
// are present whatever it says, which shows that the level decides how many of them count: with
// 2.5 the level is 2 and the score of level 3 reads 0.
std::string withLevel(const std::string& level) {
    return "[0]\nlevel = " + level + "\n\n[Level]\n1 = 1800\n2 = 2100\n3 = 2300\n";
}

class Load : public ::testing::TestWithParam<LoadCase> {};

// Whatever the file holds, start-up finishes, keeps no more than the file names,
// and the level select offers a level to play.
TEST_P(Load, ReadsWhatIsThereAndAlwaysOffersALevel) {
    const LoadCase& c = GetParam();
    GameFixture f;
    if (c.file) writeSaveFile(f, *c.file);
    startGame(f);

    EXPECT_EQ(f.g.level, c.level);
    for (const auto& [level, score] : c.best) EXPECT_EQ(bestScore(f.g, level), score) << "level " << level;
    // The bound rests on keys 1 to 3, not on the level. HugeIsClamped drives the level up to
    // maxLoadedLevel, so a table sized by the level would break it.
    EXPECT_LE(f.g.keepscore.size(), 4u) << "the best-score table grows only to keys that exist";
    EXPECT_EQ(f.services.saves.exists(saveFileName), c.file.has_value()) << "the load writes nothing";

    enterLevelSelect(f);
    EXPECT_GE(f.count(obj_chooselevel::objectKind), 1);
}

// A bad level value leaves the game at level 0, where even a valid score for level 1 reads 0. A
// score cut short still counts as the number that is left, so "2 = 21" loads as 21. The binary
// text needs its explicit length of 17, because a plain literal would end at the zero byte. The
// last case adds 1 MiB of semicolons to a valid file, and nothing of that file is loaded.
INSTANTIATE_TEST_SUITE_P(
    SavedProgress, Load,
    ::testing::Values(
        LoadCase{"NoFile", std::nullopt, 0, {{1, 0}}},
        LoadCase{"Plain", withLevel("3"), 3, {{1, 1800}, {2, 2100}, {3, 2300}}},
        LoadCase{"NotANumber", withLevel("abc"), 0, {{1, 0}}},
        LoadCase{"Negative", withLevel("-2"), 0, {{1, 0}}},
        LoadCase{"FractionIsCut", withLevel("2.5"), 2, {{1, 1800}, {2, 2100}, {3, 0}}},
        LoadCase{"Exponent", withLevel("1e18"), 0, {{1, 0}}},
        LoadCase{"Nan", withLevel("nan"), 0, {{1, 0}}},
        LoadCase{"HugeIsClamped", withLevel("1000000000000000000000000"), maxLoadedLevel,
                 {{1, 1800}, {3, 2300}}},
        LoadCase{"NoLevelKey", "[Level]\n1 = 1800\n", 0, {{1, 0}}},
        LoadCase{"MissingScoreKey", "[0]\nlevel = 3\n[Level]\n1 = 1800\n3 = 2300\n", 3,
                 {{1, 1800}, {2, 0}, {3, 2300}}},
        LoadCase{"KeysNotWrittenByTheGame",
                 "[0]\nlevel = 3\n[Level]\n01 = 1\n+2 = 2\n3.0 = 3\n-1 = 4\n0 = 5\n99999999999999999999 = 6\n", 3,
                 {{1, 0}, {2, 0}, {3, 0}}},
        LoadCase{"ScoresThatAreNoWholeNumbers",
                 "[0]\nlevel = 3\n[Level]\n1 = abc\n2 = -5\n3 = 2300.9\n", 3, {{1, 0}, {2, 0}, {3, 2300}}},
        LoadCase{"Truncated", "[0]\nlevel = 3\n\n[Level]\n1 = 1800\n2 = 21", 3, {{1, 1800}, {2, 21}}},
        LoadCase{"Binary", std::string("[0]\nlevel = 3\n\0\x01\xff", 17), 0, {{1, 0}}},
        LoadCase{"OverTheSizeLimit", withLevel("3") + std::string(std::size_t{1} << 20, ';'), 0, {{1, 0}}}),
    CaseName());

TEST(SavedProgress, EveryTruncationOfAFileLoads) {
    const std::string whole = withLevel("3");
    // Runs from the empty file up to and including the complete one, each in a game of its own.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(whole.substr(0, length));
        GameFixture f;
        writeSaveFile(f, whole.substr(0, length));
        startGame(f);
        // The level has a single digit, so a cut either leaves it whole or removes it; no third
        // value can appear.
        EXPECT_TRUE(f.g.level == 0 || f.g.level == 3) << f.g.level;
        enterLevelSelect(f);
        EXPECT_GE(f.count(obj_chooselevel::objectKind), 1);
    }
}

TEST(SavedProgress, AFileThatCouldNotBeReadIsNeverOverwritten) {
    GameFixture f;
    // The length of 16 keeps the zero byte and the byte after it, which make the file unreadable
    // as a whole: its level 7 is not loaded.
    const std::string binary("[0]\nlevel = 7\n\0\x01", 16);
    writeSaveFile(f, binary);
    startGame(f);
    endLevel(f, 1, targetOf(1));
    EXPECT_EQ(f.g.level, 1) << "the run goes on with the new progress";
    // The game now stands at level 1, and saving that would destroy the level 7 that the file
    // still names.
    EXPECT_EQ(saveFileBytes(f), binary);
}

TEST(SavedProgress, ARoundTripKeepsEveryValueExactly) {
    GameFixture first;
    writeSaveFile(first, fortyLevels());
    startGame(first);
    endLevel(first, 41, 9007199254740991);  // the largest whole number a double holds exactly
    endLevel(first, 7, 123456789012);       // a replay that beats the stored best
    // The target of 3500 is below the stored 3508, so the stored best has to survive.
    endLevel(first, 8, targetOf(8));        // one that does not

    const std::string text = saveFileBytes(first);
    // The newline is part of the search, so a number written with decimals, such as 41.000000,
    // would not match.
    EXPECT_NE(text.find("level = 41\n"), std::string::npos) << "integer text";
    EXPECT_NE(text.find("41 = 9007199254740991\n"), std::string::npos) << text;

    // A separate game shares nothing with the first but the text, so equal tables prove that the
    // file alone carries every score.
    GameFixture second;
    writeSaveFile(second, text);
    startGame(second);
    EXPECT_EQ(second.g.level, 41);
    EXPECT_EQ(second.g.keepscore, first.g.keepscore);
    EXPECT_EQ(bestScore(second.g, 41), 9007199254740991);
    EXPECT_EQ(bestScore(second.g, 7), 123456789012);
}

}  // namespace
}  // namespace game::test
