#pragma once
#include "common/game_object.hpp"

namespace game {

// The level select's controller: whenever no page stands, it makes the page
// that `next` names.
class obj_controllevel final : public Object<obj_controllevel> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_controllevel"};
    using Object::Object;

    void onStep() override;
    void describeFields(engine::FieldVisitor& visitor) override;

    int cre = 0;  // 1 while a page it made stands
};

}  // namespace game
