#pragma once
#include <filesystem>
#include <vector>

#include <cairo.h>

#include "engine/sprite_table.hpp"
#include "tools/artgen/cairo_handles.hpp"

namespace artgen {

// The strips of an asset folder, loaded for the review sheet.
class SheetSprites {
public:
    SheetSprites(const engine::SpriteTable& table, const std::filesystem::path& folder);

    const engine::SpriteTable& table() const { return table_; }
    cairo_surface_t* strip(engine::SpriteId id) const { return strips_[size_t(id)].get(); }

    // One image with its origin on (x, y), as the game places it.
    void draw(cairo_t* cr, engine::SpriteId id, int image, double x, double y, double xscale = 1,
              double yscale = 1) const;

private:
    const engine::SpriteTable& table_;
    std::vector<SurfaceHandle> strips_;
};

}  // namespace artgen
