#pragma once

#include "base/Color.h"
#include "base/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

/// A picture in memory: four bytes a pixel (RGBA, straight alpha), the bottom row first.
struct Image {
    static constexpr int BytesPerPixel = 4;

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    /// Counted from the bottom-left corner.
    Color Pixel(int x, int y) const;

    /// Reads PNG or JPEG. Fails when the bytes are damaged or the picture absurdly large.
    static Result<Image> Decode(std::string_view bytes);
    std::string EncodePng() const;
    /// Makes the folder if need be.
    Result<> SavePng(const std::filesystem::path& file) const;
};

} // namespace Tarnwick::Engine
