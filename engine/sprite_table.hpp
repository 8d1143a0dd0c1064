#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "engine/checked_index.hpp"

namespace engine {

using SpriteId = int;
inline constexpr SpriteId noSprite = -1;

// A box in image pixels, from the image's top-left corner; right and bottom are
// exclusive. A box of no area never overlaps anything.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
};

// What the runtime knows of a sprite without its pixels: enough for drawing
// geometry, touch and collisions. The pixels come from the media layer.
struct SpriteInfo {
    std::string_view name;
    int number = -1;        // the number the game selects it by, -1 when it has none
    int imageCount = 1;
    int width = 0, height = 0;
    int originX = 0, originY = 0;
    Box mask;               // collision and touch area, in image pixels
};

// What an id outside the table reads as: one image of no size, with no mask.
inline constexpr SpriteInfo unknownSprite{};

// The game's sprites, indexed by SpriteId (their position in the list).
class SpriteTable {
public:
    explicit SpriteTable(std::span<const SpriteInfo> sprites) : sprites_(sprites) {}
    // An id outside the table (noSprite among them) is asserted (checked_index.hpp)
    // and reads as unknownSprite.
    const SpriteInfo& operator[](SpriteId id) const {
        return indexInRange(id, size()) ? sprites_[static_cast<size_t>(id)] : unknownSprite;
    }
    int size() const { return static_cast<int>(sprites_.size()); }
    std::optional<SpriteId> byName(std::string_view name) const;
    std::optional<SpriteId> byNumber(int number) const;

private:
    std::span<const SpriteInfo> sprites_;
};

}  // namespace engine
