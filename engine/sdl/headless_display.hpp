#pragma once
#include <filesystem>

#include <SDL.h>

#include "engine/sdl/display.hpp"
#include "engine/sdl/offscreen_view.hpp"

namespace engine {

// Frames drawn in memory only, for runs and tests with no screen: needs no
// SDL_Init and no video driver.
class HeadlessDisplay final : public Display {
public:
    HeadlessDisplay(const SpriteTable& sprites, const std::filesystem::path& artFolder)
        : view_(sprites, artFolder) {}

    void render(const DrawList& frame) override { view_.render(frame); }
    void saveScreenshot(const std::filesystem::path& file) override { view_.savePng(file); }
    // The last rendered frame, 720x1280 ARGB8888.
    const SDL_Surface& pixels() const { return view_.pixels(); }

private:
    OffscreenView view_;
};

}  // namespace engine
