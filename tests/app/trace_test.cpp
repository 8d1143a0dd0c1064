/*
 * Runs short seeded games without a window and checks the text that app::TraceWriter makes of
 * them, one JSON object a line for each traced frame. traceLevel plays and collects the text,
 * lines splits it and parseLine reads each line strictly, so the tests can look up values by
 * frame. They cover repeatability, the deal, the choice of frames and the fields a line carries.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/trace_writer.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::test {
namespace {

// Plays the first frames of a level with a fixed pointer script and traces them.
std::string traceLevel(std::uint64_t seed, int levelp, int frames, app::TraceWindow window) {
    GameFixture f(seed);
    std::string out;
    app::TraceWriter trace(window);
    // The level is chosen before the room is entered.
    f.g.levelp = levelp;
    f.world.gotoRoom(f.game.rooms.rm_play);
    for (int frame = 0; frame < frames; ++frame) {
        // The script starts well after the deal, which is over by frame 49: press on one cell at
        // 70, drag to its neighbour at 80, let go at 90. Runs of 70 frames or fewer never touch
        // the pointer.
        if (frame == 70) f.pointerAtCell(3, 3, true);
        if (frame == 80) f.pointerAtCell(3, 4, true);
        if (frame == 90) f.pointerUp();
        f.runFrame();
        // Taken after the frame has run, so a line shows the state that frame left, including
        // pointer input set just before it.
        out += trace.afterFrame(f.game);
    }
    return out;
}

using Json = nlohmann::json;

// A line as a real JSON parser reads it. The parser keeps the last of a repeated
// key; a trace that writes one twice is wrong, so that throws here.
Json parseLine(const std::string& line) {
    // This is a stack: an object's start pushes an empty set and its end pops it, so a key is
    // compared only with keys of the same object. In {"a":{"b":1},"c":{"b":2}} the second b meets
    // a fresh set and passes.
    std::vector<std::set<std::string>> keys;  // those of each object open
    const auto noRepeats = [&keys](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        if (event == Json::parse_event_t::object_end) keys.pop_back();
        if (event == Json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second)
            throw std::runtime_error("the key " + parsed.get<std::string>() + " comes twice");
        // True tells the parser to keep the value; false would drop it from the result without an
        // error.
        return true;
    };
    return Json::parse(line, noRepeats);
}

std::vector<Json> lines(const std::string& text) {
    std::vector<Json> parsed;
    std::istringstream in(text);
    // The newline after the last line adds no empty entry, but an empty line in between would
    // reach the parser and throw.
    for (std::string line; std::getline(in, line);) parsed.push_back(parseLine(line));
    return parsed;
}

TEST(Trace, ItsReaderRefusesARepeatedKeyAtAnyDepth) {
    EXPECT_THROW(parseLine(R"({"a":{"b":1,"b":2}})"), std::runtime_error);
    EXPECT_NO_THROW(parseLine(R"({"a":{"b":1},"c":{"b":2}})"));
}

TEST(Trace, TheSameSeedAndInputGiveTheSameBytes) {
    EXPECT_EQ(traceLevel(7, 1, 150, {}), traceLevel(7, 1, 150, {}));
    // Without this a trace that ignored the seed would pass the check above.
    EXPECT_NE(traceLevel(7, 1, 150, {}), traceLevel(8, 1, 150, {}));
}

TEST(Trace, ShowsTheDealAndTheFirstTick) {
    const auto frames = lines(traceLevel(3, 1, 61, {}));
    ASSERT_EQ(frames.size(), 61u);
    // Frames count from 0, so 61 frames run to frame 60, the one where the timer first shows 98.
    for (int k = 0; k <= 60; ++k) {
        const Json& line = frames[static_cast<size_t>(k)];
        EXPECT_EQ(line.at("frame"), k);
        EXPECT_EQ(line.at("room"), "rm_play");
        int units = 0;
        for (const Json& i : line.at("instances"))
            if (i.at("object").get<std::string>().starts_with("obj_") && i.at("fields").contains("unitid")) ++units;
        // Frame 0 shows no unit, frame 1 shows one, and from frame 49 on the 7 by 7 board is full
        // at 49.
        EXPECT_EQ(units, std::min(k, 49)) << "frame " << k;  // unit k is made in frame k + 1
        EXPECT_EQ(line.at("globals").at("gamestart"), k >= 49 ? 1 : 0) << "frame " << k;
    }
    EXPECT_EQ(frames[59].at("globals").at("time"), 99);
    EXPECT_EQ(frames[60].at("globals").at("time"), 98);
    EXPECT_EQ(frames[0].at("sounds").at(0).at("sound"), "sd_playmusic");
    EXPECT_EQ(frames[0].at("ads").at(0).at("call"), "cache_interstitial");
    const Json& grid = frames[49].at("globals").at("grid");
    EXPECT_EQ(grid.size(), 7u);
    EXPECT_EQ(grid.at(0).size(), 7u);
}

TEST(Trace, AWindowKeepsItsFramesOnly) {
    // The window is first frame, last frame and step, with both ends included: 100 to 110 gives 11
    // lines.
    const auto window = lines(traceLevel(3, 2, 200, {100, 110, 1}));
    ASSERT_EQ(window.size(), 11u);
    EXPECT_EQ(window.front().at("frame"), 100);
    EXPECT_EQ(window.back().at("frame"), 110);
    // A step of 50 from 0 gives frames 0, 50, 100 and 150; 200 would lie past the end.
    const auto sparse = lines(traceLevel(3, 2, 200, {0, 199, 50}));
    ASSERT_EQ(sparse.size(), 4u);
    EXPECT_EQ(sparse[3].at("frame"), 150);
}

TEST(Trace, EveryLineIsJsonWithTheInstancesOwnFieldsAndThePointer) {
    const auto frames = lines(traceLevel(5, 6, 95, {}));
    // Frame 75 falls between the press at 70 and the drag at 80, so the pointer is still down on
    // the first cell.
    const Json& held = frames[75];
    EXPECT_EQ(held.at("pointer").at("down"), 1);
    EXPECT_EQ(held.at("pointer").at("x"), 360);
    const Json& control = held.at("instances").at(0);
    EXPECT_EQ(control.at("object"), "obj_control");
    for (const char* field : {"i", "j", "cre", "lopcheck", "sbar", "fbar", "xx", "yy", "xxx"})
        EXPECT_TRUE(control.at("fields").contains(field)) << field;
    EXPECT_TRUE(control.at("alarms").contains("4"));
    for (const char* global : {"unitcre", "destroycount", "movestep", "loopcheckmove", "levelp", "keepscore", "sd_use"})
        EXPECT_TRUE(held.at("globals").contains(global)) << global;
    EXPECT_FALSE(held.at("globals").contains("BANNER_ID")) << "settings stay out of the trace";
}

}  // namespace
}  // namespace game::test
