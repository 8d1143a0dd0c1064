#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "shell/obj_buttomplay.hpp"
#include "shell/obj_buttompuse.hpp"
#include "shell/obj_stop.hpp"
#include "shell/saved_progress.hpp"
#include "tests/platform/temporary_folder.hpp"
#include "tests/shell/shell_steps.hpp"
#include "tests/support/caught_reports.hpp"

namespace game::test {

using engine::test::TemporaryFolder;
using engine::test::readFile;
using engine::test::namesIn;
namespace {

namespace fs = std::filesystem;

// Levels 1 to 5 completed, level 3 with a best of 2500.
const std::string fiveLevels =
    "[0]\nlevel = 5\n\n[Level]\n1 = 1800\n2 = 2100\n3 = 2500\n4 = 2600\n5 = 2800\n";
// What the save makes of them once level 6 is won with 3010, and of no file once
// level 1 is won at its target.
const std::string sixLevels =
    "[0]\nlevel = 6\n\n\n[Level]\n1 = 1800\n2 = 2100\n3 = 2500\n4 = 2600\n5 = 2800\n6 = 3010\n";
const std::string firstLevel = "[0]\nlevel = 1\n\n\n[Level]\n1 = 1750\n";

// The disk work on the named files held back until release(): a job of each name
// waits at one gate, and every later job of that name waits behind it.
class HeldDisk {
public:
    HeldDisk(const engine::SaveFolder& folder, std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names)
            folder.workInBackground(name, [opened = opened_](const auto&) { opened.wait(); });
    }
    ~HeldDisk() { release(); }  // a failed test still lets the game end
    HeldDisk(const HeldDisk&) = delete;
    HeldDisk& operator=(const HeldDisk&) = delete;

