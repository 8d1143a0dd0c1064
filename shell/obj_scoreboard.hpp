#pragma once
#include "shell/overlay_item.hpp"

namespace game {

// The results board: the level's score and up to three stars, drawn every frame
// from `score`, `target` and `levelp` as they stand.
class obj_scoreboard final : public Object<obj_scoreboard, OverlayItem> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_scoreboard"};
    using Object::Object;

    void onCreate() override;
    void onDraw(engine::Canvas& canvas) override;
};

}  // namespace game
