/*
 * Checks the text format that feeds pointer input to headless runs. A good script is parsed once
 * and then asked for single frames, including frames with no line of their own, which keep the
 * state of the last event before them. Bad scripts must throw an error that carries the line
 * number both as a value and in its message.
 */
#include <gtest/gtest.h>

#include "engine/headless/pointer_script.hpp"

namespace engine::test {
namespace {

TEST(PointerScript, GivesTheStateAndTheEdgesOfEveryFrame) {
    // Indentation, blank lines, whole-line comments and comments after an event are all mixed in,
    // and only the five events may count.
    const auto script = PointerScript::parse(R"(
        # a press on one cell, a slide, a lift, then a tap inside frame 9
        2 down 45 60
        4 move 50.5 60   # slide
        6 up

        9 down 10 20
        9 up
    )");
    struct Case {
        std::uint64_t frame;
        PointerState now;
        bool pressed, released;
    };
    // An up has no position, so frame 6 keeps the 50.5, 60 of the move before it. In frame 9 the
    // pointer goes down and up: it ends up, with both edges set.
    const Case cases[] = {
        {0, {false, 0, 0}, false, false},     {2, {true, 45, 60}, true, false},   {3, {true, 45, 60}, false, false},
        {4, {true, 50.5, 60}, false, false},  {5, {true, 50.5, 60}, false, false}, {6, {false, 50.5, 60}, false, true},
        {7, {false, 50.5, 60}, false, false}, {9, {false, 10, 20}, true, true},    {100, {false, 10, 20}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        const PointerFrame input = script.input(c.frame);
        EXPECT_EQ(input.now, c.now);
        EXPECT_EQ(script.stateAfter(c.frame), c.now);
        EXPECT_EQ(input.pressed, c.pressed);
        EXPECT_EQ(input.released, c.released);
    }
    EXPECT_EQ(script.events().size(), 5u);
}

TEST(PointerScript, ABadLineIsRefusedWithItsNumber) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"1 down 5 5\n\n# fine so far\n2 jump 3 3\n", 4, "expected down, move or up"},
        {"x down 5 5\n", 1, "the frame must be a whole number"},
        {"-1 down 5 5\n", 1, "the frame must be a whole number"},
        {"1 down 5\n", 1, "expected '<frame> down <x> <y>'"},
        {"1 down 5 5\n2 up 3 3\n", 2, "expected '<frame> up'"},
        {"1 move five 5\n", 1, "x and y must be numbers"},
        {"3\n", 1, "expected down, move or up"},
        {"5 down 1 1\n4 up\n", 2, "frame 4 comes after frame 5"},
        {"1 down 1 1\n2 down 1 1\n", 2, "down while the pointer is already down"},
        {"1 up\n", 1, "up while the pointer is already up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // Reaching the next statement means the bad text was accepted, which has to fail the
            // test.
            PointerScript::parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const PointerScriptError& error) {
            EXPECT_EQ(error.line(), c.line);
            EXPECT_NE(std::string(error.what()).find("line " + std::to_string(c.line) + ": "), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

TEST(PointerScript, AnEmptyScriptLeavesThePointerUp) {
    // The last text holds only a Windows line ending, which must pass as a blank line.
    for (const char* text : {"", "# nothing\n\n   \n", "\r\n"}) {
        const auto script = PointerScript::parse(text);
        EXPECT_TRUE(script.events().empty());
        EXPECT_EQ(script.input(3).now, PointerState{});
    }
}

}  // namespace
}  // namespace engine::test
