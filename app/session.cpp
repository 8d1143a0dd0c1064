#include "app/session.hpp"

#include "app/headless_session.hpp"
#include "app/windowed_session.hpp"

namespace game::app {

int runGame(const Options& o) {
    const std::filesystem::path assets = o.assets.value_or(MATCH3_ASSET_DIR);
    return o.headless ? runHeadless(o, assets) : runWindowed(o, assets);
}

}  // namespace game::app
