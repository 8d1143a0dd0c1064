/*
 * Runs world frames one after another, feeding each the scripted or given pointer and keeping its
 * finished drawing for readers.
 */
#include "engine/headless/headless_runner.hpp"

#include <utility>

namespace engine {

HeadlessRunner::HeadlessRunner(World& world, PointerScript script)
    : world_(world), script_(std::move(script)) {}

template <class Pointer>
void HeadlessRunner::runOne(const Pointer& pointer) {
    // The swap comes only after the frame has run, so drawn_ still holds the previous picture
    // during it; clearing first drops the older picture that the last swap left here.
    drawing_.clear();
    world_.runFrame(pointer, drawing_);
    std::swap(drawing_, drawn_);
}

std::uint64_t HeadlessRunner::run(std::uint64_t frames, const AfterFrame& afterFrame) {
    std::uint64_t ran = 0;
    for (; ran < frames && !world_.ended(); ++ran) {
        // Read before the frame runs, so the script and the callback get the same number.
        const std::uint64_t frame = world_.frame();
        runOne(script_.input(frame));
        if (afterFrame) afterFrame(frame);
    }
    return ran;
}

void HeadlessRunner::runFrame(const PointerState& pointer) { runOne(pointer); }

void HeadlessRunner::runFrame(const PointerFrame& input) { runOne(input); }

}  // namespace engine
