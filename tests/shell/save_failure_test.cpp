/*
 * Wins level 1 with various obstacles in the save folder and checks the progress in memory, the
 * file and the reported line. A case plants its obstacle before startGame, so that it already
 * stands there at start-up; endLevel then brings on the save, and the results are read only after
 * `settle`. The last test takes the same road without CaughtReports and looks at stderr.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/saved_progress.hpp"
#include "tests/platform/scoped_environment.hpp"
#include "tests/shell/shell_steps.hpp"
#include "tests/support/caught_reports.hpp"

namespace game::test {

using engine::test::ScopedEnvironment;
namespace {

namespace fs = std::filesystem;

// An ad identifier in the settings: no reported line may ever hold it.
constexpr const char* secretBanner = "ca-app-pub-0000-secret-banner";

// NotWritten expects a line with "could not write"; LeftUnread expects "could not be read", for
// something at the save's path that cannot be loaded.
enum class Report { Nothing, NotWritten, LeftUnread };

struct SaveFailureCase {
    const char* name;
    void (*plant)(const GameFixture&);  // what stands in the save folder at start-up
    Report report;
    bool needsUnprivileged = false;  // root writes into a read-only folder anyway
};

void nothing(const GameFixture&) {}
void earlierSave(const GameFixture& f) { writeSaveFile(f, "[0]\nlevel = 0\n"); }
// The length is given because the text holds a zero byte, where a plain C string would end: 14
// characters of text and 2 control bytes make 16.
void binarySave(const GameFixture& f) { writeSaveFile(f, std::string("[0]\nlevel = 7\n\0\x01", 16)); }
// A directory cannot be opened for writing as a file, so the write fails although no save stands
// in the way.
void folderAtTheTemporaryName(const GameFixture& f) {
    fs::create_directory(f.saveFolder / (std::string(saveFileName) + ".tmp"));
}
void folderAtTheSaveName(const GameFixture& f) { fs::create_directory(f.saveFolder / saveFileName); }
void saveFolderIsAFile(const GameFixture& f) {
    // The folder has to go first, since a file cannot be created under the name of an existing
    // directory.
    fs::remove_all(f.saveFolder);
    std::ofstream(f.saveFolder) << "not a folder";
}
// Takes only the write permission. The folder can still be read, so the missing save counts as
// missing and the failure comes with the write.
void readOnlyFolder(const GameFixture& f) {
    fs::permissions(f.saveFolder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

class SaveFailure : public ::testing::TestWithParam<SaveFailureCase> {};

// Level 1 won at its target: memory always takes the progress, and only a file
// that did not take it leaves one line naming it.
TEST_P(SaveFailure, ReportsOneLineNamingTheFileOnlyWhenTheSaveFailed) {
    const SaveFailureCase& c = GetParam();
    if (c.needsUnprivileged && ::geteuid() == 0) GTEST_SKIP() << "root ignores a read-only folder";
    // Set before the fixture is built and, as locals end in reverse order, removed after it is
    // gone.
    const ScopedEnvironment banner("MATCH3_BANNER_ID", secretBanner);
    GameFixture f;
    // Catching begins before startGame, so a line reported while loading would count too.
    const CaughtReports reports(f.services);
    c.plant(f);
    startGame(f);

    endLevel(f, 1, targetOf(1));
    f.services.saves.settle(saveFileName);
    const std::vector<std::string> lines = reports.lines();
    std::error_code ignored;
    // Write permission comes back before the checks, since a failed ASSERT would return early and
    // a read-only folder cannot be emptied. The error_code overload keeps a failure here from
    // throwing.
    fs::permissions(f.saveFolder, fs::perms::owner_all, fs::perm_options::add, ignored);

    // Holds for the unreadable file as well: the 7 written in it was not taken over.
    EXPECT_EQ(f.g.level, 1);
    EXPECT_EQ(bestScore(f.g, 1), targetOf(1));
    if (c.report == Report::Nothing) {
        EXPECT_EQ(lines, std::vector<std::string>{});
        EXPECT_EQ(savedNumber(f, "0", "level"), 1);
        return;
    }
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines.front();
    EXPECT_NE(line.find(f.services.saves.path(saveFileName).string()), std::string::npos) << line;
    const char* why = c.report == Report::NotWritten ? "could not write" : "could not be read";
    EXPECT_NE(line.find(why), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(line.find(secretBanner), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    SavedProgress, SaveFailure,
    ::testing::Values(
        SaveFailureCase{"FirstSave", nothing, Report::Nothing},
        SaveFailureCase{"OverAnEarlierSave", earlierSave, Report::Nothing},
        SaveFailureCase{"FolderAtTheTemporaryName", folderAtTheTemporaryName, Report::NotWritten},
        SaveFailureCase{"ReadOnlyFolder", readOnlyFolder, Report::NotWritten, true},
        SaveFailureCase{"UnreadableFile", binarySave, Report::LeftUnread},
        SaveFailureCase{"FolderAtTheSaveName", folderAtTheSaveName, Report::LeftUnread},
        // Nothing under it can be opened, so the save reads as unreadable, not missing.
        SaveFailureCase{"SaveFolderIsAFile", saveFolderIsAFile, Report::LeftUnread}),
    CaseName());

TEST(SaveFailure, ByDefaultTheLineGoesToStderr) {
    GameFixture f;
    folderAtTheTemporaryName(f);
    startGame(f);
    ::testing::internal::CaptureStderr();
    // Capturing starts after startGame, so the line must come from the level's end, and `settle`
    // runs before the captured text is fetched.
    endLevel(f, 1, targetOf(1));
    f.services.saves.settle(saveFileName);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("could not write " + f.services.saves.path(saveFileName).string() + "\n"),
              std::string::npos)
        << printed;
}

}  // namespace
}  // namespace game::test
