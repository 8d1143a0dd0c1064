#pragma once

namespace engine::test {

// While one stands, SDL_SetRenderTarget fails in this test program, as a renderer
// that lost its device fails it: the program links a SDL_SetRenderTarget of its
// own in front of SDL's, which passes every other call on.
class FailingRenderTarget {
public:
    FailingRenderTarget();
    ~FailingRenderTarget();
    FailingRenderTarget(const FailingRenderTarget&) = delete;
    FailingRenderTarget& operator=(const FailingRenderTarget&) = delete;
};

}  // namespace engine::test
