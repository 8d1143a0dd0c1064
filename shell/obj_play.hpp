#pragma once
#include "shell/delayed_button.hpp"

namespace game {

// The start screen's control: a touch anywhere shows it pressed, and 9 frames
// after the last touch the level select opens.
class obj_play final : public Object<obj_play, DelayedButton<GameObject>> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_play"};
    using Object::Object;

    void onCreate() override;
    void onGlobalPress() override;

private:
    void act() override;
};

}  // namespace game
