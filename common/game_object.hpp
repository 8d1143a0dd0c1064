#pragma once
#include "common/game.hpp"
#include "engine/instance.hpp"

namespace game {

// Every object of the game: an engine instance that knows the game it is part of.
class GameObject : public engine::Instance {
public:
    explicit GameObject(Game& owner) : game(owner), g(owner.g) {}

protected:
    template <class T>
    T& create(double atX, double atY) { return game.create<T>(atX, atY); }
    engine::Audio& audio() const { return game.world.audio(); }

    Game& game;
    Globals& g;
};

// Gives an object class its kind from `static constexpr engine::ObjectKind objectKind`.
template <class Self, class Base = GameObject>
class Object : public Base {
public:
    using Base::Base;
    const engine::ObjectKind& kind() const override { return Self::objectKind; }
};

}  // namespace game
