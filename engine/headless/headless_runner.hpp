#pragma once
#include <cstdint>
#include <functional>

#include "engine/draw_list.hpp"
#include "engine/headless/pointer_script.hpp"
#include "engine/world.hpp"

namespace engine {

// Runs a world without a window: the one headless loop, for the game binary and
// the tests alike. Each frame takes its pointer from a script (or, frame by frame,
// from the caller) and draws into a draw list.
class HeadlessRunner {
public:
    using AfterFrame = std::function<void(std::uint64_t frame)>;

    explicit HeadlessRunner(World& world, PointerScript script = {});

    // Runs up to `frames` frames, fewer when the game ends, and calls afterFrame with
    // the number of each frame once it has run. Returns how many frames ran.
    std::uint64_t run(std::uint64_t frames, const AfterFrame& afterFrame = {});
    // One frame with the pointer as it stands now (or with its edges inside the
    // frame, for a tap), whatever the script says.
    void runFrame(const PointerState& pointer);
    void runFrame(const PointerFrame& input);

    // What the last frame drew. While a frame runs, the one before it: the picture
    // on the screen when that frame's events ask for one.
    const DrawList& drawn() const { return drawn_; }

private:
    template <class Pointer>
    void runOne(const Pointer& pointer);

    World& world_;
    PointerScript script_;
    DrawList drawing_;
    DrawList drawn_;
};

}  // namespace engine
