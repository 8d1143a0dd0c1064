#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/options.hpp"
#include "common/services.hpp"
#include "engine/draw_list.hpp"
#include "engine/sdl/display.hpp"

namespace game::app {

// The pictures of the screen that the overlay keeps while it is open: drawn from
// the frame on the screen (`shown`, which must outlive the services' use of it),
// then encoded and written off the frame, so opening the overlay stalls nothing.
// Nothing in the game reads the picture, so whatever goes wrong with it is dropped
// and the game goes on, its save step included.
void keepScreenPictures(Services& services, engine::Display& display, const engine::DrawList& shown);

// The picture --screenshot asks for: a person wants it, so a failure is loud.
// It is written as named_output.hpp says: a picture that fails leaves the file
// that was there as it was.
class RequestedScreenshot {
public:
    explicit RequestedScreenshot(const Options& options);

    // Call after every frame with what it drew: writes the picture in the frame
    // asked for, and throws naming the file when it cannot.
    void afterFrame(std::uint64_t frame, engine::Display& display, const engine::DrawList& drawn);
    // Throws when a picture was asked for and the game stopped before its frame.
    void checkTaken(std::uint64_t framesRun) const;

private:
    std::optional<std::uint64_t> frame_;
    std::filesystem::path file_;
    bool taken_ = false;
};

}  // namespace game::app
