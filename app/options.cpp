/*
 * Turns the command line into an Options value or one message for the user. parseOptions walks the
 * words once, with two lambdas that take the words after an option, and returns at the first bad
 * one. checked() then looks at the whole set for combinations that cannot work. Paths are stored
 * without being looked up, so a missing file shows only when the run opens it.
 */
#include "app/options.hpp"

#include <charconv>
#include <string>
#include <string_view>

namespace game::app {
namespace {

// Accepts only text that is digits from end to end and fits in 64 bits. from_chars takes no sign
// or leading space for an unsigned type, so "-1", "+5", "12x" and an empty word all give nullopt.
std::optional<std::uint64_t> wholeNumber(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// What no single option shows: combinations that could never do what they ask.
// `windowOption` is the first of --trace-from, --trace-to and --trace-every given.
std::variant<Options, std::string> checked(const Options& o, std::string_view windowOption) {
    if (o.trace && !o.headless) return "--trace needs --headless";
    // The values alone cannot tell that a window option was given, as --trace-from 0 equals the
    // default, so its name is passed in.
    if (!o.trace && !windowOption.empty()) return std::string(windowOption) + " needs --trace";
    if (o.traceFrom > o.traceTo)
        return "--trace-from " + std::to_string(o.traceFrom) + " comes after --trace-to " +
               std::to_string(o.traceTo) + ": the trace would be empty";
    // With --frames 10 the last frame is 9: --screenshot 9 passes and --screenshot 10 is refused.
    // Without --frames this cannot be known before the run.
    if (o.screenshotFrame && o.frames && *o.screenshotFrame >= *o.frames)
        return "--screenshot " + std::to_string(*o.screenshotFrame) + " is never reached: --frames " +
               std::to_string(*o.frames) + " stops before it (frames count from 0)";
    return o;
}

}  // namespace

// Printed for --help and after the message about a bad command line. A new option needs its line
// here as well as its branch in parseOptions.
std::string usage() {
    return "usage: match3 [options]\n"
           "  --headless            run without a window and without sound\n"
           "  --frames N            stop after N frames\n"
           "  --seed S              the random seed (a fixed seed replays a whole game)\n"
           "  --save-dir DIR        keep the saved progress and settings in DIR\n"
           "  --assets DIR          load the art and sound from DIR\n"
           "  --screenshot N FILE   save a picture of frame N to FILE (PNG)\n"
           "  --input FILE          scripted pointer input (see README)\n"
           "  --trace FILE          with --headless: the state after every frame, as JSON Lines\n"
           "  --trace-from N        trace from frame N on\n"
           "  --trace-to M          trace up to frame M\n"
           "  --trace-every K       trace every K-th frame\n";
}

// An option given twice keeps its last value, since each branch overwrites the field.
std::variant<Options, std::string> parseOptions(int argc, const char* const* argv) {
    Options o;
    std::string_view windowOption;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The next word, unless it is the next option: "--screenshot 5 --frames 10"
        // lacks its file, it does not name one "--frames".
        auto value = [&]() -> std::optional<std::string_view> {
            // Only two dashes mark an option, so "--frames -5" does take "-5", which wholeNumber
            // then refuses. Taking a word moves the loop's own index, so the loop does not see it
            // again as an option.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        auto number = [&]() -> std::optional<std::uint64_t> {
            const auto text = value();
            return text ? wholeNumber(*text) : std::nullopt;
        };
        if (windowOption.empty() && (arg == "--trace-from" || arg == "--trace-to" || arg == "--trace-every"))
            windowOption = arg;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a mistake elsewhere on the line is still reported
            // instead of the help.
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            // The test is whether a number was found, not whether it is zero: --frames 0 is
            // accepted.
            if (!(o.frames = number())) return "--frames needs a whole number";
        } else if (arg == "--seed") {
            if (!(o.seed = number())) return "--seed needs a whole number";
        } else if (arg == "--save-dir") {
            const auto dir = value();
            if (!dir) return "--save-dir needs a folder";
            o.saveFolder = std::filesystem::path(*dir);
        } else if (arg == "--assets") {
            const auto dir = value();
            if (!dir) return "--assets needs a folder";
            o.assets = std::filesystem::path(*dir);
        } else if (arg == "--screenshot") {
            // The order of the two reads is the order of the words: first the number, then the
            // file.
            if (!(o.screenshotFrame = number())) return "--screenshot needs a frame number and a file";
            const auto file = value();
            if (!file) return "--screenshot needs a frame number and a file";
            o.screenshotFile = std::filesystem::path(*file);
        } else if (arg == "--input") {
            const auto file = value();
            if (!file) return "--input needs a file";
            o.input = std::filesystem::path(*file);
        } else if (arg == "--trace") {
            const auto file = value();
            if (!file) return "--trace needs a file";
            o.trace = std::filesystem::path(*file);
        } else if (arg == "--trace-from") {
            const auto n = number();
            if (!n) return "--trace-from needs a frame number";
            o.traceFrom = *n;
        } else if (arg == "--trace-to") {
            const auto n = number();
            if (!n) return "--trace-to needs a frame number";
            o.traceTo = *n;
        } else if (arg == "--trace-every") {
            const auto n = number();
            // Zero parses as a whole number, so it has to be refused separately.
            if (!n || *n == 0) return "--trace-every needs a whole number above 0";
            o.traceEvery = *n;
        } else {
            return "unknown option " + std::string(arg);
        }
    }
    // Checked after the loop so that the options may come in any order, --trace-from before
    // --trace included.
    return checked(o, windowOption);
}

}  // namespace game::app
