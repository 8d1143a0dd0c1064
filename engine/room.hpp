#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/instance.hpp"

namespace engine {

// A room: the instances placed in it, created in this order in the room's first
// frame, then its start script. Its background, when it has one, is drawn first.
struct Room {
    struct Placement {
        std::function<std::unique_ptr<Instance>()> make;
        double x = 0, y = 0;
    };
    std::string name;
    std::vector<Placement> placements;
    std::function<void()> startScript;
    SpriteId background = noSprite;
};

}  // namespace engine
