#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pointer.hpp"

namespace engine {

// Scripted pointer input for headless runs. The text holds one event a line:
//
//     <frame> down <x> <y>    the pointer goes down at (x, y)
//     <frame> move <x> <y>    it moves to (x, y), down or not
//     <frame> up              it is lifted where it is
//
// Frames are world frames since the start (World::frame() as the frame begins) and
// never go back from one line to the next. Events sharing a frame all happen before
// that frame runs, in their order, so "4 down 10 10" then "4 up" is a tap inside
// frame 4. `#` starts a comment that runs to the end of the line; blank lines are
// skipped. Before its first event the pointer is up at (0, 0).
//
// Errors: a line that does not parse, a frame that goes back, a down while the pointer
// is down or an up while it is up throws PointerScriptError naming the line.
enum class PointerAction { Down, Move, Up };

struct PointerEvent {
    std::uint64_t frame = 0;
    PointerAction action = PointerAction::Move;
    double x = 0, y = 0;  // unused by Up
    bool operator==(const PointerEvent&) const = default;
};

class PointerScriptError : public std::runtime_error {
public:
    PointerScriptError(int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

class PointerScript {
public:
    PointerScript() = default;  // no events: the pointer stays up
    static PointerScript parse(std::string_view text);

    const std::vector<PointerEvent>& events() const { return events_; }
    // The pointer once every event up to and including `frame` has happened.
    PointerState stateAfter(std::uint64_t frame) const;
    // What the touch passes of `frame` act on: its state and the edges inside it.
    PointerFrame input(std::uint64_t frame) const;

private:
    void append(const PointerEvent& event, int line);

    std::vector<PointerEvent> events_;
    std::vector<PointerState> after_;  // the state once events_[i] has happened
};

}  // namespace engine
