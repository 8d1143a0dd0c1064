#pragma once
#include "common/game_object.hpp"

namespace game {

// The markers of the first and the second selected unit. Both end at every
// release of the touch and once both units of a swap have arrived: the swap
// reset waits until neither exists, and every later selection waits for it.
class SelectionMarker : public GameObject {
public:
    using GameObject::GameObject;
    void onStep() override;
    void onGlobalRelease() override { destroy(); }
};

class obj_select final : public Object<obj_select, SelectionMarker> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_select"};
    using Object::Object;
    void onCreate() override;
};

class obj_select2 final : public Object<obj_select2, SelectionMarker> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_select2"};
    using Object::Object;
    void onCreate() override;
};

}  // namespace game
