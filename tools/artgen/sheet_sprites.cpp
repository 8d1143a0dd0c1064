/*
 * Loads one PNG strip per table entry and cuts single images out of it when drawing. The
 * constructor fills the strips in id order, so one id indexes both the table and the strips. The
 * table is held by reference and must outlive the object.
 */
#include "tools/artgen/sheet_sprites.hpp"

#include <stdexcept>
#include <string>

namespace artgen {

SheetSprites::SheetSprites(const engine::SpriteTable& table, const std::filesystem::path& folder)
    : table_(table) {
    for (engine::SpriteId id = 0; id < table.size(); ++id) {
        const auto file = folder / (std::string(table[id].name) + ".png");
        SurfaceHandle strip{cairo_image_surface_create_from_png(file.c_str())};
        if (cairo_surface_status(strip.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot read " + file.string());
        strips_.push_back(std::move(strip));
    }
}

void SheetSprites::draw(cairo_t* cr, engine::SpriteId id, int image, double x, double y,
                        double xscale, double yscale) const {
    const engine::SpriteInfo& info = table_[id];
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, xscale, yscale);
    cairo_translate(cr, -info.originX, -info.originY);
    cairo_rectangle(cr, 0, 0, info.width, info.height);
    cairo_clip(cr);
    // Shifts the strip left until the wanted image fills the clip: image 2 of a 96 px wide sprite
    // puts the strip's left edge at -192.
    cairo_set_source_surface(cr, strip(id), -image * info.width, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace artgen
