#pragma once
#include <cstdint>

#include "common/game_object.hpp"

namespace game {

// The points of one destroyed unit, rising for 15 frames where it was destroyed.
class obj_textup final : public Object<obj_textup> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_textup"};
    using Object::Object;
    void onCreate() override;
    void onAlarm(int) override { destroy(); }
    void onDraw(engine::Canvas& canvas) override;
    void describeFields(engine::FieldVisitor& visitor) override { visitor.field("scoreup", scoreup); }

    std::int64_t scoreup = 0;
};

}  // namespace game
