/*
 * Checks that OutputFile::replacing swaps a new file in only on commit, and that
 * OutputFile::inPlace writes straight into an existing target. Errors are kept in the object
 * rather than thrown: the first failed write sets error(), and commit() returns it. A small guard
 * class lowers the process's file size limit to make a write fail partway.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <sys/resource.h>
#include <system_error>

#include "engine/platform/output_file.hpp"
#include "temporary_folder.hpp"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using engine::OutputFile;

// Files may grow to `bytes` for the length of a test: a write past that fails
// with EFBIG, for root too, as a full disk would. Without the signal ignored,
// the first such write would end the test program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Only the soft limit drops. The hard limit stays as it was, since a process without
        // privileges could not raise it again afterwards.
        const rlimit limit{bytes, previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // The limit goes back first, so the signal is still ignored for as long as the low limit
    // holds.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

TEST(OutputFile, TakesTheTargetsPlaceOnlyWhenCommittedAndLeavesNothingBeside) {
    for (const bool committed : {true, false}) {
        SCOPED_TRACE(committed ? "committed" : "dropped");
        TemporaryFolder folder;
        const fs::path target = folder.path() / "trace.jsonl";
        writeFile(target, "old");
        {
            OutputFile file = OutputFile::replacing(target);
            file.write("new, ");
            file.write("in two parts");
            EXPECT_EQ(readFile(target), "old") << "before the commit";
            // Without the commit, the end of this block destroys the object, which must discard
            // the new text and its temporary file.
            if (committed) {
                // commit() returns an error code, which tests as false when there was no error.
                EXPECT_FALSE(file.commit());
            }
        }
        EXPECT_EQ(readFile(target), committed ? "new, in two parts" : "old");
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"trace.jsonl"});
    }
}

TEST(OutputFile, AWriteThatFailsKeepsItsReasonAndTheOldFileByteForByte) {
    TemporaryFolder folder;
    const fs::path target = folder.path() / "trace.jsonl";
    // Written before the limit applies, so its 3000 bytes do not run into it.
    const std::string old(3000, 'o');
    writeFile(target, old);
    std::error_code committed;
    {
        const FileSizeLimit limit(1000);
        OutputFile file = OutputFile::replacing(target);
        file.write(std::string(600, 'n'));
        EXPECT_FALSE(file.error());
        // The first 600 bytes fit under 1000; these would bring the file to 1200, so this write
        // fails.
        file.write(std::string(600, 'n'));
        EXPECT_EQ(file.error(), std::errc::file_too_large);
        file.write("more");
        committed = file.commit();
    }
    EXPECT_EQ(committed, std::errc::file_too_large) << "the first failure, not a later one";
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"trace.jsonl"});
}

TEST(OutputFile, TellsWhyItCannotStart) {
    TemporaryFolder folder;
    const OutputFile missingFolder = OutputFile::replacing(folder.path() / "none" / "trace.jsonl");
    EXPECT_EQ(missingFolder.error(), std::errc::no_such_file_or_directory);
    // Unlike replacing, inPlace needs the target itself to exist and does not create it, as the
    // listing at the end confirms.
    const OutputFile missingFile = OutputFile::inPlace(folder.path() / "none");
    EXPECT_EQ(missingFile.error(), std::errc::no_such_file_or_directory);
    fs::create_directory(folder.path() / "folder");
    const OutputFile aFolder = OutputFile::inPlace(folder.path() / "folder");
    EXPECT_EQ(aFolder.error(), std::errc::is_a_directory);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"folder"});
}

TEST(OutputFile, InPlaceWritesIntoADeviceAndReportsWhatItSays) {
    // This device answers each write with "no space", which gives a full disk without filling one.
    OutputFile full = OutputFile::inPlace("/dev/full");
    full.write("x");
    EXPECT_EQ(full.commit(), std::errc::no_space_on_device);
    OutputFile null = OutputFile::inPlace("/dev/null");
    null.write("x");
    EXPECT_FALSE(null.commit());
    // Had the target been replaced by a rename, a regular file would now stand where the device
    // was.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace

}  // namespace engine::test
