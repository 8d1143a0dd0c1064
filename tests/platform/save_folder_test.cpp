/*
 * Checks SaveFolder: which names it accepts, how it replaces files through a temporary one, and
 * how its background jobs are ordered. Jobs for a name run in turn on a worker, and a direct call
 * for that name waits until they are done. The threaded tests hold a job at a gate, make the call
 * under test, and see whether it came after the job. A test that opens the gate on its own thread
 * must do so before any call that waits, or it would hang.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engine/platform/save_folder.hpp"
#include "scoped_environment.hpp"
#include "temporary_folder.hpp"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using engine::SaveFolder;
using Status = SaveFolder::ReadStatus;

TEST(SaveFolder, CreatesItsFolderWithParents) {
    TemporaryFolder temporary;
    const SaveFolder folder(temporary.path() / "a" / "b");
    EXPECT_TRUE(fs::is_directory(temporary.path() / "a" / "b"));
}

TEST(SaveFolder, RejectsEveryNameThatIsNotAPlainFileName) {
    TemporaryFolder temporary;
    const SaveFolder folder(temporary.path());
    // Both kinds of slash are refused, whatever the platform's own separator, and so are the empty
    // name and the two dot names. Each entry point has to check for itself.
    for (const char* name : {"../x", "/etc/passwd", "a/b", "", ".", "..", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(folder.path(name), std::invalid_argument);
        EXPECT_THROW(folder.exists(name), std::invalid_argument);
        EXPECT_THROW(folder.remove(name), std::invalid_argument);
        EXPECT_THROW(folder.writeAtomically(name, "x"), std::invalid_argument);
        EXPECT_THROW(folder.read(name, 10), std::invalid_argument);
        EXPECT_THROW(folder.workInBackground(name, [](const auto&) {}), std::invalid_argument);
    }
    // The explicit length keeps the zero byte inside the name; as a C string this would be the
    // acceptable name "a".
    EXPECT_THROW(folder.path(std::string_view("a\0b", 3)), std::invalid_argument);
    // The place where "../x" would have landed if one of the writes above had gone through.
    EXPECT_FALSE(fs::exists(temporary.path().parent_path() / "x"));
}

TEST(SaveFolder, AcceptsPlainNamesInsideTheFolder) {
    TemporaryFolder temporary;
    const SaveFolder folder(temporary.path());
    // Dots are refused only when they are the whole name, so "a..b" and ".hidden" pass.
    for (const char* name : {"savegame.sav", "settings.ini", "a..b", ".hidden"})
        EXPECT_EQ(folder.path(name), temporary.path() / name) << name;
}

TEST(SaveFolder, WriteAtomicallyCreatesThenReplacesAndLeavesNoTemporary) {
    TemporaryFolder temporary;
    const SaveFolder folder(temporary.path());
    ASSERT_TRUE(folder.writeAtomically("savegame.sav", "first"));
    ASSERT_TRUE(folder.writeAtomically("savegame.sav", "second, longer"));
    EXPECT_EQ(readFile(folder.path("savegame.sav")), "second, longer");
    EXPECT_FALSE(folder.exists("savegame.sav.tmp"));
}

TEST(SaveFolder, FailedWriteKeepsTheOldFile) {
    // Directories in the way fail even for root, which ignores file permissions.
    struct Case {
        const char* what;
        const char* blocked;  // the name made a directory
        const char* target;
    };
    // The cases fail at different stages. In the first the temporary file cannot be created; in
    // the second the target is a directory with something in it, which a file cannot replace.
    for (const Case& c : {Case{"temporary path is a directory", "savegame.sav.tmp", "savegame.sav"},
                          Case{"target is a directory", "saves", "saves"}}) {
        SCOPED_TRACE(c.what);
        TemporaryFolder temporary;
        const SaveFolder folder(temporary.path());
        writeFile(folder.path("savegame.sav"), "old bytes");
        fs::create_directory(folder.path(c.blocked));
        fs::create_directory(folder.path(c.blocked) / "inside");

        EXPECT_FALSE(folder.writeAtomically(c.target, "new bytes"));
        EXPECT_EQ(readFile(folder.path("savegame.sav")), "old bytes");
        EXPECT_TRUE(fs::is_directory(folder.path(c.blocked) / "inside"));
        // Asks for a regular file rather than mere existence, because in the first case the
        // directory in the way has this very name.
        EXPECT_FALSE(fs::is_regular_file(folder.path(std::string(c.target) + ".tmp")));
    }
}

TEST(SaveFolder, LeftoverTemporaryFromACrashIsReplaced) {
    TemporaryFolder temporary;
    const SaveFolder folder(temporary.path());
    // Longer than the new text, 9 bytes against 5, so writing over it without emptying it first
    // would leave a visible tail.
    writeFile(folder.path("savegame.sav.tmp"), "half a sa");
    ASSERT_TRUE(folder.writeAtomically("savegame.sav", "whole"));
    EXPECT_EQ(readFile(folder.path("savegame.sav")), "whole");
}

TEST(SaveFolder, LinkAtTheTemporaryPathIsNotFollowed) {
    TemporaryFolder temporary;
    // A subfolder, so that outside.txt lies beyond the save folder yet is still cleaned up with
    // the test.
    const SaveFolder folder(temporary.path() / "saves");
    const fs::path outside = temporary.path() / "outside.txt";
    writeFile(outside, "untouched");
    // Opening this name for writing in the ordinary way would follow the link and change
    // outside.txt.
    fs::create_symlink(outside, folder.path("savegame.sav.tmp"));

    ASSERT_TRUE(folder.writeAtomically("savegame.sav", "saved"));
    EXPECT_EQ(readFile(outside), "untouched");
    EXPECT_EQ(readFile(folder.path("savegame.sav")), "saved");
}

TEST(SaveFolder, RemoveDeletesAFileAndIgnoresAMissingOne) {
    TemporaryFolder temporary;
    const SaveFolder folder(temporary.path());
    writeFile(folder.path("savegame.sav"), "x");
    ASSERT_TRUE(folder.exists("savegame.sav"));
    folder.remove("savegame.sav");
    EXPECT_FALSE(folder.exists("savegame.sav"));
    EXPECT_NO_THROW(folder.remove("savegame.sav"));
}

TEST(SaveFolder, ReadTellsMissingReadAndUnreadable) {
    TemporaryFolder temporary;
    const SaveFolder folder(temporary.path());
    writeFile(folder.path("ten"), "0123456789");
    fs::create_directory(folder.path("folder"));

    EXPECT_EQ(folder.read("none", 10).status, Status::Missing);
    const SaveFolder::Contents atLimit = folder.read("ten", 10);
    EXPECT_EQ(atLimit.status, Status::Read);
    EXPECT_EQ(atLimit.bytes, "0123456789");
    // A file one byte over the limit is refused as a whole, not cut to the first 9 bytes.
    EXPECT_EQ(folder.read("ten", 9).status, Status::Unreadable);
    EXPECT_EQ(folder.read("folder", 10).status, Status::Unreadable);
}

// A background write held at a gate that another thread opens: whatever a call of
// the same name sees must come after the write, never before or half way.
struct HeldWrite {
    std::promise<void> gate;
    std::atomic<bool> written{false};
    // Call this once per object, since a promise hands out its future only once. The future is
    // shared because std::function needs a callable it can copy. The job keeps a pointer to this
    // object, which must therefore outlive it.
    std::function<std::string()> make() {
        return [this, opened = gate.get_future().share()] {
            opened.wait();
            // Set before the text is returned, so a true value shows that the job ran, not that
            // the file is already on disk.
            written = true;
            return std::string("picture");
        };
    }
};

TEST(SaveFolder, EveryOtherUseOfANameComesAfterItsBackgroundWrite) {
    using Use = std::function<void(const SaveFolder&, const std::string&)>;
    const std::vector<std::pair<const char*, Use>> uses{
        {"exists", [](const SaveFolder& f, const std::string& n) { EXPECT_TRUE(f.exists(n)); }},
        {"read", [](const SaveFolder& f, const std::string& n) { EXPECT_EQ(f.read(n, 100).bytes, "picture"); }},
        {"remove", [](const SaveFolder& f, const std::string& n) {
             // The check that follows asks the file system directly. If remove had not waited, the
             // held write could still bring the file back.
             f.remove(n);
             EXPECT_FALSE(fs::exists(f.path(n))) << "the write came after the remove";
         }},
        {"write", [](const SaveFolder& f, const std::string& n) {
             // Had this write gone first, the held job would then have replaced "later" with
             // "picture".
             EXPECT_TRUE(f.writeAtomically(n, "later"));
             EXPECT_EQ(f.read(n, 100).bytes, "later");
         }},
    };
    for (const auto& [name, use] : uses) {
        SCOPED_TRACE(name);
        TemporaryFolder temporary;
        const SaveFolder folder(temporary.path());
        HeldWrite held;
        folder.writeInBackground("pause.png", held.make());
        // The gate opens from another thread because use() blocks this one until the job is done.
        std::thread opener([&] { held.gate.set_value(); });
        use(folder, "pause.png");
        EXPECT_TRUE(held.written);
        opener.join();
    }
}

// A remove in the background waits for the write before it on the worker, not
// on the caller; one of a file that is not there is no error.
TEST(SaveFolder, ARemoveInTheBackgroundComesAfterTheWriteWithoutHoldingUpTheCaller) {
    TemporaryFolder temporary;
    const SaveFolder folder(temporary.path());
    HeldWrite held;
    folder.writeInBackground("pause.png", held.make());
    folder.removeInBackground("pause.png");
    // The gate is still shut here, so a removeInBackground that waited for the write would never
    // have returned.
    EXPECT_FALSE(held.written) << "the caller went on while the write was held";
    held.gate.set_value();
    // Waits for both jobs. The answer is no only if the remove ran after the write.
    EXPECT_FALSE(folder.exists("pause.png"));
    EXPECT_TRUE(held.written);
    EXPECT_EQ(namesIn(temporary.path()), std::set<std::string>{});
    folder.removeInBackground("pause.png");
    EXPECT_FALSE(folder.exists("pause.png"));
}

// The queued job would wait for the held one on the caller's thread if it could:
// the test would then never open the gate.
TEST(SaveFolder, AJobQueuedBehindAHeldOneHoldsUpNoCallerAndSeesWhatItWrote) {
    TemporaryFolder temporary;
    const SaveFolder folder(temporary.path());
    HeldWrite held;
    folder.writeInBackground("savegame.sav", held.make());
    std::string seen = "not run";
    // The job holds a reference to seen, so it must finish before this scope ends; the read
    // further down waits for that.
    folder.workInBackground("savegame.sav", [&seen](const SaveFolder::BackgroundFile& file) {
        // A job works through the file handed to it, without going through the folder and its
        // waiting.
        seen = file.read(100).bytes;
        file.writeAtomically(seen + ", then more");
    });
    EXPECT_EQ(seen, "not run");
    // Asks the file system directly, because folder.exists would wait for a gate that nobody has
    // opened yet.
    EXPECT_FALSE(fs::exists(folder.path("savegame.sav")));
    held.gate.set_value();
    // Waits for both jobs: the first stored "picture", and the second read that and added its own
    // text.
    EXPECT_EQ(folder.read("savegame.sav", 100).bytes, "picture, then more");
    EXPECT_EQ(seen, "picture");
}

#ifdef __linux__
// Linux keeps a nice value for each thread, so the thread id is passed where a process id is
// usual. A higher value means a lower priority.
int priorityOfThisThread() { return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))); }
#endif

// A job that took its share of the game thread's core would make a frame late.
TEST(SaveFolder, AJobRunsBelowThePriorityOfItsCaller) {
#ifndef __linux__
    GTEST_SKIP() << "thread priorities are set on Linux only";
#else
    if (priorityOfThisThread() >= 10) GTEST_SKIP() << "the tests already run at a background priority";
    TemporaryFolder temporary;
    const SaveFolder folder(temporary.path());
    int jobs = 0;
    folder.workInBackground("savegame.sav",
                            [&jobs](const SaveFolder::BackgroundFile&) { jobs = priorityOfThisThread(); });
    // Waits for the job, so the value it stored in jobs can be read here without a race.
    folder.settle("savegame.sav");
    EXPECT_GT(jobs, priorityOfThisThread());
#endif
}

// From a job's worker the folder would wait for the job itself, forever.
TEST(SaveFolder, AJobThatUsesItsFolderIsRefusedInsteadOfWaitingForItself) {
    using Use = std::function<void(const SaveFolder&)>;
    // The last use names a different file and must be refused too: what counts is that the call
    // comes from a worker, not which name it asks for.
    const std::vector<std::pair<const char*, Use>> uses{
        {"read", [](const SaveFolder& f) { f.read("savegame.sav", 100); }},
        {"exists", [](const SaveFolder& f) { f.exists("savegame.sav"); }},
        {"write", [](const SaveFolder& f) { f.writeAtomically("savegame.sav", "x"); }},
        {"remove", [](const SaveFolder& f) { f.remove("savegame.sav"); }},
        {"settle", [](const SaveFolder& f) { f.settle("savegame.sav"); }},
        {"another job", [](const SaveFolder& f) { f.writeInBackground("savegame.sav", [] { return "x"; }); }},
        {"another name", [](const SaveFolder& f) { f.read("settings.ini", 100); }},
    };
    for (const auto& [name, use] : uses) {
        SCOPED_TRACE(name);
        TemporaryFolder temporary;
        const SaveFolder folder(temporary.path());
        bool refused = false;
        folder.workInBackground("savegame.sav", [&](const SaveFolder::BackgroundFile&) {
            // Caught inside the job, because an exception that leaves a job does not reach the
            // caller.
            try {
                use(folder);
            } catch (const std::logic_error&) {
                refused = true;
            }
        });
        // Called from the test's own thread, where waiting is allowed; after it refused is final.
        folder.settleAll();
        EXPECT_TRUE(refused);
        EXPECT_EQ(namesIn(temporary.path()), std::set<std::string>{});
    }
}

// A second game over the folder reads after the first one's writes, however the
// folder is named.
TEST(SaveFolder, EveryFolderOverTheSamePlaceWaitsForItsBackgroundWrites) {
    TemporaryFolder temporary;
    fs::create_directory(temporary.path() / "saves");
    fs::create_directory_symlink(temporary.path() / "saves", temporary.path() / "link");
    // Four spellings of one directory. The last follows the link to saves, goes up to the
    // temporary folder and down into saves again, so comparing the path texts would not match
    // them.
    for (const fs::path& other : {temporary.path() / "saves", temporary.path() / "saves" / ".",
                                  temporary.path() / "link", temporary.path() / "link" / ".." / "saves"}) {
        SCOPED_TRACE(other);
        const SaveFolder first(temporary.path() / "saves");
        // Clears the picture of the round before, which would otherwise satisfy the read even if
        // it did not wait.
        first.remove("pause.png");
        HeldWrite held;
        first.writeInBackground("pause.png", held.make());
        // Made after the write was queued through first, so it has to find a queue that belongs to
        // the place and not to one object.
        const SaveFolder second(other);
        std::thread opener([&] { held.gate.set_value(); });
        EXPECT_EQ(second.read("pause.png", 100).bytes, "picture");
        EXPECT_TRUE(held.written);
        opener.join();
    }
}

TEST(SaveFolder, ABackgroundWriteThatFailsKeepsTheOldFileAndTellsNoOne) {
    TemporaryFolder temporary;
    const SaveFolder folder(temporary.path());
    ASSERT_TRUE(folder.writeAtomically("pause.png", "old"));
    // Blocks the temporary name, so the next background write fails while the old file stays
    // readable.
    fs::create_directory(temporary.path() / "pause.png.tmp");
    folder.writeInBackground("pause.png", [] { return std::string("new"); });
    EXPECT_EQ(folder.read("pause.png", 100).bytes, "old");
    // Here the job fails before it has any bytes. The exception must stop at the worker, and the
    // next read behaves as usual.
    folder.writeInBackground("pause.png", []() -> std::string { throw std::runtime_error("no picture"); });
    EXPECT_EQ(folder.read("pause.png", 100).bytes, "old");
}

TEST(SaveFolder, WaitsForItsBackgroundWritesWhenItGoes) {
    TemporaryFolder temporary;
    // Declared outside the block, like the thread, because the folder's destructor still needs the
    // job and its gate.
    HeldWrite held;
    std::thread opener;
    {
        const SaveFolder folder(temporary.path());
        folder.writeInBackground("pause.png", held.make());
        // Started before the block ends: the destructor waits for the write, so nothing after it
        // could open the gate.
        opener = std::thread([&] { held.gate.set_value(); });
    }
    EXPECT_TRUE(held.written);
    EXPECT_TRUE(fs::exists(temporary.path() / "pause.png"));
    opener.join();
}

TEST(SaveFolder, DefaultPathFollowsXdgDataHomeThenHome) {
    {
        const ScopedEnvironment data("XDG_DATA_HOME", "/data");
        const ScopedEnvironment home("HOME", "/home/player");
        EXPECT_EQ(SaveFolder::defaultPath("match3"), fs::path("/data/match3"));
    }
    // The cast gives the list's elements one common type, which a bare nullptr beside string
    // literals would not. Unset, empty and relative values all fall back to HOME.
    for (const char* ignoredData : {static_cast<const char*>(nullptr), "", "relative"}) {
        const ScopedEnvironment data("XDG_DATA_HOME", ignoredData);
        const ScopedEnvironment home("HOME", "/home/player");
        EXPECT_EQ(SaveFolder::defaultPath("match3"), fs::path("/home/player/.local/share/match3"));
    }
    // The program's name obeys the same rule as a file name, so it cannot lead out of the data
    // folder.
    EXPECT_THROW(SaveFolder::defaultPath("../match3"), std::invalid_argument);
}

}  // namespace

}  // namespace engine::test
