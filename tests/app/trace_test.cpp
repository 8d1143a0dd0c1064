#include <gtest/gtest.h>

#include <sstream>

#include "app/trace_writer.hpp"
#include "tests/app/json_value.hpp"
#include "tests/support/game_fixture.hpp"

namespace game::testing {
namespace {

// Plays the first frames of a level with a fixed pointer script and traces them.
std::string traceLevel(std::uint64_t seed, int levelp, int frames, app::TraceWindow window) {
    GameFixture f(seed);
    std::ostringstream out;
    app::TraceWriter trace(out, window);
    f.g.levelp = levelp;
    f.world.gotoRoom(f.game.rooms.rm_play);
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == 70) f.pointerAtCell(3, 3, true);
        if (frame == 80) f.pointerAtCell(3, 4, true);
        if (frame == 90) f.pointerUp();
        f.runFrame();
        trace.afterFrame(f.game);
    }
    return out.str();
}

std::vector<JsonValue> lines(const std::string& text) {
    std::vector<JsonValue> parsed;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) parsed.push_back(parseJson(line));
    return parsed;
}

TEST(Trace, TheSameSeedAndInputGiveTheSameBytes) {
    EXPECT_EQ(traceLevel(7, 1, 150, {}), traceLevel(7, 1, 150, {}));
    EXPECT_NE(traceLevel(7, 1, 150, {}), traceLevel(8, 1, 150, {}));
}

TEST(Trace, ShowsTheDealAndTheFirstTick) {
    const auto frames = lines(traceLevel(3, 1, 61, {}));
    ASSERT_EQ(frames.size(), 61u);
    for (int k = 0; k <= 60; ++k) {
        const JsonValue& line = frames[static_cast<size_t>(k)];
        EXPECT_EQ(line["frame"].number(), k);
        EXPECT_EQ(line["room"].text(), "rm_play");
        int units = 0;
        for (const auto& i : line["instances"].array())
            if (i["object"].text().rfind("obj_", 0) == 0 && i["fields"].object().count("unitid")) ++units;
        EXPECT_EQ(units, std::min(k, 49)) << "frame " << k;  // unit k is made in frame k + 1
        EXPECT_EQ(line["globals"]["gamestart"].number(), k >= 49 ? 1 : 0) << "frame " << k;
    }
    EXPECT_EQ(frames[59]["globals"]["time"].number(), 99);
    EXPECT_EQ(frames[60]["globals"]["time"].number(), 98);
    EXPECT_EQ(frames[0]["sounds"][0]["sound"].text(), "sd_playmusic");
    EXPECT_EQ(frames[0]["ads"][0]["call"].text(), "cache_interstitial");
    const auto& grid = frames[49]["globals"]["grid"];
    EXPECT_EQ(grid.array().size(), 7u);
    EXPECT_EQ(grid[0].array().size(), 7u);
}

TEST(Trace, AWindowKeepsItsFramesOnly) {
    const auto window = lines(traceLevel(3, 2, 200, {100, 110, 1}));
    ASSERT_EQ(window.size(), 11u);
    EXPECT_EQ(window.front()["frame"].number(), 100);
    EXPECT_EQ(window.back()["frame"].number(), 110);
    const auto sparse = lines(traceLevel(3, 2, 200, {0, 199, 50}));
    ASSERT_EQ(sparse.size(), 4u);
    EXPECT_EQ(sparse[3]["frame"].number(), 150);
}

TEST(Trace, EveryLineIsJsonWithTheInstancesOwnFieldsAndThePointer) {
    const auto frames = lines(traceLevel(5, 6, 95, {}));
    const JsonValue& held = frames[75];
    EXPECT_EQ(held["pointer"]["down"].number(), 1);
    EXPECT_EQ(held["pointer"]["x"].number(), 360);
    const auto& control = held["instances"][0];
    EXPECT_EQ(control["object"].text(), "obj_control");
    for (const char* field : {"i", "j", "cre", "lopcheck", "sbar", "fbar", "xx", "yy", "xxx"})
        EXPECT_TRUE(control["fields"].object().count(field)) << field;
    EXPECT_TRUE(control["alarms"].object().count("4"));
    for (const char* global : {"unitcre", "destroycount", "movestep", "loopcheckmove", "levelp", "keepscore", "sd_use"})
        EXPECT_TRUE(held["globals"].object().count(global)) << global;
    EXPECT_EQ(held["globals"].object().count("BANNER_ID"), 0u) << "settings stay out of the trace";
}

}  // namespace
}  // namespace game::testing