    void release() {
        if (!released_) gate_.set_value();
        released_ = true;
    }

private:
    std::promise<void> gate_;
    std::shared_future<void> opened_ = gate_.get_future().share();
    bool released_ = false;
};

// What stands on the disk, looked at without waiting for the folder's jobs.
std::string onDisk(const GameFixture& f, std::string_view name) {
    std::ifstream in(f.services.saves.path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct BytesCase {
    const char* name;
    std::string before;                             // the save file at start-up; empty for none
    std::vector<std::pair<int, std::int64_t>> won;  // levelp and score, level after level
    std::string after;                              // the file once the saves are written
};

class SavedBytes : public ::testing::TestWithParam<std::tuple<BytesCase, bool>> {};

// Byte for byte what the save wrote when it ran inside the frame, whether each save
// finds the disk free or waits behind the ones before it.
TEST_P(SavedBytes, AreWhatTheSaveAlwaysWrote) {
    const auto& [c, held] = GetParam();
    GameFixture f;
    if (!c.before.empty()) writeSaveFile(f, c.before);
    startGame(f);
    {
        HeldDisk disk(f.services.saves, {saveFileName});
        if (!held) disk.release();
        for (const auto& [levelp, score] : c.won) endLevel(f, levelp, score);
    }
    EXPECT_EQ(saveFileBytes(f), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    BackgroundSave, SavedBytes,
    ::testing::Combine(
        ::testing::Values(
            BytesCase{"FirstSave", "", {{1, 1750}}, firstLevel},
            BytesCase{"BetterScore", fiveLevels, {{3, 2700}},
                      "[0]\nlevel = 5\n\n\n[Level]\n1 = 1800\n2 = 2100\n3 = 2700\n4 = 2600\n5 = 2800\n"},
            BytesCase{"WorseScore", fiveLevels, {{3, targetOf(3)}}, fiveLevels},
            BytesCase{"HigherLevel", fiveLevels, {{6, 3010}}, sixLevels},
            BytesCase{"KeepsWhatItDoesNotOwn",
                      "; kept by hand\n[0]\nlevel=2\n[Level]\n1=1800\n2 = 2000\n[extra]\nnote = mine\n",
                      {{3, 2250}},
                      "; kept by hand\n\n\n[0]\nlevel = 3\n\n\n[Level]\n1 = 1800\n2 = 2000\n3 = 2250\n\n\n"
                      "[extra]\nnote = mine\n"},
            BytesCase{"TwoLevelsInARow", "", {{1, 1750}, {2, 2005}},
                      "[0]\nlevel = 2\n\n\n[Level]\n1 = 1750\n2 = 2005\n"}),
        ::testing::Bool()),
    [](const auto& test) {
        return std::string(std::get<0>(test.param).name) + (std::get<1>(test.param) ? "BehindAHeldDisk" : "");
    });

// If the frame read or wrote the save file, or wrote the picture, it would wait for
// the held disk, and the gate would never open.
TEST(BackgroundSave, TheFrameThatEndsAWonLevelLeavesTheDiskToTheWorker) {
    GameFixture f;
    writeSaveFile(f, fiveLevels);
    startGame(f);
    playDealt(f, 6);
    HeldDisk disk(f.services.saves, {saveFileName, pauseScreenshot});
    f.g.score = 3010;
    f.g.time = 0;
    runUntilOverlay(f);

    ASSERT_TRUE(f.world.exists(obj_stop::objectKind));
    EXPECT_EQ(f.g.level, 6) << "memory takes the progress in the frame, as before";
    EXPECT_EQ(bestScore(f.g, 6), 3010);
    EXPECT_EQ(f.g.levelp, 7);
    EXPECT_EQ(onDisk(f, saveFileName), fiveLevels);
    EXPECT_EQ(namesIn(f.saveFolder), std::set<std::string>{std::string(saveFileName)});

    // A read while the save is still held back gets what the save writes.
    std::thread opener([&] { disk.release(); });
    EXPECT_EQ(f.services.saves.read(saveFileName, 4096).bytes, sixLevels);
    opener.join();
}

// The resume's frame leaves the picture's removal to the worker, behind the
// picture's own write: a resume right after the pause waits for neither.
TEST(BackgroundPicture, AResumeLeavesThePicturesRemovalToTheWorker) {
    GameFixture f;
    playDealt(f, 2);
    tap(f, *find<obj_buttompuse>(f));
    ASSERT_TRUE(f.services.saves.exists(pauseScreenshot));
    HeldDisk disk(f.services.saves, {pauseScreenshot});
    tap(f, *find<obj_buttomplay>(f));
    f.runFrames(5);

    EXPECT_FALSE(f.world.exists(obj_stop::objectKind));
    EXPECT_TRUE(fs::exists(f.services.saves.path(pauseScreenshot))) << "still there while the disk is held";
    disk.release();
    EXPECT_FALSE(f.services.saves.exists(pauseScreenshot));
}

// The game ends while its save still waits behind the held disk: the save is
// written, or its failure reported, before the game has gone.
struct EndCase {
    const char* name;
    bool blocked;  // a folder stands at the temporary name, so the write fails
    std::string saved;
    bool reported;
};

class EndingGame : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndingGame, FinishesTheSaveUnderWay) {
    const EndCase& c = GetParam();
    const TemporaryFolder kept;
    const fs::path file = kept.path() / saveFileName;
    if (c.blocked) fs::create_directory(kept.path() / (std::string(saveFileName) + ".tmp"));
    std::optional<CaughtReports> reports;
    {
        GameFixture f(1, kept.path());
        reports.emplace(f.services);
        startGame(f);
        playDealt(f, 1);
        HeldDisk disk(f.services.saves, {saveFileName});
        f.g.score = 1750;
        f.g.time = 0;
        runUntilOverlay(f);
        ASSERT_FALSE(fs::exists(file));
        EXPECT_EQ(reports->lines(), std::vector<std::string>{}) << "nothing is known before the save runs";
    }
    EXPECT_EQ(readFile(file), c.saved);
    const std::vector<std::string> unsaved{"match3: progress not saved: could not write " + file.string()};
    EXPECT_EQ(reports->lines(), c.reported ? unsaved : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    BackgroundSave, EndingGame,
    ::testing::Values(EndCase{"Written", false, firstLevel, false},
                      EndCase{"Failed", true, "", true}),
    CaseName());

}  // namespace
}  // namespace game::test
