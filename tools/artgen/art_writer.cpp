/*
 * Renders the sprites of a table to PNG strips through Cairo, plus one particle star. writeArt
 * picks the painter for a table entry, renderStrip runs it once per image on one wide surface, and
 * writePng saves the result or throws. Painters work in image-local coordinates, because
 * renderStrip moves the origin and sets the clip before calling them.
 */
#include "tools/artgen/art_writer.hpp"

#include <string>

#include "common/sprites.hpp"
#include "tools/artgen/painters.hpp"
#include "tools/artgen/sprite_painters.hpp"

namespace artgen {
namespace {

void writePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

SurfaceHandle renderStrip(const engine::SpriteInfo& sprite, Painter paint) {
    SurfaceHandle surface{cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, sprite.imageCount * sprite.width, sprite.height)};
    ContextHandle cr{cairo_create(surface.get())};
    for (int image = 0; image < sprite.imageCount; ++image) {
        const Frame frame{image,
                          sprite.imageCount,
                          double(sprite.width),
                          double(sprite.height),
                          double(sprite.originX),
                          double(sprite.originY)};
        cairo_save(cr.get());
        cairo_translate(cr.get(), image * sprite.width, 0);
        // Cairo's save and restore don't cover the current path, so a path left behind by a
        // painter would join this rectangle and widen the next image's clip.
        cairo_rectangle(cr.get(), 0, 0, sprite.width, sprite.height);
        cairo_clip(cr.get());
        cairo_new_path(cr.get());
        paint(cr.get(), frame);
        cairo_restore(cr.get());
    }
    cairo_surface_flush(surface.get());
    return surface;
}

void writeArt(const std::filesystem::path& folder) {
    const engine::SpriteTable& table = game::spriteTable();
    // The table index doubles as the game::Sprite value, so table and enum must keep the same
    // order.
    for (int id = 0; id < table.size(); ++id) {
        const SurfaceHandle strip =
            renderStrip(table[id], painterOf(static_cast<game::Sprite>(id)));
        writePng(strip.get(), folder / (std::string(table[id].name) + ".png"));
    }
    const SurfaceHandle star{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, particleStarSize, particleStarSize)};
    ContextHandle cr{cairo_create(star.get())};
    paintParticleStar(cr.get());
    cairo_surface_flush(star.get());
    writePng(star.get(), folder / particleStarFile);
}

}  // namespace artgen
