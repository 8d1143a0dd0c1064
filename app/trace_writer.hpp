#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/game.hpp"

namespace game::app {

// Which frames a trace keeps: from `from` to `to`, both included, every `every`-th.
struct TraceWindow {
    std::uint64_t from = 0, to = UINT64_MAX, every = 1;
    bool keeps(std::uint64_t frame) const {
        return frame >= from && frame <= to && (frame - from) % every == 0;
    }
};

// The game's state after a frame as one JSON object on one line: the
// frame numbers and room, every global, every live instance in pass order with
// the engine's state and its own fields, the sounds and ad calls of the frame,
// and the pointer. Objects list their fields once; the trace walks that list.
class TraceWriter {
public:
    explicit TraceWriter(TraceWindow window) : window_(window) {}

    // Call right after every frame has run, also those the window leaves out.
    // Gives the frame's line with its newline, or nothing for a frame left out;
    // the line lasts until the next call.
    std::string_view afterFrame(Game& game);

private:
    TraceWindow window_;
    std::string line_;
    std::size_t adCallsSeen_ = 0;  // ad calls made before the frame that has just run
};

}  // namespace game::app
