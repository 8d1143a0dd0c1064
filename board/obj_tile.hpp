#pragma once
#include "common/depths.hpp"
#include "common/game_object.hpp"
#include "common/sprites.hpp"

namespace game {

// A board tile under a dealt cell; it has no behaviour and lasts as long as the room.
class obj_tile final : public Object<obj_tile> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_tile"};
    using Object::Object;
    void onCreate() override {
        sprite = spr_tile;
        depth = depthTile;
    }
};

}  // namespace game
