/*
 * Checks where output goes when the user names a link, a pipe, a folder or a file that does not
 * exist yet. Each test opens the name in a fresh temporary folder, writes, commits, and then looks
 * at both the content and the names left behind. commit() gives an error that is false on success,
 * hence the ASSERT_FALSE and EXPECT_FALSE around it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/named_output.hpp"
#include "tests/platform/temporary_folder.hpp"

namespace game::test {

using engine::test::TemporaryFolder;
using engine::test::writeFile;
using engine::test::readFile;
using engine::test::namesIn;
namespace {

namespace fs = std::filesystem;

TEST(NamedOutput, ThroughALinkReplacesTheFileItLeadsToAndKeepsTheLink) {
    TemporaryFolder folder;
    writeFile(folder.path() / "real.jsonl", "old");
    // The target is relative, so it has to be resolved from the link's own folder, not from the
    // working directory.
    fs::create_symlink("real.jsonl", folder.path() / "link.jsonl");
    engine::OutputFile out = app::openNamedOutput(folder.path() / "link.jsonl");
    out.write("new");
    ASSERT_FALSE(out.commit());
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.jsonl"));
    EXPECT_EQ(readFile(folder.path() / "real.jsonl"), "new");
    // The full list of names also shows that no temporary file stays behind after the commit.
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"link.jsonl", "real.jsonl"}));
}

// A pipe cannot be replaced: the one who reads it would read nothing.
TEST(NamedOutput, APipeNamedOrLinkedToIsWrittenInPlace) {
    // Both names lead to the same pipe, once directly and once through the link.
    for (const char* name : {"pipe", "link"}) {
        SCOPED_TRACE(name);
        TemporaryFolder folder;
        const fs::path pipe = folder.path() / "pipe";
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        fs::create_symlink("pipe", folder.path() / "link");
        // Open for reading first, so that opening it for writing does not wait.
        const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        // With O_NONBLOCK a reader opens at once even though no writer exists yet.
        ASSERT_GE(reader, 0);
        engine::OutputFile out = app::openNamedOutput(folder.path() / name);
        out.write("frame\n");
        EXPECT_FALSE(out.commit());
        // Zero-filled and larger than the message, so the six bytes read are followed by a
        // terminator and `got` can be used as a C string.
        char got[16] = {};
        EXPECT_EQ(::read(reader, got, sizeof got), 6);
        EXPECT_EQ(std::string(got), "frame\n");
        ::close(reader);
        // Matching bytes are not enough: the name must still be a pipe and not a regular file put
        // in its place.
        EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
        EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"link", "pipe"}));
    }
}

TEST(NamedOutput, AFolderFailsAtOnceAndAMissingFileIsMadeOnlyByTheCommit) {
    TemporaryFolder folder;
    fs::create_directory(folder.path() / "shots");
    // The error is there right after opening, before anything is written or committed.
    EXPECT_EQ(app::openNamedOutput(folder.path() / "shots").error(), std::errc::is_a_directory);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"shots"});

    engine::OutputFile out = app::openNamedOutput(folder.path() / "shot.png");
    out.write("picture");
    // Until the commit nothing stands under the final name, so a run that stops early leaves no
    // half-written picture there.
    EXPECT_FALSE(fs::exists(folder.path() / "shot.png"));
    ASSERT_FALSE(out.commit());
    EXPECT_EQ(readFile(folder.path() / "shot.png"), "picture");
}

}  // namespace
}  // namespace game::test
