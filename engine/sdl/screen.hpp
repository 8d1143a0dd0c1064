#pragma once
#include <chrono>

#include "engine/pointer.hpp"
#include "engine/sdl/display.hpp"

namespace engine {

// What a game loop needs of a window: its events and pointer, presenting a
// frame, and knowing when the frame on it was lost. WindowDisplay is the real one.
class Screen : public Display {
public:
    // Handles the events that come within the timeout, returning at the first.
    virtual void waitForEvents(std::chrono::nanoseconds timeout) = 0;
    // Handles every pending event.
    virtual void pollEvents() = 0;
    // The pointer for the next logic step, in view coordinates.
    virtual PointerState samplePointer() = 0;
    virtual bool closeRequested() const = 0;
    // The window lost what it showed (exposed, resized, restored): present again.
    virtual bool needsRepaint() const = 0;
    virtual bool presentWaitsForScreen() const = 0;
    virtual void present(const DrawList& frame) = 0;
    // Whether the frame is the one presented last, so that presenting it again
    // would show nothing new.
    virtual bool shows(const DrawList& frame) const = 0;
};

}  // namespace engine
