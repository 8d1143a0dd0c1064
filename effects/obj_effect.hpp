#pragma once
#include "common/game_object.hpp"
#include "engine/particles.hpp"

namespace game {

// The burst of 15 white stars where a blast destroyed a unit. It owns its particle
// system and type and frees them, and itself, once the last star has died.
class obj_effect final : public Object<obj_effect> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_effect"};
    using Object::Object;
    void onCreate() override;
    void onAlarm(int alarm) override;
    void describeFields(engine::FieldVisitor& visitor) override;

    engine::ParticleSystemId Sname = -1;
    engine::ParticleTypeId stars = -1;
};

}  // namespace game
