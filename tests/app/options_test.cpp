/*
 * Checks which command lines parseOptions takes and what it says about those it refuses. Each case
 * pairs the words with a part of the expected message; refusal() turns the parser's result into
 * plain text, and the one test loops over the table. Accepted lines stand among the refused ones,
 * so a rule that becomes too strict fails too.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/options.hpp"

namespace game::test {
namespace {

using app::parseOptions;

// The message parseOptions gives for a command line, or "" when it takes it.
std::string refusal(std::vector<const char*> words) {
    // The program's name goes first, as in a real argv, because the parser is given the whole
    // array.
    words.insert(words.begin(), "match3");
    const auto parsed = parseOptions(static_cast<int>(words.size()), words.data());
    // The result is a variant, and holding a string means the line was refused; any other
    // alternative counts as taken.
    const auto* message = std::get_if<std::string>(&parsed);
    return message ? *message : "";
}

// One row of the table.
struct CommandLine {
    std::vector<const char*> words;
    std::string says;  // part of the message; "" when the line is taken
};

TEST(Options, RefusesWhatCouldNeverDoWhatItAsksAndSaysWhichWordIsWrong) {
    // Frames count from 0, so --frames 10 ends with frame 9: a screenshot of frame 5 is taken, one
    // of frame 10 is never reached, and with --frames 0 not even frame 0 is. A trace window from
    // 10 to 10 is accepted, while 20 to 10 is refused. An option word does not pass for a missing
    // argument, as --screenshot 5 --frames and --input --headless show. The order of the words
    // does not matter: --trace may follow the --trace-every that needs it.
    const CommandLine cases[] = {
        {{"--headless", "--frames", "10", "--screenshot", "5", "shot.png"}, ""},
        {{"--screenshot", "5", "--frames", "10"}, "--screenshot needs a frame number and a file"},
        {{"--headless", "--screenshot", "10", "shot.png", "--frames", "10"}, "--screenshot 10 is never reached"},
        {{"--headless", "--screenshot", "0", "shot.png", "--frames", "0"}, "never reached"},
        {{"--headless", "--trace", "t.jsonl", "--trace-from", "20", "--trace-to", "10"}, "--trace-from 20 comes after --trace-to 10"},
        {{"--headless", "--trace", "t.jsonl", "--trace-from", "10", "--trace-to", "10"}, ""},
        {{"--trace", "t.jsonl"}, "--trace needs --headless"},
        // A window of frames with no trace to keep it in would do nothing.
        {{"--headless", "--trace-from", "0"}, "--trace-from needs --trace"},
        {{"--headless", "--trace-to", "50", "--trace-from", "10"}, "--trace-to needs --trace"},
        {{"--headless", "--trace-every", "2"}, "--trace-every needs --trace"},
        {{"--headless", "--trace-every", "2", "--trace", "t.jsonl"}, ""},
        {{"--input", "--headless"}, "--input needs a file"},
        {{"--frames", "x"}, "--frames needs a whole number"},
        {{"--frames", "10", "extra"}, "unknown option extra"},
    };
    for (const CommandLine& c : cases) {
        // The words are joined for the trace, so a failure shows the command line it belongs to.
        std::string line;
        for (const char* w : c.words) line += std::string(w) + " ";
        SCOPED_TRACE(line);
        const std::string message = refusal(c.words);
        // The empty case needs its own comparison: find("") succeeds in every string, so the
        // search below would let any refusal pass.
        if (c.says.empty()) EXPECT_EQ(message, "");
        else EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace game::test
