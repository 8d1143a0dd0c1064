#pragma once
#include "common/game_object.hpp"

namespace game {

// A level button of the level select. It takes the next number of `chooselevel`
// as its level; a touch held on it starts that level, shown or not.
class obj_chooselevel final : public Object<obj_chooselevel> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_chooselevel"};
    using Object::Object;

    void onCreate() override;
    void onStep() override;
    void onHeld() override;
    void describeFields(engine::FieldVisitor& visitor) override;

    int i = 0;     // its level
    int next = 0;  // the page it was made on
};

}  // namespace game
