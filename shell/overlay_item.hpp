#pragma once
#include "common/game_object.hpp"

namespace game {

// A button or board of the pause and results overlay: it lives only while an
// overlay does, and ends itself in the first step that finds none.
class OverlayItem : public GameObject {
public:
    using GameObject::GameObject;
    void onStep() override;

protected:
    void show(engine::SpriteId art, double atDepth);
};

}  // namespace game
