#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "tools/soundgen/notation.hpp"

namespace engine::test {
namespace {

using soundgen::parseBars;

// The music is written by hand; a bar that does not add up would put the
// melody out of step with the chords for the rest of the loop.
TEST(MusicNotation, StepsFollowOneAnotherAcrossBars) {
    const auto steps = parseBars("C5:1 r:.5 E5:1.5 | G7:3", 3);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[1].symbol, "r");
    EXPECT_DOUBLE_EQ(steps[2].beat, 1.5);
    EXPECT_DOUBLE_EQ(steps[3].beat, 3);
    EXPECT_DOUBLE_EQ(steps[3].beats, 3);
}

TEST(MusicNotation, RefusesWhatDoesNotScan) {
    for (std::string_view bad : {"C5:1 E5:1 | G5:3", "C5:1 E5:2 | G5:2", "C5 E5:2", "C5:x E5:2", "C5:0 E5:3"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(parseBars(bad, 3), std::invalid_argument);
    }
}

TEST(MusicNotation, NamesNotesAndChords) {
    EXPECT_EQ(soundgen::parseNote("A4"), 69);
    EXPECT_EQ(soundgen::parseNote("C#5"), 73);
    EXPECT_EQ(soundgen::parseNote("Bb3"), 58);
    EXPECT_THROW(soundgen::parseNote("H2"), std::invalid_argument);
    EXPECT_EQ(soundgen::parseChord("Am").intervals, (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(soundgen::parseChord("Bb").root, 10);
    EXPECT_THROW(soundgen::parseChord("Csus4"), std::invalid_argument);
}

}  // namespace

}  // namespace engine::test
