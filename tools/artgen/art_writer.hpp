#pragma once
#include <filesystem>
#include <stdexcept>

#include "engine/sprite_table.hpp"
#include "tools/artgen/cairo_handles.hpp"
#include "tools/artgen/frame.hpp"

namespace artgen {

inline constexpr const char* particleStarFile = "pt_star.png";
inline constexpr int particleStarSize = 64;

// A sprite's images side by side, each painted into its own clipped cell.
SurfaceHandle renderStrip(const engine::SpriteInfo& sprite, Painter paint);

// Writes <name>.png for every sprite of the game's table, and the particle star.
// Throws std::runtime_error naming a file it cannot write.
void writeArt(const std::filesystem::path& folder);

}  // namespace artgen
