#include "engine/headless/headless_runner.hpp"

#include <utility>

namespace engine {

HeadlessRunner::HeadlessRunner(World& world, PointerScript script)
    : world_(world), script_(std::move(script)) {}

int HeadlessRunner::run(int frames, const AfterFrame& afterFrame) {
    int ran = 0;
    for (; ran < frames && !world_.ended(); ++ran) {
        const std::uint64_t frame = world_.frame();
        canvas_.clear();
        world_.runFrame(script_.input(frame), canvas_);
        if (afterFrame) afterFrame(frame);
    }
    return ran;
}

}  // namespace engine
