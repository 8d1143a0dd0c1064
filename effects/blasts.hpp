#pragma once
#include "common/game_object.hpp"

namespace game {

// A blast lives six frames; the units it overlaps destroy themselves in their own
// collision events. Blasts draw nothing: the lightning and the bomb are what shows.
class Blast : public GameObject {
public:
    using GameObject::GameObject;
    void onAlarm(int) override { destroy(); }

protected:
    void arm(int areaSprite);
};

// The column blast: a strip hanging down the unit's column from the board's top edge.
class obj_desvline final : public Object<obj_desvline, Blast> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_desvline"};
    using Object::Object;
    void onCreate() override;
};

// The row blast: a strip along the unit's row from the board's left edge.
class obj_deshline final : public Object<obj_deshline, Blast> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_deshline"};
    using Object::Object;
    void onCreate() override;
};

// The bomb blast: the block of three by three cells around the unit.
class obj_bomb9 final : public Object<obj_bomb9, Blast> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_bomb9"};
    using Object::Object;
    void onCreate() override;
};

// The bomb animation of code 3; it makes the bomb blast and ends with its animation.
class obj_effectbomb final : public Object<obj_effectbomb> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_effectbomb"};
    using Object::Object;
    void onCreate() override;
    void onAnimationEnd() override { destroy(); }
};

// The lightning of a column or a row blast: a new random bolt every frame for 15 frames.
class Lightning : public GameObject {
public:
    using GameObject::GameObject;
    void onAlarm(int) override { destroy(); }

protected:
    void start();
};

class obj_effectvline final : public Object<obj_effectvline, Lightning> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_effectvline"};
    using Object::Object;
    void onCreate() override { start(); }
    void onDraw(engine::Canvas& canvas) override;
};

class obj_effecthline final : public Object<obj_effecthline, Lightning> {
public:
    static constexpr engine::ObjectKind objectKind{"obj_effecthline"};
    using Object::Object;
    void onCreate() override { start(); }
    void onDraw(engine::Canvas& canvas) override;
};

}  // namespace game
