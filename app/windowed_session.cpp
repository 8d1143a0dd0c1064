#include "app/windowed_session.hpp"

#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/art_order.hpp"
#include "app/running_game.hpp"
#include "app/window_loop.hpp"
#include "common/sounds.hpp"
#include "common/sprites.hpp"
#include "engine/sdl/device_audio.hpp"
#include "engine/sdl/window_display.hpp"

namespace game::app {
namespace {

// Bad sound files are named on stderr as they are loaded; they stay silent.
std::unique_ptr<engine::DeviceAudio> openSound(const std::filesystem::path& assets) {
    std::unique_ptr<engine::DeviceAudio> device = engine::DeviceAudio::open();
    if (!device) {
        std::cerr << "no sound device: the game plays silently\n";
        return nullptr;
    }
    device->load(soundTable(), assets);
    return device;
}

// Detaches the sound device from the world before the device closes.
struct SoundAttachment {
    engine::Audio& audio;
    ~SoundAttachment() { audio.setBackend(nullptr); }
};

}  // namespace

int runWindowed(const Options& o, const std::filesystem::path& assets) {
    engine::WindowDisplay display(spriteTable(), assets, artOrder(), "Match Three");
    if (!display.seenOnAScreen())
        throw std::runtime_error("no display to show the window on (is DISPLAY or WAYLAND_DISPLAY set?); "
                                 "--headless runs the game without one");
    RunningGame game(o);
    WindowLoop loop(o, display, game);
    loop.showFirstFrame();
    // What the first picture need not wait for.
    display.setIcon(spr_red);
    const std::unique_ptr<engine::DeviceAudio> sound = openSound(assets);
    const SoundAttachment attached{game.world.audio()};
    if (sound) {
        game.world.audio().setBackend(sound.get());
        loop.tellStepsDue([&sound](std::chrono::steady_clock::time_point due) { sound->stepDue(due); });
    }
    loop.run();
    return 0;
}

}  // namespace game::app
