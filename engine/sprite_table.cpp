/*
 * Finds sprite ids by scanning the table in order, so the first of two equal entries wins.
 */
#include "engine/sprite_table.hpp"

namespace engine {

std::optional<SpriteId> SpriteTable::byName(std::string_view name) const {
    for (int i = 0; i < size(); ++i)
        if (sprites_[static_cast<size_t>(i)].name == name) return i;
    return std::nullopt;
}

std::optional<SpriteId> SpriteTable::byNumber(int number) const {
    // Asking for -1 must not match sprites without a number.
    for (int i = 0; i < size(); ++i)
        if (number >= 0 && sprites_[static_cast<size_t>(i)].number == number) return i;
    return std::nullopt;
}

}  // namespace engine
