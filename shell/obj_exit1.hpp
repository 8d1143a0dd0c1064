#pragma once
#include "shell/delayed_button.hpp"
#include "shell/overlay_item.hpp"

namespace game {

// The results screen's way back to the level select: shown pressed, it asks
// for it 3 frames after the last press and stays until the overlay answers.
class obj_exit1 final : public Object<obj_exit1, DelayedButton<OverlayItem>> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_exit1"};
    using Object::Object;

    void onCreate() override;
    void onPress() override;

private:
    void act() override;
};

}  // namespace game
