#pragma once
#include <filesystem>
#include <optional>

#include "engine/sdl/display.hpp"
#include "engine/sdl/offscreen_view.hpp"

namespace engine {

// Pictures of frames for runs and tests with no screen: needs no SDL_Init and
// no video driver. It checks and decodes the art only when a first picture is
// asked for, so a run that asks for none costs nothing.
class HeadlessDisplay final : public Display {
public:
    HeadlessDisplay(const SpriteTable& sprites, std::filesystem::path artFolder);

    SurfaceHandle picture(const DrawList& frame) override;
    // The view once a picture has been made, for what tests inspect.
    const OffscreenView* view() const { return view_ ? &*view_ : nullptr; }

private:
    const SpriteTable& sprites_;
    std::filesystem::path artFolder_;
    std::optional<OffscreenView> view_;
};

}  // namespace engine
