#pragma once
#include "common/game_object.hpp"

namespace game {

// Sets up the first ad service once per run: its two ad units, the banner near
// the bottom of the view and the first interstitial.
class obj_velora final : public Object<obj_velora> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_velora"};
    using Object::Object;

    void onCreate() override;
    void describeFields(engine::FieldVisitor& visitor) override;

    int ads_x = 720, ads_y = 1280;  // the view's size, from which the banner's point follows
};

}  // namespace game
