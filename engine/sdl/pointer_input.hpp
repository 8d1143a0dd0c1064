#pragma once
#include <optional>

#include <SDL.h>

#include "engine/pointer.hpp"

namespace engine {

// The one pointer of the game, from the mouse's left button and from touch,
// in view coordinates. It expects the events after SDL's renderer has mapped
// them to the logical view (what SDL_RenderSetLogicalSize does to polled
// events): mouse positions in view pixels, finger positions as fractions of
// the view. Positions off the view (the letterbox bars) are clamped to its
// edge, as SDL already does for fingers. While one finger is down, other
// fingers are ignored; the mouse events SDL makes up from touch, and the
// touch events it makes up from the mouse, are ignored so nothing counts twice.
// Losing focus or going to the background lets go of the pointer where it last
// was: the release of a press held then may never arrive, and the pointer would
// read down for good. A release that comes later for that press is ignored.
class PointerInput {
public:
    void handle(const SDL_Event& event);

    // The pointer for the next logic step. A press released before any step
    // saw it still reads as down once, so a quick tap between two steps counts.
    PointerState sample();

private:
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void letGo();
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);

    PointerState state_;
    std::optional<PointerState> unseenPress_;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace engine
