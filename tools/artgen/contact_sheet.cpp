// artsheet ASSET_FOLDER OUTPUT.png: a labelled sheet of every sprite's images
// on a checkerboard (a red cross marks each origin), below previews of the
// screens put together, for reviewing the art.
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>

#include "common/sprites.hpp"
#include "tools/artgen/preview_scenes.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/artgen/sheet_sprites.hpp"
#include "tools/artgen/text.hpp"

namespace {

using namespace artgen;

constexpr double sheetWidth = 1920, margin = 20, labelHeight = 26;
constexpr double maxStripWidth = sheetWidth - 2 * margin, maxStripHeight = 240;
constexpr double sceneScale = 0.5;

// Measuring and drawing a label both call this first, because a measured width holds only for the
// font it was taken with.
void setLabelFont(cairo_t* cr) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 15);
}

// How one sprite is shown: its label over its strip, shrunk to fit the sheet.
struct StripLayout {
    std::string label;
    // scale is at most 1: strips are shrunk, never enlarged.
    double scale, width, height;  // width and height of label and strip together
};

StripLayout layoutStrip(cairo_t* cr, const engine::SpriteInfo& info) {
    const double stripWidth = double(info.imageCount * info.width);
    // The tighter limit wins. Eight images of 300 x 300 make 2400 x 300, so 1880 / 2400 = 0.78
    // beats 240 / 300 = 0.8, and the label says 78%.
    const double scale = std::min({1.0, maxStripWidth / stripWidth, maxStripHeight / info.height});
    std::string text = std::string(info.name) + "  " + std::to_string(info.imageCount) + " x " +
                       std::to_string(info.width) + "x" + std::to_string(info.height);
    if (scale < 1) text += "  (shown at " + std::to_string(int(scale * 100)) + "%)";
    setLabelFont(cr);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // The wider of strip and label counts, or a long label over a narrow strip would run into its
    // neighbour.
    return {text, scale, std::max(stripWidth * scale, extents.x_advance),
            labelHeight + info.height * scale};
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The squares are laid out whole, and the clip trims those that overhang the right and bottom
    // edges.
    cairo_clip(cr);
    for (double cy = y; cy < y + h; cy += 8)
        for (double cx = x; cx < x + w; cx += 8) {
            const bool dark = (int((cx - x) / 8) + int((cy - y) / 8)) % 2 == 0;
            setColour(cr, dark ? Colour{0.72, 0.72, 0.76} : Colour{0.86, 0.86, 0.9});
            cairo_rectangle(cr, cx, cy, 8, 8);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void originCross(cairo_t* cr, double x, double y) {
    setColour(cr, {1, 0, 0, 0.9});
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x - 5, y);
    cairo_line_to(cr, x + 5, y);
    cairo_move_to(cr, x, y - 5);
    cairo_line_to(cr, x, y + 5);
    cairo_stroke(cr);
}

void placeStrip(cairo_t* cr, const SheetSprites& sprites, engine::SpriteId id,
                const StripLayout& layout, double x, double y) {
    const engine::SpriteInfo& info = sprites.table()[id];
    setLabelFont(cr);
    setColour(cr, {0.1, 0.1, 0.1});
    cairo_move_to(cr, x, y + 17);
    cairo_show_text(cr, layout.label.c_str());
    const double top = y + labelHeight, scale = layout.scale;
    checkerboard(cr, x, top, info.imageCount * info.width * scale, info.height * scale);
    cairo_save(cr);
    cairo_translate(cr, x, top);
    cairo_scale(cr, scale, scale);
    // Cairo fixes a source to the transformation in force when it is set, so the translate and
    // scale have to come first.
    cairo_set_source_surface(cr, sprites.strip(id), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // The crosses are drawn after the restore with coordinates scaled by hand, so their arms stay
    // 5 px long however small the strip is. At scale 0.5, image 2 of a 100 px wide sprite with
    // origin 50 gets its cross at x + 125.
    for (int image = 0; image < info.imageCount; ++image)
        originCross(cr, x + (image * info.width + info.originX) * scale,
                    top + info.originY * scale);
}

// Puts the scenes side by side at half size and returns the y where the strips may start: 20 + 640
// + 20 = 680. Five scenes of 360 px with their margins fill the 1920 px exactly, so a sixth would
// need a smaller scale or a second row.
double placeScenes(cairo_t* cr, const SheetSprites& sprites) {
    void (*const scenes[])(cairo_t*, const SheetSprites&) = {
        previewPlayRoom, previewPause, previewResults, previewLevelSelect, previewStart};
    double x = margin;
    for (auto scene : scenes) {
        cairo_save(cr);
        cairo_translate(cr, x, margin);
        cairo_scale(cr, sceneScale, sceneScale);
        // The clip is in scene units, after the scaling, and stops a scene from spilling over its
        // neighbour.
        cairo_rectangle(cr, 0, 0, 720, 1280);
        cairo_clip(cr);
        scene(cr, sprites);
        cairo_restore(cr);
        x += 720 * sceneScale + margin;
    }
    return margin + 1280 * sceneScale + margin;
}

// Lays the strips out in rows, wrapping at the sheet's width; returns the height used.
double placeStrips(cairo_t* cr, const SheetSprites& sprites, double top) {
    double x = margin, y = top, rowHeight = 0;
    for (engine::SpriteId id = 0; id < sprites.table().size(); ++id) {
        const StripLayout layout = layoutStrip(cr, sprites.table()[id]);
        // The first test keeps an item wider than the sheet from wrapping at the start of a row,
        // which would only add an empty one. Otherwise a strip 420 px wide at x = 1500 would end
        // at 1920, past 1900, and moves down.
        if (x > margin && x + layout.width > sheetWidth - margin) {
            x = margin;
            y += rowHeight + margin;
            rowHeight = 0;
        }
        placeStrip(cr, sprites, id, layout, x, y);
        x += layout.width + margin;
        rowHeight = std::max(rowHeight, layout.height);
    }
    return y + rowHeight + margin;
}

void writeSheet(const SheetSprites& sprites, const std::string& output) {
    // The height is known only once everything is placed, so the drawing goes on a tall sheet and
    // just the used part is saved. Whatever lies below this limit is cut off.
    constexpr int tallEnough = 6000;
    SurfaceHandle sheet{
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(sheetWidth), tallEnough)};
    ContextHandle cr{cairo_create(sheet.get())};
    setColour(cr.get(), {0.97, 0.97, 0.97});
    cairo_paint(cr.get());
    // placeScenes runs first, as an argument, and its result is the top of the strips.
    const double used = placeStrips(cr.get(), sprites, placeScenes(cr.get(), sprites));
    // This surface is a view into the sheet's pixels, not a copy.
    SurfaceHandle trimmed{cairo_surface_create_for_rectangle(sheet.get(), 0, 0, sheetWidth,
                                                             std::min<double>(used, tallEnough))};
    if (cairo_surface_write_to_png(trimmed.get(), output.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + output);
}

}  // namespace

// Exits with 2 for a wrong argument count, 1 when the work throws and 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: artsheet ASSET_FOLDER OUTPUT.png\n";
        return 2;
    }
    try {
        writeSheet(SheetSprites(game::spriteTable(), argv[1]), argv[2]);
        // Comes after the full statement above, when the temporary SheetSprites and writeSheet's
        // context are already gone.
        releaseFontCaches();
    } catch (const std::exception& e) {
        std::cerr << "artsheet: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
