#include "engine/assets/Image.h"

#include "base/Files.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace Tarnwick::Engine {
namespace {

constexpr int LongestSide = 8192;

bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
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
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &image.Width, &image.Height, &channels, BytesPerPixel), &stbi_image_free);
    if (!pixels) {
        return Failure{"the picture is damaged"};
    }
    image.Pixels = FlipRows(pixels.get(), image.Width, image.Height);
    return image;
}

std::string Image::EncodePng() const {
    const auto append = [](void* file, void* bytes, int count) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    };
    std::string file;
    stbi_write_png_to_func(append, &file, Width, Height, BytesPerPixel, FlipRows(Pixels.data(), Width, Height).data(),
                           0);
    return file;
}

Result<> Image::SavePng(const std::filesystem::path& file) const {
    return Files::Write(file, EncodePng());
}

} // namespace Tarnwick::Engine
