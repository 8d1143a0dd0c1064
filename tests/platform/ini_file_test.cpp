/*
 * Checks how IniFile parses, rewrites and refuses a save file, using real files on disk. The
 * fixture gives each test a folder of its own, where the test either plants raw bytes with
 * writeFile or lets writeNumber and writeText produce them. Tests call close() before they look at
 * the disk, because its result tells whether the pending writes were stored. A file that open()
 * flags as unreadable acts as an empty one, and its bytes must survive a later write and close.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/ini_file.hpp"
#include "temporary_folder.hpp"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using engine::IniFile;
using engine::SaveFolder;

class IniFileTest : public ::testing::Test {
protected:
    // Must be declared before folder: members are initialised in this order and folder reads
    // temporary.path(). Destruction runs the other way, so the directory goes last.
    TemporaryFolder temporary;
    SaveFolder folder{temporary.path()};

    fs::path saveFile() const { return folder.path("savegame.sav"); }
};

TEST_F(IniFileTest, NumbersRoundTripAsIntegerText) {
    IniFile out = IniFile::open(folder, "savegame.sav");
    out.writeNumber("0", "level", 41);
    out.writeNumber("Level", "1", 123456);
    out.writeNumber("Level", "41", 41);
    out.writeNumber("Level", "2", -7);
    ASSERT_TRUE(out.close());

    const std::string text = readFile(saveFile());
    EXPECT_NE(text.find("level = 41\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1 = 123456\n"), std::string::npos) << text;
    // Whole numbers carry no fraction. 41 is used both as a value and as a key name, and neither
    // may come out as 41.0.
    EXPECT_EQ(text.find("41.0"), std::string::npos) << text;
    EXPECT_EQ(text.find("e1"), std::string::npos) << text;
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with the three UTF-8 mark bytes.
    EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u) << "no byte-order mark";

    const IniFile in = IniFile::open(folder, "savegame.sav");
    EXPECT_FALSE(in.unreadable());
    EXPECT_EQ(in.readReal("0", "level", 0), 41);
    EXPECT_EQ(in.readReal("Level", "1", 0), 123456);
    EXPECT_EQ(in.readReal("Level", "41", 0), 41);
    EXPECT_EQ(in.readReal("Level", "2", 0), -7);
    // Names match exactly: section "level" and key "Level" are other entries.
    EXPECT_EQ(in.readReal("level", "1", -1), -1);
    // The default -1 differs from each stored number, so getting it back proves that the lookup
    // missed.
    EXPECT_EQ(in.readReal("0", "Level", -1), -1);
}

TEST_F(IniFileTest, RewritingAKeyReplacesItsValue) {
    IniFile first = IniFile::open(folder, "savegame.sav");
    first.writeNumber("Level", "3", 1900);
    ASSERT_TRUE(first.close());
    // The second object loads the stored entry first, so its write has to replace it. Appending
    // another line for the key would leave 1900 in the text.
    IniFile second = IniFile::open(folder, "savegame.sav");
    second.writeNumber("Level", "3", 2100);
    ASSERT_TRUE(second.close());
    EXPECT_EQ(IniFile::open(folder, "savegame.sav").readReal("Level", "3", 0), 2100);
    EXPECT_EQ(readFile(saveFile()).find("1900"), std::string::npos);
}

TEST_F(IniFileTest, MissingFileReadsDefaultsAndIsCreatedOnlyByAWrite) {
    IniFile file = IniFile::open(folder, "savegame.sav");
    EXPECT_FALSE(file.unreadable());
    EXPECT_EQ(file.readReal("0", "level", 0), 0);
    EXPECT_EQ(file.readText("0", "level", "none"), "none");
    // With nothing written, close() succeeds and creates no file; the reads above do not count as
    // changes.
    EXPECT_TRUE(file.close());
    EXPECT_FALSE(folder.exists("savegame.sav"));

    // The same object stays usable after close(), and the next close() stores what was written
    // since.
    file.writeNumber("0", "level", 1);
    EXPECT_TRUE(file.close());
    EXPECT_TRUE(folder.exists("savegame.sav"));
}

TEST_F(IniFileTest, OnlyPlainFiniteDecimalsReadAsNumbers) {
    // Equal to none of the numbers in the table, so a refused text cannot pass for a parsed one.
    constexpr double dflt = -99;
    struct Case {
        const char* stored;
        double expected;
    };
    // Accepted is an optional sign, digits, and optionally a point with digits on both sides, with
    // outer spaces dropped: " 7 " gives 7 and "0012" gives decimal 12, while "1." and ".5" give
    // the default. The last entry is all digits, but its value exceeds the roughly 1.8e308 that a
    // double can hold.
    const Case cases[] = {
        {"abc", dflt},   {"-2", -2},     {"2.5", 2.5},    {"1e18", dflt},   {"nan", dflt},
        {"inf", dflt},   {"-inf", dflt}, {"0x10", dflt},  {"", dflt},       {" 7 ", 7},
        {"+3", 3},       {"-0.25", -0.25}, {"12abc", dflt}, {"1.", dflt},   {".5", dflt},
        {"1,5", dflt},   {"1 2", dflt},  {"--1", dflt},   {"0012", 12},
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000",
         dflt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        writeFile(saveFile(), std::string("[s]\nk = ") + c.stored + "\n");
        const IniFile file = IniFile::open(folder, "savegame.sav");
        // A value that is no number spoils only its own entry; the file as a whole still counts as
        // readable.
        ASSERT_FALSE(file.unreadable());
        EXPECT_EQ(file.readReal("s", "k", dflt), c.expected);
    }
}

TEST_F(IniFileTest, EveryTruncationOfAFileStillOpens) {
    const std::string whole = "[0]\nlevel = 3\n\n[Level]\n1 = 1500\n";
    // Both ends are included: length 0 is an empty file and the last round is the whole text. The
    // cuts between them fall inside headers, keys and values.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(whole.substr(0, length));
        writeFile(saveFile(), whole.substr(0, length));
        IniFile file = IniFile::open(folder, "savegame.sav");
        EXPECT_FALSE(file.unreadable());
        const double level = file.readReal("0", "level", 0);
        // A single digit cannot be cut into another number. Cuts of up to 12 characters end before
        // the 3 and give the default 0.
        EXPECT_TRUE(level == 0 || level == 3) << level;

        // Whatever the cut left at the end, such as half a header, must not swallow an entry added
        // afterwards.
        file.writeNumber("Level", "2", 1750);
        ASSERT_TRUE(file.close());
        EXPECT_EQ(IniFile::open(folder, "savegame.sav").readReal("Level", "2", 0), 1750);
    }
}

TEST_F(IniFileTest, UntrustedFileOpensEmptyAndIsNeverOverwritten) {
    std::string binary = "[0]\nlevel = 9\n";
    // The explicit length is needed because the bytes start with a zero, where a plain C string
    // would end.
    binary += std::string("\x00\x01\x7f\xff\x1b", 5);
    std::string huge = "[0]\nlevel = 9\n";
    // The 14 bytes already there put the total 14 over the limit. The filler is a comment line, so
    // size alone is the ground for refusal.
    huge += std::string(IniFile::maxBytes, ';');
    for (const std::string& bytes : {binary, huge}) {
        SCOPED_TRACE(bytes.size());
        writeFile(saveFile(), bytes);
        IniFile file = IniFile::open(folder, "savegame.sav");
        EXPECT_TRUE(file.unreadable());
        EXPECT_EQ(file.readReal("0", "level", 0), 0);

        file.writeNumber("0", "level", 1);
        EXPECT_FALSE(file.close());
        EXPECT_EQ(readFile(saveFile()), bytes);
    }
}

TEST_F(IniFileTest, FileThatCannotBeReadIsFlagged) {
    // A directory under the file's name exists but cannot be read as a file, even by root.
    fs::create_directory(saveFile());
    IniFile file = IniFile::open(folder, "savegame.sav");
    EXPECT_TRUE(file.unreadable());
    EXPECT_TRUE(file.close()) << "nothing written, nothing refused";
    file.writeNumber("0", "level", 1);
    EXPECT_FALSE(file.close());
    EXPECT_TRUE(fs::is_directory(saveFile()));
}

TEST_F(IniFileTest, FileAtTheSizeLimitIsRead) {
    std::string bytes = "[0]\nlevel = 9\n;";
    // Fills the comment opened by the semicolon until the total is exactly maxBytes, which shows
    // that the limit itself is still allowed.
    bytes += std::string(IniFile::maxBytes - bytes.size(), 'x');
    writeFile(saveFile(), bytes);
    const IniFile file = IniFile::open(folder, "savegame.sav");
    EXPECT_FALSE(file.unreadable());
    EXPECT_EQ(file.readReal("0", "level", 0), 9);
}

TEST_F(IniFileTest, FailedCloseKeepsTheOldFile) {
    writeFile(saveFile(), "[0]\nlevel = 4\n");
    // Occupies the name of the temporary file, so close() fails before it can touch the save
    // itself.
    fs::create_directory(folder.path("savegame.sav.tmp"));
    IniFile file = IniFile::open(folder, "savegame.sav");
    file.writeNumber("0", "level", 5);
    EXPECT_FALSE(file.close());
    EXPECT_EQ(readFile(saveFile()), "[0]\nlevel = 4\n");
}

TEST_F(IniFileTest, KeysListsWhatASectionHoldsInFileOrder) {
    writeFile(saveFile(), "[Level]\n3 = 1\n1 = 2\n3 = 4\n[level]\n9 = 9\n[0]\nlevel = 3\n");
    IniFile file = IniFile::open(folder, "savegame.sav");
    // Key 3 occurs twice but is listed once, at the place where it first appeared.
    EXPECT_EQ(file.keys("Level"), (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(file.keys("level"), (std::vector<std::string>{"9"}));
    EXPECT_TRUE(file.keys("absent").empty());
    file.writeNumber("Level", "41", 5);
    // A new key goes to the end of its section's list and shows up before any close().
    EXPECT_EQ(file.keys("Level"), (std::vector<std::string>{"3", "1", "41"}));

    writeFile(saveFile(), std::string("[Level]\n1 = 2\n") + '\x01');
    EXPECT_TRUE(IniFile::open(folder, "savegame.sav").keys("Level").empty())
        << "an untrusted file holds no keys";
}

TEST_F(IniFileTest, TextRoundTripsAndEntriesThatWouldNotReadBackAreRefused) {
    IniFile file = IniFile::open(folder, "savegame.sav");
    file.writeText("ads", "banner", "ca-app pub/1 = two");
    ASSERT_TRUE(file.close());
    EXPECT_EQ(IniFile::open(folder, "savegame.sav").readText("ads", "banner", ""),
              "ca-app pub/1 = two");

    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each entry would read back as something else: the line break would start a second [0]
    // section, "a=b" would split at its first equals sign, "Le]vel" would end its header early, a
    // leading semicolon or bracket would make a comment or header, and outer blanks would be
    // dropped.
    for (const Case& c : {Case{"0", "level", "1\n[0]\nlevel = 99"}, Case{"0", "a=b", "1"},
                          Case{"Le]vel", "1", "1"}, Case{"0", "", "1"}, Case{"0", " level", "1"},
                          Case{"0", ";level", "1"}, Case{"0", "[level", "1"},
                          Case{"0", "level", "1 "}, Case{"0\r", "level", "1"}}) {
        SCOPED_TRACE(std::string(c.section) + "|" + c.key + "|" + c.value);
        EXPECT_THROW(file.writeText(c.section, c.key, c.value), std::invalid_argument);
    }
    EXPECT_TRUE(file.close()) << "refused writes change nothing";
}

}  // namespace

}  // namespace engine::test
