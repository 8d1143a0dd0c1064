/*
 * Checks how artgen::applyOverrides lays a folder of hand-made art over the generated art:
 * matching PNG files replace the generated ones in place, and the names of those taken are
 * returned. Each test starts from a fresh temporary root with two generated files and an empty
 * hand-made folder, adds its own files, then reads the generated folder back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/temporary_folder.hpp"
#include "tools/artgen/overrides.hpp"

namespace game::test {

using engine::test::TemporaryFolder;
using engine::test::writeFile;
using engine::test::readFile;
namespace {

class Overrides : public testing::Test {
protected:
    Overrides() {
        std::filesystem::create_directories(generated());
        std::filesystem::create_directories(handMade());
        writeFile(generated() / "spr_tile.png", "generated tile");
        writeFile(generated() / "spr_star1.png", "generated star");
    }
    std::filesystem::path generated() const { return root_.path() / "generated"; }
    std::filesystem::path handMade() const { return root_.path() / "hand-made"; }

    TemporaryFolder root_;
};

TEST_F(Overrides, HandMadePngReplacesTheGeneratedOne) {
    writeFile(handMade() / "spr_tile.png", "hand-made tile");
    EXPECT_EQ(artgen::applyOverrides(generated(), handMade()),
              std::vector<std::string>{"spr_tile.png"});
    EXPECT_EQ(readFile(generated() / "spr_tile.png"), "hand-made tile");
    EXPECT_EQ(readFile(generated() / "spr_star1.png"), "generated star");
}

TEST_F(Overrides, OnlyPngFilesAreTaken) {
    writeFile(handMade() / "notes.txt", "not art");
    // It shares its stem with a generated sprite, so a match by name without the extension would
    // show up below.
    writeFile(handMade() / "spr_star1.jpg", "not a png");
    // A folder whose name ends in .png, so going by the extension alone would take it.
    std::filesystem::create_directories(handMade() / "old.png");
    EXPECT_TRUE(artgen::applyOverrides(generated(), handMade()).empty());
    EXPECT_FALSE(std::filesystem::exists(generated() / "notes.txt"));
    EXPECT_FALSE(std::filesystem::exists(generated() / "spr_star1.jpg"));
    EXPECT_EQ(readFile(generated() / "spr_star1.png"), "generated star");
}

TEST_F(Overrides, NoOverrideFolderOverridesNothing) {
    // A missing folder counts as an empty one: the result is an empty list, not an exception.
    EXPECT_TRUE(artgen::applyOverrides(generated(), root_.path() / "absent").empty());
    EXPECT_EQ(readFile(generated() / "spr_tile.png"), "generated tile");
}

}  // namespace

}  // namespace game::test
