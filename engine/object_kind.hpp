#pragma once
#include <string_view>

namespace engine {

// What an object of the game is: its name and, optionally, the parent kind it
// behaves like. Queries by kind ("every unit") match the kind and its children.
struct ObjectKind {
    std::string_view name;
    const ObjectKind* parent = nullptr;

    bool isA(const ObjectKind& other) const {
        for (const ObjectKind* k = this; k != nullptr; k = k->parent)
            if (k == &other) return true;
        return false;
    }
};

}  // namespace engine
