#pragma once
#include <cstdint>
#include <functional>

#include "engine/draw_list.hpp"
#include "engine/headless/pointer_script.hpp"
#include "engine/world.hpp"

namespace engine {

// Runs a world without a window: each frame takes its pointer input from a script
// and draws into a draw list, which holds the last frame's drawing after a run.
class HeadlessRunner {
public:
    using AfterFrame = std::function<void(std::uint64_t frame)>;

    explicit HeadlessRunner(World& world, PointerScript script = {});

    // Runs up to `frames` frames, fewer when the game ends, and calls afterFrame with
    // the number of each frame once it has run. Returns how many frames ran.
    int run(int frames, const AfterFrame& afterFrame = {});

    const DrawList& drawn() const { return canvas_; }

private:
    World& world_;
    PointerScript script_;
    DrawList canvas_;
};

}  // namespace engine
