#pragma once

namespace engine {

// The one pointer (mouse button or touch) in room coordinates, as the driver
// sees it at the start of a frame.
struct PointerState {
    bool down = false;
    double x = 0, y = 0;
    bool operator==(const PointerState&) const = default;
};

// What the touch passes of a frame act on: the state and its edges.
struct PointerFrame {
    PointerState now;
    bool pressed = false;   // went down since the last frame
    bool released = false;  // went up since the last frame
};

}  // namespace engine
