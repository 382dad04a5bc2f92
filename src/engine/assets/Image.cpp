/*
 * Turns PNG and JPEG bytes into RGBA pixels with the bottom row first, and writes such pixels out
 * as PNG. Decode checks the signature and the stated size before stb unpacks anything, then flips
 * the rows. EncodePng goes the other way: FilterRows flips and filters, Deflate packs the result,
 * and PngChunk wraps it with its length and checksum.
 */
#include "engine/assets/Image.h"

#include "base/Files.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace Tarnwick::Engine {
namespace {

// Applies to either side. A picture at the limit takes 8192 * 8192 * 4 = 268,435,456 bytes, which
// still fits an int.
constexpr int LongestSide = 8192;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";

// stb reads more formats than these two, so the signature is what keeps the others out.
bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with(PngSignature) || bytes.starts_with("\xFF\xD8");
}

/// Files keep the top row first.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* pixels, int width, int height) {
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{width} * Image::BytesPerPixel;
    std::vector<std::uint8_t> flipped(static_cast<std::size_t>(rowBytes * height));
    for (std::ptrdiff_t row = 0; row < height; ++row) {
        std::copy_n(pixels + (height - 1 - row) * rowBytes, rowBytes, flipped.begin() + row * rowBytes);
    }
    return flipped;
}

// We write PNG ourselves because a capture run saves over a thousand pictures: one fixed filter and the fastest
// compression are several times quicker than stb's writer.

std::string BigEndian(auto number) {
    const auto word = static_cast<std::uint32_t>(number);
    return {static_cast<char>(word >> 24), static_cast<char>(word >> 16), static_cast<char>(word >> 8),
            static_cast<char>(word)};
}

// The length counts the data alone, while the checksum covers the type and the data: IEND states 0
// and still has a checksum over its four letters.
std::string PngChunk(std::string_view type, const std::string& data) {
    const std::string body = std::string(type) + data;
    return BigEndian(data.size()) + body +
           BigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

/// Top row first, each byte as its difference from the pixel to the left.
std::vector<std::uint8_t> FilterRows(const Image& image) {
    constexpr std::uint8_t SubtractLeft = 1;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{image.Width} * Image::BytesPerPixel;
    std::vector<std::uint8_t> rows(image.Pixels.size() + static_cast<std::size_t>(image.Height));
    std::uint8_t* out = rows.data();
    for (int y = image.Height - 1; y >= 0; --y) {
        const std::uint8_t* row = image.Pixels.data() + y * rowBytes;
        *out++ = SubtractLeft;
        out = std::copy_n(row, Image::BytesPerPixel, out);
        // Bytes wrap at 256: 10 after 250 is stored as 16, and a reader gets 250 + 16 - 256 = 10
        // back. The first pixel has no left neighbour, so it is copied unchanged.
        out = std::transform(row + Image::BytesPerPixel, row + rowBytes, row, out, std::minus<std::uint8_t>());
    }
    return rows;
}

std::string Deflate(const std::vector<std::uint8_t>& bytes) {
    // compressBound gives the worst case, so the buffer cannot be too small. compress2 then sets
    // `size` to the bytes really used.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, bytes.data(), bytes.size(), Z_BEST_SPEED) != Z_OK) {
        throw std::bad_alloc();
    }
    packed.resize(size);
    return packed;
}

} // namespace

Result<Image> Image::Decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(std::min<std::size_t>(bytes.size(), std::numeric_limits<int>::max()));
    Image image;
    int channels = 0;
    if (!IsPngOrJpeg(bytes) || stbi_info_from_memory(data, size, &image.Width, &image.Height, &channels) == 0) {
        return Failure{"not a picture"};
    }
    if (std::max(image.Width, image.Height) > LongestSide) {
        return Failure{fmt::format("a picture of {} x {} is too large", image.Width, image.Height)};
    }
    // Asking for four channels makes stb add an opaque alpha where the file has none, so FlipRows
    // can count on BytesPerPixel.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &image.Width, &image.Height, &channels, BytesPerPixel), &stbi_image_free);
    if (!pixels) {
        return Failure{"the picture is damaged"};
    }
    image.Pixels = FlipRows(pixels.get(), image.Width, image.Height);
    return image;
}

Color Image::Pixel(int x, int y) const {
    // With a Width of 10, pixel (1, 2) starts at byte (2 * 10 + 1) * 4 = 84. `x` must be below
    // Width, as `at` checks against the whole array only.
    const std::uint8_t* pixel = &Pixels.at(static_cast<std::size_t>(y * Width + x) * BytesPerPixel);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

std::string Image::EncodePng() const {
    // Eight bits a channel, RGBA, and the only compression, filtering and row order that there are.
    const std::string layout{8, 6, 0, 0, 0};
    return std::string(PngSignature) + PngChunk("IHDR", BigEndian(Width) + BigEndian(Height) + layout) +
           PngChunk("IDAT", Deflate(FilterRows(*this))) + PngChunk("IEND", {});
}

Result<> Image::SavePng(const std::filesystem::path& file) const {
    return Files::Write(file, EncodePng());
}

} // namespace Tarnwick::Engine
