#pragma once
#include "common/game_object.hpp"

namespace game {

// Sets up the second ad service once per run with the app identifier and
// signature of the system, and caches what it may show later.
class obj_quintel final : public Object<obj_quintel> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_quintel"};
    using Object::Object;

    void onCreate() override;
};

}  // namespace game
