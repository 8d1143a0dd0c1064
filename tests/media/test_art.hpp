#pragma once
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sprite_table.hpp"

namespace engine::test {

// The sprites the media tests draw, by id:
//  0 spr_block: 2 images of 20x10, origin (5, 2); image 0 is green on its left
//    half and yellow on its right half, image 1 is blue.
//  1 spr_bar: 1 image of 40x8, origin (0, 4), white, so a tint shows as itself.
// The star is 64x64 white.
inline constexpr engine::SpriteId block = 0;
inline constexpr engine::SpriteId bar = 1;
const engine::SpriteTable& testSprites();

inline constexpr SDL_Color green{0, 255, 0, 255};
inline constexpr SDL_Color yellow{255, 255, 0, 255};
inline constexpr SDL_Color blue{0, 0, 255, 255};
inline constexpr SDL_Color white{255, 255, 255, 255};
inline constexpr SDL_Color red{255, 0, 0, 255};

using Painter = std::function<SDL_Color(int x, int y)>;
void writePng(const std::filesystem::path& file, int width, int height, const Painter& paint);

// A fresh folder holding the test art, removed with everything in it at the end.
class ArtFolder {
public:
    ArtFolder();
    ~ArtFolder();
    ArtFolder(const ArtFolder&) = delete;
    ArtFolder& operator=(const ArtFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The message of the std::runtime_error that the call throws, or "" when it throws none.
std::string failureOf(const std::function<void()>& call);

// The colour of one pixel of a surface of 24 or 32 bits.
SDL_Color pixelAt(const SDL_Surface& surface, int x, int y);
// Equal within a little filtering noise.
testing::AssertionResult looksLike(SDL_Color actual, SDL_Color expected);

}  // namespace engine::test

std::ostream& operator<<(std::ostream& out, const SDL_Color& colour);
